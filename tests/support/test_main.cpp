// The main of every test binary. Engine tests run under a QCoreApplication,
// so nothing below the windows can reach for a widget unnoticed; window tests
// run under a QApplication on the offscreen platform, so windows really build
// without a display, in the program's own font.
#include <gtest/gtest.h>

#if defined(WARD_TEST_CORE_APPLICATION)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include "another_program.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/forms_at_exit.h"
#include "platform/ui/program_look.h"

// The program's own application object: what escapes a handler is shown, as in the program.
using TestApplication = ui::Application;

namespace {
// Whatever a window does, a procedure that writes is called inside a client
// transaction: on the hospital's server nothing else makes its statements one.
// And a procedure that changed rows is on the list of those that write
// (localdb/writing_procedures.cpp), which docs/SERVER.md gives the hospital's
// IT staff to read against its rules: one missing there is never read.
void watchProcedureCalls() {
    db::SqliteBackend::watchCalls([](const db::SqliteBackend::CallSeen& call) {
        if (AnotherProgramsCall::underWay()) return;
        if (call.writes && !call.inTransaction)
            ADD_FAILURE() << call.procedure.toStdString()
                          << " writes, and was called outside a client transaction";
        if (call.changedRows && !call.writes)
            ADD_FAILURE() << call.procedure.toStdString()
                          << " changed rows, and is not on the list of the procedures that write";
    });
}
}  // namespace
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The latency log is the program's diagnostic, turned on by the environment
    // the tests were started in: a test of it makes a log of its own.
    qunsetenv("WARDSTATION_LATENCY_LOG");
    TestApplication app(argc, argv);
#if !defined(WARD_TEST_CORE_APPLICATION)
    ui::applyProgramLook();
    watchProcedureCalls();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#if !defined(WARD_TEST_CORE_APPLICATION)
    ui::DestroyLoadedForms();
#endif
    return result;
}
