// From the login accepted to the main window on screen (the splash comes a
// second later and is not counted) must stay under 200 ms, on the demo
// hospital and on a hospital-sized database; a settings reload under 2 ms.
#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/inhouse_objects.h"
#include "shared/globals.h"
#include "shell/mdi_or_menu.h"

#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The nurse whose login is accepted at once on a connection opened beforehand.
class BenchUser : public inhouse::clsCurrentuser {
public:
    static inline db::Connection* database = nullptr;
    static inline QElapsedTimer* sinceLogin = nullptr;
    void ShowMain() override {
        adoptConnection(*database, QStringLiteral("N0102"), QStringLiteral("BERNARDO, LOURDES A"),
                        QStringLiteral("LAB"));
        sinceLogin->start();
    }
};

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

db::Connection& demoHospital() {
    static std::unique_ptr<db::Connection> connection = [] {
        localdb::install();
        return localdb::openHospital(scratch().filePath(QStringLiteral("demo")));
    }();
    return *connection;
}

using bench::sizedHospital;

void StartUpOn(benchmark::State& state, db::Connection& hospital) {
    inhouse::ComponentOverride user(QStringLiteral("Pelmar_User.clsCurrentuser"),
                                    [] { return std::make_unique<BenchUser>(); });
    mdiOrMenu::setInstanceLockPath(scratch().filePath(QStringLiteral("wardstation.lock")));
    QElapsedTimer sinceLogin;
    BenchUser::database = &hospital;
    BenchUser::sinceLogin = &sinceLogin;
    for (auto _ : state) {
        auto window = std::make_unique<mdiOrMenu>();
        if (window->MDIForm_Load() != mdiOrMenu::Startup::Running) {
            state.SkipWithError("start-up did not run");
            break;
        }
        window->showMaximized();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the main window never showed");
            break;
        }
        state.SetIterationTime(double(sinceLogin.nsecsElapsed()) / 1e9);
        window->MDIForm_Unload();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_LoginToMainWindow_DemoHospital(benchmark::State& state) {
    StartUpOn(state, demoHospital());
}
BENCHMARK(BM_LoginToMainWindow_DemoHospital)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoginToMainWindow_HospitalSized(benchmark::State& state) {
    StartUpOn(state, sizedHospital());
}
BENCHMARK(BM_LoginToMainWindow_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Load_HospitalSettings(benchmark::State& state) {
    auto* user = new inhouse::clsCurrentuser;
    user->adoptConnection(demoHospital(), QStringLiteral("N0102"), QString(), QString());
    std::swap(CurrentUser, user);
    for (auto _ : state) Load_HospitalSettings();
    std::swap(CurrentUser, user);
    delete user;
}
BENCHMARK(BM_Load_HospitalSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
