// A result tab's first load must stay under 100 ms and the tabular form of a
// month of laboratory results under 200 ms, on the hospital-sized data set:
// one admission of it is given a month of daily results (laboratory lines in
// four sections, x-ray readings) on top of the generated history, and the
// history its radiology readings and its prints (support/result_history.h).
// The station's printing of verified results and the radiology inquiry are
// timed on the same data.
#include "chart/tabs/results_page.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/lab_tabular_format.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "results/auto_print_queries.h"
#include "results/frm_auto_print.h"
#include "results/frm_xray.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"

#include "support/result_history.h"
#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>

namespace {

const QString kAdmission = QStringLiteral("BENCHMONTH");

// A month of results for one admission; made again on each run of the program.
void giveTheAdmissionAMonth(db::Connection& hospital) {
    hospital.execute(QStringLiteral("DELETE FROM LABORATORY..tbLabResult WHERE IDNum = 'BENCHMONTH'"));
    hospital.execute(QStringLiteral("DELETE FROM RADIOLOGY..tbXRResult WHERE IDNum = 'BENCHMONTH'"));
    const char* const lines[][3] = {
        {"HEM", "L001", "HEMOGLOBIN"},     {"HEM", "L001", "HEMATOCRIT"}, {"HEM", "L001", "WBC COUNT"},
        {"HEM", "L001", "PLATELET COUNT"}, {"CHE", "L003", "FBS"},        {"CHE", "L004", "CREATININE"},
        {"CHE", "L005", "SODIUM"},         {"CHE", "L005", "POTASSIUM"},  {"CM", "L002", "URINE PH"},
        {"CM", "L002", "PUS CELLS"},       {"SER", "L007", "DENGUE NS1"}, {"MIC", "L006", "CULTURE"}};
    const QDateTime first(QDate(2026, 11, 10), QTime(6, 0));
    hospital.BeginTrans();
    for (int day = 0; day < 30; ++day) {
        for (int draw = 0; draw < 2; ++draw) {
            const QString when = first.addDays(day).addSecs(draw * 12 * 3600).toString(Qt::ISODate);
            for (const auto& line : lines)
                hospital.execute(
                    QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IDNum, RequestNum, ChargeSlip, "
                                   "LabexamID, ExamName, SectionCode, Result, NormalValues, ResultDate, "
                                   "Status) VALUES ('BENCHMONTH', 'B%1', 'S%1', '%2', '%3', '%4', '%5', "
                                   "'1 - 2', '%6', 'V')")
                        .arg(day * 2 + draw)
                        .arg(QLatin1String(line[1]), QLatin1String(line[2]), QLatin1String(line[0]))
                        .arg(day % 7 + draw)
                        .arg(when));
        }
        hospital.execute(
            QStringLiteral("INSERT INTO RADIOLOGY..tbXRResult (Requestnum, IDNum, Examination, TransDate, "
                           "ResultDate, Interpretation) VALUES ('BX%1', 'BENCHMONTH', 'CHEST PA', '%2', "
                           "'%2', 'Clear lung fields.')")
                .arg(day)
                .arg(first.addDays(day).toString(Qt::ISODate)));
    }
    hospital.CommitTrans();
}

struct Signed {
    Signed() {
        db::Connection& hospital = bench::sizedHospital();
        static bool given = false;
        if (!given) {
            giveTheAdmissionAMonth(hospital);
            bench::giveTheHistoryItsPrints(hospital);
            bench::StationPrintedAll::takeBack(hospital);
        }
        given = true;
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        CurrentUser = &user;
        NurseResults = &results;
    }
    ~Signed() {
        CurrentUser = nullptr;
        NurseResults = nullptr;
    }
    inhouse::clsCurrentuser user;
    inhouse::clsResults results;
};

// A results page as the chart makes it, its sub-tab loaded for the first time.
template <class Load>
void firstLoad(benchmark::State& state, Load load) {
    Signed signedIn;
    chart::ResultsPage* page = nullptr;
    bench::timeWaits(
        state, bench::sizedHospital(),
        [&] {
            page = new chart::ResultsPage(nullptr);
            page->chartPatient = [] {
                chart::ChartPatient patient;
                patient.idNum = kAdmission;
                return patient;
            };
            load(*page);
        },
        [&] { delete page; });
}

void BM_LaboratoryTabFirstLoad_HospitalSized(benchmark::State& state) {
    firstLoad(state, [](chart::ResultsPage& page) { page.Get_LabResults(); });
}
BENCHMARK(BM_LaboratoryTabFirstLoad_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_XrayTabFirstLoad_HospitalSized(benchmark::State& state) {
    firstLoad(state, [](chart::ResultsPage& page) { page.Get_XrayResults(); });
}
BENCHMARK(BM_XrayTabFirstLoad_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TabularFormOfAMonth_HospitalSized(benchmark::State& state) {
    Signed signedIn;
    inhouse::clsLaboratoryTabularFormat form;
    form.sqlConnection = &bench::sizedHospital();
    form.AdmissionNumber = kAdmission;
    ui::FlexGrid grid;
    bench::timeWaits(state, bench::sizedHospital(), [&] { form.Load_Results(grid); });
    if (grid.Rows() < 12) state.SkipWithError("the month did not lay out");
}
BENCHMARK(BM_TabularFormOfAMonth_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main window's poll of verified results waiting at the station.
void BM_VerifiedResultsPollTick_HospitalSized(benchmark::State& state) {
    Signed signedIn;
    db::Connection& hospital = bench::sizedHospital();
    const QString poll = results::AutoPrintQueries::anyWaiting(CurrentStationID);
    bench::timeWaits(state, hospital, [&] {
        db::Recordset answer = hospital.execute(poll);
        benchmark::DoNotOptimize(answer.eof());
    });
}
BENCHMARK(BM_VerifiedResultsPollTick_HospitalSized)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The printing window opened on the station's four lists (its in-house
// patients' results, none printed yet).
void BM_VerifiedResultsWindowLoad_HospitalSized(benchmark::State& state) {
    Signed signedIn;
    frmAutoPrint* window = nullptr;
    bench::timeWaits(
        state, bench::sizedHospital(), [&] { window = ui::forms().get<frmAutoPrint>(); },
        [&] {
            state.counters["listed"] =
                double(window->grdResults->Rows() - 1 + window->mshflexRadiology[0]->Rows() - 1 +
                       window->mshflexRadiology[1]->Rows() - 1 + window->mshflexRadiology[2]->Rows() - 1);
            ui::Unload(window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}
BENCHMARK(BM_VerifiedResultsWindowLoad_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// ...and its four statements alone, read whole.
void BM_VerifiedResultsListsStatements_HospitalSized(benchmark::State& state) {
    Signed signedIn;
    db::Connection& hospital = bench::sizedHospital();
    using results::AutoPrintList;
    bench::timeWaits(state, hospital, [&] {
        for (AutoPrintList list : {AutoPrintList::Laboratory, AutoPrintList::Xray, AutoPrintList::CTScan,
                                   AutoPrintList::Ultrasound})
            benchmark::DoNotOptimize(
                hospital.execute(results::AutoPrintQueries::list(list, CurrentStationID)).recordCount());
    });
}
BENCHMARK(BM_VerifiedResultsListsStatements_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// The x-ray inquiry of a patient with the most admissions of the history.
void BM_XrayInquiry_HospitalSized(benchmark::State& state) {
    Signed signedIn;
    db::Connection& hospital = bench::sizedHospital();
    SelectedPatient.PatientHospNum =
        hospital
            .execute(QStringLiteral("SELECT TOP 1 HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE 'G%' "
                                    "GROUP BY HospNum ORDER BY count(*) DESC"))[0]
            .toString();
    InquiryType = QStringLiteral("XR");
    frmXray* window = nullptr;
    bench::timeWaits(
        state, hospital, [&] { window = ui::forms().get<frmXray>(); },
        [&] {
            state.counters["listed"] = double(window->mshflexXray->Rows() - 1);
            ui::Unload(window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}
BENCHMARK(BM_XrayInquiry_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
