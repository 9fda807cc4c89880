// The notes and vital-signs tabs on a hospital-sized database with years of
// notes and readings: each tab's first load under 100 ms, a save under 50 ms.
#include "chart/frm_final.h"
#include "chart/tabs/nurses_notes_page.h"
#include "chart/tabs/vital_signs_page.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/script.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"

#include "support/open_chart.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

namespace {

// A signed-in station with the chart open on the latest admission of the build's station.
class OpenChart {
public:
    OpenChart() {
        db::Connection& hospital = bench::sizedHospital();
        user_.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients_.InitConnection(hospital, QString());
        CurrentUser = &user_;
        PatientSearch = &patients_;
        NurseRequests = &requests_;
        Get_ServerDate();
        Load_HospitalSettings();
        db::Recordset row = hospital.execute(
            QStringLiteral("SELECT TOP 1 IDNum, HospNum FROM PATIENT_DATA..tbPatient WHERE DischDate IS NULL "
                           "AND StationID = 'TLM' ORDER BY AdmDate DESC"));
        if (row.eof()) return;
        chart = bench::openChartWindow(row["HospNum"].toString(), row["IDNum"].toString());
    }
    ~OpenChart() {
        bench::closeChartWindow(chart);
        NurseRequests = nullptr;
        PatientSearch = nullptr;
        CurrentUser = nullptr;
    }
    frmFinal* chart = nullptr;

private:
    inhouse::clsCurrentuser user_;
    inhouse::clsPatientSearch patients_;
    inhouse::clsRequest requests_;
};

template <class Step>
void timed(benchmark::State& state, Step&& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
}

void BM_NursesNotesTabLoad(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission");
    for (auto _ : state) {
        open.chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
        timed(state, [&] { open.chart->tabSSTab1->setCurrentIndex(frmFinal::kNursesNotes); });
    }
}

void BM_VitalSignsTabLoad(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission");
    for (auto _ : state) {
        open.chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
        ReloadVitalSigns = true;
        timed(state, [&] { open.chart->tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns); });
    }
}

// The saves write into the benchmark's hospital; each iteration rolls its note or reading back.
void BM_NoteSave(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission");
    open.chart->tabSSTab1->setCurrentIndex(frmFinal::kNursesNotes);
    chart::NursesNotesPage* page = open.chart->nursesNotesPage;
    db::Connection& hospital = bench::sizedHospital();
    for (auto _ : state) {
        page->txtNotesEntry->setPlainText(QStringLiteral("Afebrile, resting comfortably."));
        ui::Script validation{
            ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog&) {
                ValidatedUserID = QStringLiteral("N0102");
                return int(QDialog::Accepted);
            })};
        timed(state, [&] { page->cmdSaveNotes_Click(0); });
        hospital.execute(
            QStringLiteral("DELETE STATION..tbNurseNotes WHERE TransNum = (SELECT max(TransNum) FROM "
                           "STATION..tbNurseNotes)"));
    }
}

void BM_VitalSignSave(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission");
    open.chart->tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
    chart::VitalSignsPage* page = open.chart->vitalSignsPage;
    db::Connection& hospital = bench::sizedHospital();
    for (auto _ : state) {
        page->txtBloodPressure[0]->setText(QStringLiteral("120"));
        page->txtBloodPressure[1]->setText(QStringLiteral("80"));
        page->txtTemperature->setText(QStringLiteral("37.2"));
        ui::Script none;
        timed(state, [&] { page->cmdSaveVitalSign_Click(); });
        hospital.execute(
            QStringLiteral("DELETE STATION..tbNurseVitalSigns WHERE TransNum = (SELECT "
                           "max(TransNum) FROM STATION..tbNurseVitalSigns)"));
    }
}

}  // namespace

BENCHMARK(BM_NursesNotesTabLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_VitalSignsTabLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NoteSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_VitalSignSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
