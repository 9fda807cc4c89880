// The station's patient list on a hospital-sized database with its years
// of history: its own station filled under 50 ms, "All Patients" (20,000
// listed at five times the size) under 200 ms, and a click and double-click
// to the chart's header on screen under 100 ms. Each reports the statements
// it sent ("statements") and its first run ("cold_ms"). "All Patients" is
// also timed as the nurse meets it: clicked in the signed-in main window.
#include "chart/frm_final.h"
#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/inhouse_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/script.h"
#include "shared/globals.h"
#include "shell/mdi_or_menu.h"
#include "shell/patient_list/frm_search.h"

#include "support/main_window.h"
#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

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
    bench::timeWaitsOf(
        state, allPatients ? "all patients" : "station's patients", station.hospital(),
        [&] {
            station.list->Command2_Click();
            QCoreApplication::processEvents();  // the list painted
        },
        [] {});
    state.counters["patients"] = double(station.list->mshflexList->Rows() - 1);
}

void BM_StationList_HospitalSized(benchmark::State& state) {
    FillList(state, false);
}
BENCHMARK(BM_StationList_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AllPatients_HospitalSized(benchmark::State& state) {
    FillList(state, true);
}
BENCHMARK(BM_AllPatients_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// The user object of the main window's start-up, signed in on the sized hospital.
class MainWindowUser : public inhouse::clsCurrentuser {
public:
    void ShowMain() override {
        adoptConnection(sizedHospital(), QStringLiteral("N0102"), QStringLiteral("BERNARDO, LOURDES A"),
                        QStringLiteral("LAB"));
    }
};

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// "All Patients" as the nurse meets it in the program: the main window
// signed in, at a 1280x1024 screen's size, with the station's own patients
// listed in its patient list; a click on the option (press and release),
// timed until the window has repainted. Each run follows a click on the
// station's own patients off the clock, as the nurse goes back and forth,
// so the list the grid frees and the statement's memory are the program's.
// The cold figure, run alone in a fresh process
// (--benchmark_filter=AllPatients_MainWindow), is the first after sign-in.
void BM_AllPatients_MainWindow(benchmark::State& state) {
    inhouse::ComponentOverride user(QStringLiteral("Pelmar_User.clsCurrentuser"),
                                    [] { return std::make_unique<MainWindowUser>(); });
    mdiOrMenu::setInstanceLockPath(scratch().filePath(QStringLiteral("wardstation.lock")));
    auto window = std::make_unique<mdiOrMenu>();
    if (window->MDIForm_Load() != mdiOrMenu::Startup::Running) {
        state.SkipWithError("start-up did not run");
        return;
    }
    // The first polls and repaints done, as before a nurse's first click.
    bench::showSignedIn(*window, 1500);
    frmSearch* list = ui::forms().get<frmSearch>();
    auto click = [](QWidget* option) {
        // On the round mark, as the nurse clicks it: the option takes clicks on its mark and caption only.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QCoreApplication::processEvents();  // the window repainted
    };
    bench::timeClicksOf(
        state, "all patients clicked", sizedHospital(),
        [&] {
            if (list->optSearchType[1]->isChecked()) click(list->optSearchType[0]);
        },
        [&] { click(list->optSearchType[1]); }, [] {});
    state.counters["patients"] = double(list->mshflexList->Rows() - 1);
    window->MDIForm_Unload();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_AllPatients_MainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The list's one statement alone, to tell the database's share from the grid's.
void BM_AllPatientsStatementOnly_HospitalSized(benchmark::State& state) {
    db::Connection& hospital = sizedHospital();
    std::int64_t rows = 0;
    bench::timeWaits(state, hospital, [&] {
        rows = hospital.execute(QStringLiteral("STATION..sp_Get_NIRA_PatientList 'A', '', '', ''"))
                   .recordCount();
    });
    state.counters["patients"] = double(rows);
}
BENCHMARK(BM_AllPatientsStatementOnly_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClickAndDoubleClickToChartHeader_HospitalSized(benchmark::State& state) {
    Station station;
    station.list->Command2_Click();
    bool loaded = true;
    bench::timeWaits(
        state, station.hospital(),
        [&] {
            station.list->mshflexList->setRow(1);
            station.list->mshflexList_Click();
            station.list->mshflexList_DblClick();
            frmFinal* chart = ui::forms().get<frmFinal>();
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
}
BENCHMARK(BM_ClickAndDoubleClickToChartHeader_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
