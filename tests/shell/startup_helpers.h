// A main window started on the test hospital: the nurse logs in without the
// login window, every in-house object reports what happens to it, and the
// instance lock lives in a folder of the test's own.
#pragma once

#include "hospital/hospital_fixture.h"
#include "platform/inhouse/inhouse_objects.h"
#include "shell/mdi_or_menu.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace shell_testing {

// What happened to the objects and windows, in order ("release DrugClass", ...).
QStringList& Trace();
// The shared holder that holds the object ("DrugList", "CurrentUser", ...).
QString HolderName(const void* object);

class TestUser : public inhouse::clsCurrentuser {
public:
    static inline db::Connection* database = nullptr;
    static inline bool accepts = true;
    static inline int logins = 0;
    static inline QString server = QStringLiteral("WARDSQL01");

    ~TestUser() override;
    void ShowMain() override;
};

// Every class of the start-up replaced by one that reports to Trace(); the
// holders named in `refusing` refuse the connection.
class TracedObjects {
public:
    TracedObjects();
    ~TracedObjects();
    static inline QSet<QString> refusing;

private:
    std::vector<std::unique_ptr<inhouse::ComponentOverride>> overrides_;
};

}  // namespace shell_testing

class MainWindowTest : public HospitalTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new main window, loaded; `startup` holds what its load answered.
    mdiOrMenu& start();
    void setParameter(const QString& field, const QString& value);
    // Lets windows unloaded with deleteLater go.
    static void flushUnloadedWindows();

    QTemporaryDir lockFolder;
    std::unique_ptr<shell_testing::TracedObjects> objects;
    std::unique_ptr<mdiOrMenu> window;
    mdiOrMenu::Startup startup = mdiOrMenu::Startup::Closed;
};
