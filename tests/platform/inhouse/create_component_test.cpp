// The in-house objects are made by class name; an unknown name ends the program.
#include "platform/inhouse/inhouse_objects.h"

#include "ui_script_gtest.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// Checks the factory that makes the in-house objects from their class names. makes builds an
// object by name and asks that it is a T and reports that name. The UnknownClass tests cover
// requests that cannot be met: the factory shows a box, calls the program-end hook and returns
// null, with the hook replaced by a counter so the test can go on. Other tests let the program
// really end in a child process, swap one class for a limited scope and look at a request object's
// termination flag.
template <class T>
bool makes(const char* className) {
    std::unique_ptr<inhouse::Component> made(
        inhouse::CreateComponent(QString::fromLatin1(className), QString()));
    // A null object casts to null, so the && stops before className() is called on nothing.
    return dynamic_cast<T*>(made.get()) != nullptr && made->className() == QLatin1String(className);
}

TEST(CreateComponent, MakesEachClassOfTheStartUpByItsName) {
    EXPECT_TRUE(makes<inhouse::clsCurrentuser>("Pelmar_User.clsCurrentuser"));
    EXPECT_TRUE(makes<inhouse::clsListGeneric>("Gorvena.clsListGeneric"));
    EXPECT_TRUE(makes<inhouse::clsListDrugs>("Sentali.clsListDrugs"));
    EXPECT_TRUE(makes<inhouse::clsPatientSearch>("Quenta.clsPatientSearch"));
    EXPECT_TRUE(makes<inhouse::clsDrug>("Mivaro.clsDrug"));
    EXPECT_TRUE(makes<inhouse::Labresultviewer>("Lomerin.Labresultviewer"));
    EXPECT_TRUE(makes<inhouse::KeyPress>("Brevak.KeyPress"));
    EXPECT_TRUE(makes<inhouse::clsCodeSearch>("Codrelis.clsCodeSearch"));
    EXPECT_TRUE(makes<inhouse::ICDCodeSearch>("Dralmo.ICDCodeSearch"));
    EXPECT_TRUE(makes<inhouse::clsRequest>("Tovrin.clsRequest"));
    EXPECT_TRUE(makes<inhouse::clsResults>("Tovrin.clsResults"));
    EXPECT_TRUE(makes<inhouse::clsChargeSlip>("Ulvatch.clsChargeSlip"));
    EXPECT_TRUE(makes<inhouse::clsIssuedMedicines>("Perdix.clsIssuedMedicines"));
    EXPECT_TRUE(makes<inhouse::clsConfinementResults>("Tovrin.clsConfinementResults"));
    EXPECT_TRUE(makes<inhouse::clsConfinement>("Tovrin.clsConfinement"));
    EXPECT_TRUE(makes<inhouse::Patient>("Fennor.Patient"));
}

TEST(CreateComponent, ClassNamesIgnoreCaseAsTheRegistryDoes) {
    // makes compares the name with case, so this also shows that the object reports the spelling
    // it was asked for.
    EXPECT_TRUE(makes<inhouse::clsPatientSearch>("quenta.CLSPATIENTSEARCH"));
}

// The program's end is replaced so the test lives on to look at what happened.
class UnknownClass : public ::testing::Test {
protected:
    void SetUp() override {
        inhouse::setProgramEnd([this] { ++ended; });
    }
    void TearDown() override {
        // The counting hook holds a pointer to this fixture and must not outlive it. _Exit ends
        // the process without running exit handlers or static destructors.
        inhouse::setProgramEnd([] { std::_Exit(EXIT_FAILURE); });
    }
    int ended = 0;
};

TEST_F(UnknownClass, ShowsRegisterThisDllAndEndsTheProgram) {
    // One letter short of the registered Quenta.clsPatientSearch. The box repeats the name as
    // requested, which lets the reader spot the misspelling.
    ui::Script boxes{{"Cannot create object Quenta.clsPatientSearh. Register this DLL.", ui::vbInformation,
                      "Notification"}};
    EXPECT_EQ(inhouse::CreateComponent(QStringLiteral("Quenta.clsPatientSearh"), QString()), nullptr);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(ended, 1);
}

TEST_F(UnknownClass, AClassOfAnotherKindTakesTheSamePath) {
    ui::Script boxes{
        {"Cannot create object Mivaro.clsDrug. Register this DLL.", ui::vbInformation, "Notification"}};
    // Mivaro.clsDrug is a known class, but its object is not a clsPatientSearch, so the typed
    // request ends like one for an unknown name.
    EXPECT_EQ(
        inhouse::CreateComponentAs<inhouse::clsPatientSearch>(QStringLiteral("Mivaro.clsDrug"), QString()),
        nullptr);
    EXPECT_EQ(ended, 1);
}

TEST_F(UnknownClass, AFactoryThatFailsCountsAsNotRegistered) {
    // The exception stays inside CreateComponent; the caller sees the box, the hook's call and a
    // null result.
    inhouse::ComponentOverride broken(
        QStringLiteral("Mivaro.clsDrug"),
        []() -> std::unique_ptr<inhouse::Component> { throw std::runtime_error("x"); });
    ui::Script boxes{
        {"Cannot create object Mivaro.clsDrug. Register this DLL.", ui::vbInformation, "Notification"}};
    EXPECT_EQ(inhouse::CreateComponent(QStringLiteral("Mivaro.clsDrug"), QString()), nullptr);
    EXPECT_EQ(ended, 1);
}

void createUnknownClass() {
    ui::Script boxes{
        {"Cannot create object Nobody.clsNothing. Register this DLL.", ui::vbInformation, "Notification"}};
    inhouse::CreateComponent(QStringLiteral("Nobody.clsNothing"), QString());
    // Exit code 0 differs from the expected EXIT_FAILURE, so a CreateComponent that returned here
    // would fail the test.
    std::exit(0);  // not reached: the program has ended
}

TEST(CreateComponent, ProgramEndsAtOnceByDefault) {
    // The function runs in a child process, so ending it leaves the test program alive. The empty
    // pattern accepts whatever the child prints.
    EXPECT_EXIT(createUnknownClass(), ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

// Derives from clsDrug and changes only InitConnect, so it still passes as the class it replaces.
struct RefusingDrug : inhouse::clsDrug {
    bool InitConnect(const QString&) override { return false; }
};

TEST(ComponentOverride, ReplacesAClassForItsLifeOnly) {
    {
        inhouse::ComponentOverride refusing(QStringLiteral("Mivaro.clsDrug"),
                                            [] { return std::make_unique<RefusingDrug>(); });
        EXPECT_TRUE(makes<RefusingDrug>("Mivaro.clsDrug"));
    }
    EXPECT_TRUE(makes<inhouse::clsDrug>("Mivaro.clsDrug"));
    // Needed beside the line above: a RefusingDrug is also a clsDrug, so that check alone would
    // pass with the override still in force.
    EXPECT_FALSE(makes<RefusingDrug>("Mivaro.clsDrug"));
}

TEST(NursingActivity, RemembersItsTermination) {
    inhouse::clsRequest requests;
    EXPECT_FALSE(requests.isTerminated());
    requests.Class_Terminate();
    EXPECT_TRUE(requests.isTerminated());
}

}  // namespace
