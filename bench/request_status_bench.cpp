// The chart's request-status lists (processed, pending, cancelled and the
// assessments entered) must be read and laid out in under 50 ms on a
// hospital-sized database with years of requests; the admission timed is the
// in-house one with the most requests of the station's busiest day.
#include "chart/frm_final.h"
#include "chart/tabs/request_status_page.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"

#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTimer>

namespace {

using bench::sizedHospital;

void BM_RequestStatusLists_HospitalSized(benchmark::State& state) {
    db::Connection& hospital = sizedHospital();
    inhouse::clsCurrentuser user;
    user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
    inhouse::clsPatientSearch patients;
    patients.InitConnection(hospital, QString());
    inhouse::clsRequest requests;
    CurrentUser = &user;
    PatientSearch = &patients;
    NurseRequests = &requests;
    Get_ServerDate();
    Load_HospitalSettings();
    // Of the latest in-house admissions, the one with the most requests.
    db::Recordset row =
        hospital.execute(QStringLiteral("SELECT TOP 1 P.IDNum, P.HospNum, (SELECT count(*) FROM "
                                        "STATION..tbNurseLogBook L WHERE L.IdNum = P.IDNum) "
                                        "AS Requests FROM (SELECT TOP 200 IDNum, HospNum FROM "
                                        "PATIENT_DATA..tbPatient WHERE DischDate IS NULL "
                                        "ORDER BY AdmDate) P ORDER BY Requests DESC"));
    if (row.eof()) {
        state.SkipWithError("no admission in the hospital");
        return;
    }
    const QString idNum = row["IDNum"].toString(), hospNum = row["HospNum"].toString();
    RequestChartReload(true);
    frmFinal* chart = ui::forms().get<frmFinal>();
    chart->OpenAdmission(hospNum, idNum, frmFinal::kRequestStatus);
    while (chart->Timer1->isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();

    bench::timeWaits(state, hospital, [&] {
        chart->Get_CanPenProc();
        QCoreApplication::processEvents();  // the lists painted
    });
    const char* lists[3] = {"processed", "pending", "cancelled"};
    for (int i = 0; i < 3; ++i) state.counters[lists[i]] = chart->mshflexProcessed[i]->Rows() - 1;
    state.counters["requests"] = row["Requests"].toDouble();
    ui::Unload(chart);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NurseRequests = nullptr;
    CurrentUser = nullptr;
    PatientSearch = nullptr;
}
BENCHMARK(BM_RequestStatusLists_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
