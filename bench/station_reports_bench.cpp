// The station's billing reports and the census must show their first page
// under 300 ms on a hospital-sized database with years of daily bills (late
// charges among them) and a year of census prints: each reads the period or
// the day it prints, not the history beside it, and the income reports the
// late charges of the station's admissions, not the whole hospital's.
// Templates are read from the program's Reports folder.
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/report/renderer.h"
#include "platform/report/report.h"

#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QPainter>

namespace {

using bench::sizedHospital;

const QString kStation = QStringLiteral("TLM");

// The month before this one, as the nurse asks for it.
QDate monthStart() {
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1).addMonths(-1);
}

report::Report station(const QString& name, const QVector<db::Value>& parameters) {
    report::Report::setReportsFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../Reports"));
    report::Report r = report::Report::load(name);
    r.setGlobal(QStringLiteral("Company"), QStringLiteral("San Lorenzo Ruiz Medical Center"));
    r.setGlobal(QStringLiteral("Address"), QStringLiteral("Manila"));
    r.setGlobal(QStringLiteral("StationID"), kStation);
    r.setParameters(parameters);
    return r;
}

void paintFirstPage(const report::Document& doc) {
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);  // a letter page at 96 dpi
    image.fill(Qt::white);
    QPainter painter(&image);
    report::beginTwips(painter, 96, 96);
    if (doc.pageCount() > 0) report::paintPage(painter, doc.pageItems(0));
}

// `what` keys the first run's figure: the report's name unless told.
void firstPage(benchmark::State& state, const report::Report& r, const std::string& what = {}) {
    int pages = 0;
    bench::timeWaitsOf(
        state, what.empty() ? r.name().toStdString() : what, sizedHospital(),
        [&] {
            const report::Document doc = r.run(sizedHospital());
            paintFirstPage(doc);
            pages = doc.pageCount();
        },
        [] {});
    state.counters["pages"] = pages;
}

QVector<db::Value> month() {
    return {db::Value(monthStart().startOfDay()),
            db::Value(monthStart().addMonths(1).addDays(-1).startOfDay())};
}

void BM_IncomeDetailed(benchmark::State& state) {
    QVector<db::Value> p = month();
    p << db::Value(kStation) << db::Value(1);
    firstPage(state, station(QStringLiteral("Nurse_Station_Income_Detailed.RPT"), p));
}
BENCHMARK(BM_IncomeDetailed)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IncomeSummary(benchmark::State& state) {
    QVector<db::Value> p = month();
    p << db::Value(kStation) << db::Value(1);
    firstPage(state, station(QStringLiteral("Nurse_Station_Income_Summary.RPT"), p));
}
BENCHMARK(BM_IncomeSummary)->UseManualTime()->Unit(benchmark::kMillisecond);

// A month whose late charges are as many as its charges: every line of the
// month posted once more under "SU", in a transaction rolled back after, so
// the data set stays as generated. The reports still look up the late charges
// of the station's admissions only, not the hospital's. The copying has read
// the month before the first run: its figure is not a cold one.
void BM_IncomeInABusyLateChargeMonth(benchmark::State& state, const char* name) {
    db::Connection& hospital = sizedHospital();
    hospital.BeginTrans();
    hospital.execute(
        QStringLiteral(
            "INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, "
            "Quantity, Amount, TransDate, UserID, StationID) SELECT Refnum, IDNum, RevenueID, ItemID, "
            "Description, Quantity, Amount, TransDate, UserID, 'SU' FROM BILLING..tbBillDailyBill "
            "WHERE StationID <> 'SU' AND TransDate >= %1 AND TransDate < %2")
            .arg(db::sqlDateTime(monthStart().startOfDay()),
                 db::sqlDateTime(monthStart().addMonths(1).startOfDay())));
    QVector<db::Value> p = month();
    p << db::Value(kStation) << db::Value(1);
    firstPage(state, station(QString::fromLatin1(name), p), std::string("busy month ") + name);
    hospital.RollbackTrans();
}
BENCHMARK_CAPTURE(BM_IncomeInABusyLateChargeMonth, Detailed, "Nurse_Station_Income_Detailed.RPT")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IncomeInABusyLateChargeMonth, Summary, "Nurse_Station_Income_Summary.RPT")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Audit(benchmark::State& state) {
    QVector<db::Value> p = month();
    p << db::Value(QStringLiteral("San Lorenzo Ruiz Medical Center")) << db::Value(QStringLiteral("Manila"))
      << db::Value(QStringLiteral("RUV AUDIT REPORT"));
    firstPage(state, station(QStringLiteral("Audit_report.RPT"), p));
}
BENCHMARK(BM_Audit)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Monthly(benchmark::State& state) {
    QVector<db::Value> p = {db::Value(QStringLiteral("San Lorenzo Ruiz Medical Center")),
                            db::Value(QStringLiteral("Manila")), db::Value(QStringLiteral("MONTHLY REPORT"))};
    p << month();
    firstPage(state, station(QStringLiteral("Monthly_Report.RPT"), p));
}
BENCHMARK(BM_Monthly)->UseManualTime()->Unit(benchmark::kMillisecond);

// A year of daily census prints by every station, kept in the snapshot
// table, then today's census printed as the menu does. The year is added
// inside a transaction the benchmark rolls back, so the data set stays as
// generated.
void BM_CensusAfterAYear(benchmark::State& state) {
    db::Connection& hospital = sizedHospital();
    hospital.BeginTrans();
    const QDate today = QDate::currentDate();
    for (int back = 1; back <= 365; ++back)
        hospital.execute(
            QStringLiteral("INSERT INTO PATIENT_DATA..tbCensusByStation (CensusDate, StationID, "
                           "RoomID, IDNum, HospNum, PatientName, Sex, AdmDate, Diagnosis) "
                           "SELECT %1, StationID, RoomID, IDNum, HospNum, 'PATIENT', 'F', AdmDate, '' "
                           "FROM PATIENT_DATA..tbPatient WHERE DischDate IS NULL")
                .arg(db::sqlDateTime(today.addDays(-back).startOfDay())));
    const QString day = db::quote(today.toString(QStringLiteral("yyyy/MM/dd")));
    const report::Report census =
        station(QStringLiteral("CensusByStation_DUR.rpt"), {db::Value(today.startOfDay())});
    int pages = 0;
    bench::timeWaits(state, hospital, [&] {
        hospital.execute(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation %1,'TLM'").arg(day));
        const report::Document doc = census.run(hospital);
        paintFirstPage(doc);
        pages = doc.pageCount();
    });
    hospital.RollbackTrans();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_CensusAfterAYear)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
