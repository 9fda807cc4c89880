// From the login's OK to the main window on screen must stay under 200 ms:
// the login check, the opening of the hospital's databases (schema check
// included) and the main window with its first reads, shown as the program
// shows it: on a 1280x1024 screen, with the background picture from the
// program's folder (copied beside the benchmark), to the end of its first
// paint. The splash comes a second later and is not counted. A settings
// reload under 2 ms. The same sign-in with every core the benchmark may run
// on kept busy by work at the program's own priority (another program, a
// build): it costs what the same work costs the window thread sharing its
// core, never a wait for a thread that gets no share of it.
#include "localdb/hospital.h"
#include "platform/inhouse/embedded_hospital.h"
#include "platform/inhouse/inhouse_objects.h"
#include "shared/globals.h"
#include "shell/mdi_or_menu.h"

#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// The head nurse's OK: the clock starts as the login window would hand over
// the user id and password, then the user object does what it does for it.
class BenchUser : public inhouse::clsCurrentuser {
public:
    static inline QString folder;
    static inline QElapsedTimer* sinceOk = nullptr;
    void ShowMain() override {
        settings().backend = inhouse::DatabaseBackend::Embedded;
        settings().dataFolder = folder;
        sinceOk->start();
        logIn(QStringLiteral("N0102"), QStringLiteral("HEADNURSE"));
    }
};

QString demoHospital() {
    static const QString folder = [] {
        const QString path = scratch().filePath(QStringLiteral("demo"));
        localdb::install();
        localdb::openHospital(path);  // seeded here, not in the first login
        return path;
    }();
    return folder;
}

// Whether the watched widget has been painted since this was made.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* watched) { watched->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// One thread at this thread's priority spinning on each core this process
// may run on, for as long as it lives and never longer than a minute (a
// sign-in that stalls still lets the run end).
class BusyCores {
public:
    BusyCores() {
        for (int core = 0; core < cores(); ++core) spinners_.emplace_back([this] { spin(); });
    }
    ~BusyCores() {
        stop_ = true;
        for (std::thread& spinner : spinners_) spinner.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    static int cores() {
#if defined(__linux__)
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
#endif
        return int(std::max(1u, std::thread::hardware_concurrency()));
    }
    void spin() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!stop_.load(std::memory_order_relaxed))
            for (int i = 0; i < 100000; ++i)
                if ((i & 0xfff) == 0 && std::chrono::steady_clock::now() > until) return;
    }
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

void StartUpOn(benchmark::State& state, const QString& folder, bool busyCores = false) {
    // A successful login saves the user's settings: keep them out of the real ones.
    qputenv("XDG_CONFIG_HOME", scratch().filePath(QStringLiteral("config")).toUtf8());
    inhouse::ComponentOverride user(QStringLiteral("Pelmar_User.clsCurrentuser"),
                                    [] { return std::make_unique<BenchUser>(); });
    mdiOrMenu::setInstanceLockPath(scratch().filePath(QStringLiteral("wardstation.lock")));
    // As the program's start-up does: the user object opens the embedded hospital through localdb.
    inhouse::setEmbeddedHospital(
        {localdb::defaultDataFolder, localdb::namedDataFolder, localdb::openHospital, QString()});
    QElapsedTimer sinceOk;
    BenchUser::folder = folder;
    BenchUser::sinceOk = &sinceOk;
    bool first = true;
    qint64 statements = 0;
    for (auto _ : state) {
        std::optional<BusyCores> busy;
        if (busyCores) busy.emplace();
        auto window = std::make_unique<mdiOrMenu>();
        if (window->MDIForm_Load() != mdiOrMenu::Startup::Running) {
            state.SkipWithError("start-up did not run");
            break;
        }
        window->setGeometry(0, 0, 1280, 1024);
        window->showMaximized();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the main window never showed");
            break;
        }
        FirstPaint painted(window->mdiArea->viewport());
        for (int round = 0; !painted.seen && round < 200; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = double(sinceOk.nsecsElapsed()) / 1e9;
        busy.reset();
        state.SetIterationTime(seconds);
        bench::reportCold(state, folder.toStdString(), first, seconds);
        first = false;
        statements = CurrentUser->sqlConnection().statementLog().size();
        window->MDIForm_Unload();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["statements"] = double(statements);
}

void BM_LoginOkToMainWindow_DemoHospital(benchmark::State& state) {
    StartUpOn(state, demoHospital());
}
BENCHMARK(BM_LoginOkToMainWindow_DemoHospital)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoginOkToMainWindow_EveryCoreBusy(benchmark::State& state) {
    StartUpOn(state, demoHospital(), true);
}
BENCHMARK(BM_LoginOkToMainWindow_EveryCoreBusy)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoginOkToMainWindow_HospitalSized(benchmark::State& state) {
    bench::sizedHospital();  // generated before the clock runs
    StartUpOn(state, bench::sizedHospitalFolder());
}
BENCHMARK(BM_LoginOkToMainWindow_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Load_HospitalSettings(benchmark::State& state) {
    auto* user = new inhouse::clsCurrentuser;
    user->adoptConnection(bench::sizedHospital(), QStringLiteral("N0102"), QString(), QString());
    std::swap(CurrentUser, user);
    for (auto _ : state) Load_HospitalSettings();
    std::swap(CurrentUser, user);
    delete user;
}
BENCHMARK(BM_Load_HospitalSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
