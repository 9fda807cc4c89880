// From the patient list's double-click to the chart's header on screen must
// stay under 100 ms on a hospital-sized database with its history, on a
// first open ("cold_ms") too; the statements the opening sends are counted
// in the output ("statements").
#include "chart/frm_final.h"
#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace {

using bench::sizedHospital;

void BM_DoubleClickToChartHeader_HospitalSized(benchmark::State& state) {
    db::Connection& hospital = sizedHospital();
    inhouse::clsCurrentuser user;
    user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
    inhouse::clsPatientSearch patients;
    patients.InitConnection(hospital, QString());
    CurrentUser = &user;
    PatientSearch = &patients;
    Get_ServerDate();
    Load_HospitalSettings();
    db::Recordset row =
        hospital.execute(QStringLiteral("SELECT TOP 1 IDNum, HospNum FROM PATIENT_DATA..tbPatient WHERE "
                                        "DischDate IS NULL ORDER BY AdmDate DESC"));
    if (row.eof()) {
        state.SkipWithError("no admission in the hospital");
        return;
    }
    const QString idNum = row["IDNum"].toString(), hospNum = row["HospNum"].toString();
    SelectedPatient.PatientIdNum = idNum;
    SelectedPatient.PatientHospNum = hospNum;

    bool loaded = true;
    bench::timeWaits(
        state, hospital,
        [&] {
            RequestChartReload(true);
            frmFinal* chart = ui::forms().get<frmFinal>();
            chart->OpenAdmission(hospNum, idNum, frmFinal::kSendRequests);
            while (chart->Timer1->isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();  // the header painted
        },
        [&] {
            frmFinal* chart = ui::forms().get<frmFinal>();
            loaded = loaded && !chart->txtPatient->text().isEmpty();
            ui::Unload(chart);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    if (!loaded) state.SkipWithError("the header did not load");
    CurrentUser = nullptr;
    PatientSearch = nullptr;
}
BENCHMARK(BM_DoubleClickToChartHeader_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
