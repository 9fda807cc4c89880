// The chart's orders on a hospital-sized database with years of requests: a
// tick in the x-ray list to its row in the orders grid (under 30 ms), and a
// send of ten rows in one transaction (under 100 ms).
#include "chart/frm_final.h"
#include "chart/frm_remarks.h"
#include "chart/tabs/orders_page.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/check_list.h"
#include "platform/ui/script.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

using bench::sizedHospital;

// The exams the benchmarks order, when the data set has none of its own.
void ensureExams(db::Connection& hospital) {
    if (!hospital.execute(QStringLiteral("SELECT TOP 1 XrayexamID FROM BUILD_FILE..tbCoXrayExam")).eof())
        return;
    for (int i = 1; i <= 12; ++i)
        hospital.execute(
            QStringLiteral("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayexamID, Description, Status, "
                           "Common, RateA, RateB, RateC) VALUES ('B%1', 'BENCH VIEW %1', 'A', 'Y', "
                           "400, 350, 300)")
                .arg(i, 3, 10, QLatin1Char('0')));
}

// A signed-in station with the chart open on an admission in house.
struct OpenChart {
    inhouse::clsCurrentuser user;
    inhouse::clsPatientSearch patients;
    inhouse::clsCodeSearch codes;
    frmFinal* chart = nullptr;

    explicit OpenChart(int admission) {
        db::Connection& hospital = sizedHospital();
        ensureExams(hospital);
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients.InitConnection(hospital, QString());
        codes.Connection = &hospital;
        CurrentUser = &user;
        PatientSearch = &patients;
        CodeSearch = &codes;
        Get_ServerDate();
        db::Recordset row = hospital.execute(
            QStringLiteral("SELECT TOP %1 P.IDNum, P.HospNum FROM PATIENT_DATA..tbPatient P INNER JOIN "
                           "PATIENT_DATA..tbPatient2 A ON A.IDNum = P.IDNum WHERE P.DischDate IS NULL AND "
                           "P.BillingDate IS NULL ORDER BY P.AdmDate DESC")
                .arg(admission));
        for (int i = 1; i < admission && !row.eof(); ++i) row.moveNext();
        if (row.eof()) return;
        // The x-ray department may charge this account.
        hospital.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 1 WHERE IDNum = '%1'")
                             .arg(row["IDNum"].toString()));
        hospital.execute(QStringLiteral("DELETE STATION..tbNurseUserRights Where EmployeeID = 'N0102'"));
        hospital.execute(
            QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) "
                           "VALUES ('N0102', '|1|2|')"));
        SelectedPatient.PatientIdNum = row["IDNum"].toString();
        SelectedPatient.PatientHospNum = row["HospNum"].toString();
        RequestChartReload(true);
        chart = ui::forms().get<frmFinal>();
        chart->OpenAdmission(row["HospNum"].toString(), row["IDNum"].toString(), frmFinal::kSendRequests);
        while (chart->Timer1->isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ~OpenChart() {
        if (chart != nullptr) ui::Unload(chart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        CodeSearch = nullptr;
    }
};

ui::Script::Entry remarksEnter() {
    return ui::Script::dialog(QStringLiteral("frmRemarks"), [](QDialog& dialog) {
        static_cast<frmRemarks&>(dialog).Command1_Click();
        return int(QDialog::Accepted);
    });
}

void BM_TickToOrderRow_HospitalSized(benchmark::State& state) {
    OpenChart open(1);
    if (open.chart == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    ui::CheckList* xray = open.chart->lstListXray;
    if (xray->ListCount() == 0) {
        state.SkipWithError("no x-ray on the list");
        return;
    }
    for (auto _ : state) {
        ui::Script boxes{remarksEnter()};
        QElapsedTimer clock;
        clock.start();
        xray->clickLine(0);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (open.chart->ordersPage->holdsNoOrders()) state.SkipWithError("the tick was refused");
        xray->clickLine(0);  // untick: the row goes again
    }
}
BENCHMARK(BM_TickToOrderRow_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TenRowSend_HospitalSized(benchmark::State& state) {
    OpenChart open(2);
    if (open.chart == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    qint64 statements = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 10; ++i)
            open.chart->ordersPage->appendOrder({"XR", QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')),
                                                 "BENCH VIEW", "1", " 400", "", "N", "", "lstListXray", "",
                                                 "", "0", "0", "0", "0", "0"});
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"),
                                            [](QDialog&) {
                                                ValidatedUserID = QStringLiteral("N0102");
                                                return int(QDialog::Accepted);
                                            }),
                         ui::Script::dialog(QStringLiteral("frmRequestingDoctor"), [](QDialog&) {
                             RequestingDoctorCode = QStringLiteral("D01");
                             RequestingDoctorName = QStringLiteral("BENCH");
                             return int(QDialog::Accepted);
                         })};
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        open.chart->cmdSave_Click();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (!open.chart->ordersPage->holdsNoOrders()) state.SkipWithError("the send failed");
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_TenRowSend_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
