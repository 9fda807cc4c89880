#include "startup_helpers.h"

#include "shared/globals.h"

#include <QCoreApplication>
#include <QEvent>

namespace shell_testing {

// Built at the first call and shared by all the tests in the program, so each test has to leave it
// empty for the next.
QStringList& Trace() {
    static QStringList trace;
    return trace;
}

// The table is built anew at each call because the globals change. An object is found only while
// its global still points at it; one not yet assigned or already cleared gives "?".
QString HolderName(const void* object) {
    const std::pair<const void*, const char*> holders[] = {
        {CurrentUser, "CurrentUser"},
        {PatientSearch, "PatientSearch"},
        {DrugList, "DrugList"},
        {DrugClass, "DrugClass"},
        {ChargeItemList, "ChargeItemList"},
        {LabResultViewer, "LabResultViewer"},
        {KeyHelper, "KeyHelper"},
        {CodeSearch, "CodeSearch"},
        {KeyHelper2, "KeyHelper2"},
        {DiagnosisSearch, "DiagnosisSearch"},
        {NurseRequests, "NurseRequests"},
        {NurseResults, "NurseResults"},
        {ChargeSlipList, "ChargeSlipList"},
        {IssuedMeds, "IssuedMeds"},
        {NurseConfinementResults, "NurseConfinementResults"},
        {NurseConfinement, "NurseConfinement"},
        {PatientInfo, "PatientInfo"},
    };
    for (const auto& [holder, name] : holders)
        if (holder == object) return QString::fromLatin1(name);
    return QStringLiteral("?");
}

TestUser::~TestUser() {
    Trace() << QStringLiteral("release CurrentUser");
}

// A refused login is counted too, but returns before a connection, user or server name is set. An
// accepted one sets `servername`, which the status bar's label is made from.
void TestUser::ShowMain() {
    ++logins;
    if (!accepts) return;
    adoptConnection(*database, QStringLiteral("N0107"), QStringLiteral("DELA CRUZ, MARICEL T"),
                    QStringLiteral("MTD"));
    servername = server;
}

namespace {

// The call is traced before it is answered, so a refused connection shows as well. With DrugList
// in `refusing`, the line DrugList.InitConnection is written and false is returned.
bool Answer(const void* object, const char* member) {
    const QString holder = HolderName(object);
    Trace() << holder + QLatin1Char('.') + QLatin1String(member);
    return !TracedObjects::refusing.contains(holder);
}

template <class Base>
class Traced : public Base {
public:
    // Runs before the base class's destructor. The global must still hold the object here, or the
    // line reads "release ?".
    ~Traced() override { Trace() << QStringLiteral("release ") + HolderName(this); }
};

template <class Base>
class TracedActivity : public Traced<Base> {
public:
    // The line comes first and the real termination still runs after it.
    void Class_Terminate() override {
        Trace() << QStringLiteral("terminate ") + HolderName(this);
        Base::Class_Terminate();
    }
};

// The classes name their connecting method differently, InitConnect or InitConnection, so each
// name has its own template.
template <class Base>
class ConnectsByInitConnect : public Traced<Base> {
public:
    bool InitConnect(const QString&) override { return Answer(this, "InitConnect"); }
};

template <class Base>
class ConnectsByInitConnection : public Traced<Base> {
public:
    bool InitConnection(const QString&) override { return Answer(this, "InitConnection"); }
};

// Needs a class of its own, as its InitConnection also takes the connection.
class TracedPatientSearch : public Traced<inhouse::clsPatientSearch> {
public:
    bool InitConnection(db::Connection&, const QString&) override { return Answer(this, "InitConnection"); }
};

template <class T>
inhouse::ComponentFactory Make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

TracedObjects::TracedObjects() {
    const std::pair<const char*, inhouse::ComponentFactory> classes[] = {
        {"Pelmar_User.clsCurrentuser", Make<TestUser>()},
        {"Gorvena.clsListGeneric", Make<ConnectsByInitConnection<inhouse::clsListGeneric>>()},
        {"Sentali.clsListDrugs", Make<ConnectsByInitConnection<inhouse::clsListDrugs>>()},
        {"Quenta.clsPatientSearch", Make<TracedPatientSearch>()},
        {"Mivaro.clsDrug", Make<ConnectsByInitConnect<inhouse::clsDrug>>()},
        {"Lomerin.Labresultviewer", Make<Traced<inhouse::Labresultviewer>>()},
        {"Brevak.KeyPress", Make<Traced<inhouse::KeyPress>>()},
        {"Codrelis.clsCodeSearch", Make<Traced<inhouse::clsCodeSearch>>()},
        {"Dralmo.ICDCodeSearch", Make<Traced<inhouse::ICDCodeSearch>>()},
        {"Tovrin.clsRequest", Make<TracedActivity<inhouse::clsRequest>>()},
        {"Tovrin.clsResults", Make<TracedActivity<inhouse::clsResults>>()},
        {"Ulvatch.clsChargeSlip", Make<ConnectsByInitConnection<inhouse::clsChargeSlip>>()},
        {"Perdix.clsIssuedMedicines", Make<ConnectsByInitConnection<inhouse::clsIssuedMedicines>>()},
        {"Tovrin.clsConfinementResults", Make<TracedActivity<inhouse::clsConfinementResults>>()},
        {"Tovrin.clsConfinement", Make<TracedActivity<inhouse::clsConfinement>>()},
        {"Fennor.Patient", Make<ConnectsByInitConnect<inhouse::Patient>>()},
    };
    // The overrides are kept as members, so they last as long as this object does.
    for (const auto& [className, factory] : classes)
        overrides_.push_back(
            std::make_unique<inhouse::ComponentOverride>(QString::fromLatin1(className), factory));
}

TracedObjects::~TracedObjects() = default;

}  // namespace shell_testing

// The hospital comes first, because the login object is given its connection. TestUser's members
// and `refusing` are static and would otherwise carry over from the test before.
void MainWindowTest::SetUp() {
    HospitalTest::SetUp();
    ResetSharedState();  // as a fresh program finds it
    mdiOrMenu::setInstanceLockPath(lockFolder.filePath(QStringLiteral("wardstation.lock")));
    shell_testing::TestUser::database = &connection();
    shell_testing::TestUser::accepts = true;
    shell_testing::TestUser::logins = 0;
    shell_testing::TracedObjects::refusing.clear();
    objects = std::make_unique<shell_testing::TracedObjects>();
    // A class that cannot be made must not end the test run.
    inhouse::setProgramEnd([] {});
}

// The order matters: the window goes first, then the windows waiting for deletion, then the
// overrides, and the hospital's database last. Unloading again after a test has already done so is
// harmless. The trace is cleared after the releases have written to it.
void MainWindowTest::TearDown() {
    if (window) {
        window->MDIForm_Unload();
        window.reset();
    }
    flushUnloadedWindows();
    objects.reset();
    shell_testing::Trace().clear();
    mdiOrMenu::setInstanceLockPath(QString());
    HospitalTest::TearDown();
}

// Loads the window and keeps the outcome in `startup`. Parameters and refusals have to be set
// before this call to have an effect on it.
mdiOrMenu& MainWindowTest::start() {
    window = std::make_unique<mdiOrMenu>();
    startup = window->MDIForm_Load();
    return *window;
}

void MainWindowTest::setParameter(const QString& field, const QString& value) {
    hospital.insert(QStringLiteral("STATION..tbNurseSetup"),
                    {{QStringLiteral("Field"), field},
                     {QStringLiteral("value"), value},
                     {QStringLiteral("status"), QStringLiteral("1")}});
}

void MainWindowTest::flushUnloadedWindows() {
    // Deletes at once what was marked with deleteLater, for every receiver. No event loop runs
    // between tests, so these windows would otherwise live on into the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
