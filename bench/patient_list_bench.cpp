// The station's patient list on a hospital-sized database: its own station
// filled under 50 ms, "All Patients" (thousands of admissions) under 200 ms,
// and a double-click to the chart's header on screen under 150 ms. Each
// reports the statements it sent ("statements").
#include "chart/frm_final.h"
#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "shell/patient_list/frm_search.h"

#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

using bench::sizedHospital;

// The nurse logged in on the sized hospital with the list on screen.
class Station {
public:
    Station() {
        db::Connection& hospital = sizedHospital();
        user_.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients_.InitConnection(hospital, QString());
        CurrentUser = &user_;
        PatientSearch = &patients_;
        Get_ServerDate();
        Load_HospitalSettings();
        list = ui::forms().get<frmSearch>();
        list->resize(1280, 720);
        list->show();
        QCoreApplication::processEvents();
    }
    ~Station() {
        ui::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentUser = nullptr;
        PatientSearch = nullptr;
    }
    db::Connection& hospital() { return sizedHospital(); }
    frmSearch* list;

private:
    inhouse::clsCurrentuser user_;
    inhouse::clsPatientSearch patients_;
};

void FillList(benchmark::State& state, bool allPatients) {
    Station station;
    station.list->optSearchType[allPatients ? 1 : 0]->setChecked(true);
    qint64 statements = 0;
    for (auto _ : state) {
        station.hospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        station.list->Command2_Click();
        QCoreApplication::processEvents();  // the list painted
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = station.hospital().statementLog().size();
    }
    state.counters["patients"] = double(station.list->mshflexList->Rows() - 1);
    state.counters["statements"] = double(statements);
}

void BM_StationList_HospitalSized(benchmark::State& state) {
    FillList(state, false);
}
BENCHMARK(BM_StationList_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AllPatients_HospitalSized(benchmark::State& state) {
    FillList(state, true);
}
BENCHMARK(BM_AllPatients_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClickAndDoubleClickToChartHeader_HospitalSized(benchmark::State& state) {
    Station station;
    station.list->Command2_Click();
    qint64 statements = 0;
    for (auto _ : state) {
        station.hospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        station.list->mshflexList->setRow(1);
        station.list->mshflexList_Click();
        station.list->mshflexList_DblClick();
        frmFinal* chart = ui::forms().get<frmFinal>();
        while (chart->Timer1->isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();  // the header painted
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = station.hospital().statementLog().size();
        if (chart->txtPatient->text().isEmpty()) state.SkipWithError("the header did not load");
        ui::Unload(chart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_ClickAndDoubleClickToChartHeader_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
