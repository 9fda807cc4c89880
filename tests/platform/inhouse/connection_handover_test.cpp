// The objects of the start-up chain take the program's connection by its
// connection string: the same connection, not a second one.
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/embedded_hospital.h"
#include "platform/inhouse/patient_lists.h"

#include "hospital/hospital_fixture.h"

namespace {

// Shows which connection the object took.
struct InspectedDrug : inhouse::clsDrug {
    db::Connection* taken() const { return hasConnection() ? &connection() : nullptr; }
};

class ConnectionHandover : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        user.adoptConnection(connection(), "N0103", "MICHAEL D. QUIJANO", "MDQ");
    }
    inhouse::clsCurrentuser user;
};

TEST_F(ConnectionHandover, TheProgramsConnectionStringGivesTheProgramsConnection) {
    InspectedDrug drug;
    ASSERT_TRUE(drug.InitConnect(connection().ConnectionString()));
    EXPECT_EQ(drug.taken(), &connection()) << "an in-memory hospital opened twice would be empty";
}

TEST_F(ConnectionHandover, AStringThatOpensNothingIsRefused) {
    const char* refused[] = {"", "   ", "Provider=Nowhere;Data Source=x"};
    for (const char* text : refused) {
        InspectedDrug drug;
        EXPECT_FALSE(drug.InitConnect(text)) << text;
        EXPECT_EQ(drug.taken(), nullptr) << text;
    }
    inhouse::clsChargeSlip slips;
    EXPECT_FALSE(slips.InitConnection(""));
}

TEST_F(ConnectionHandover, AnotherWorkingStringOpensAConnectionOfItsOwn) {
    InspectedDrug drug;
    ASSERT_TRUE(drug.InitConnect("Provider=Embedded;Data Source=:memory:;Initial Catalog=STATION"));
    EXPECT_NE(drug.taken(), &connection());
}

// A user object that signs out or goes takes its connection back: the string
// then opens a connection of its own instead of reaching a closed one.
TEST_F(ConnectionHandover, AUserObjectThatLeavesTakesItsConnectionBack) {
    const QString program = connection().ConnectionString();
    {
        inhouse::clsCurrentuser other;
        other.adoptConnection(connection(), "N0104", "JOANNA B. ESPIRITU", "JBE");
    }
    InspectedDrug afterOtherLeft;
    ASSERT_TRUE(afterOtherLeft.InitConnect(program));
    EXPECT_EQ(afterOtherLeft.taken(), &connection()) << "the signed-in user object is still there";

    // Signed out with no hospital to open, whatever the user's settings, the
    // environment or an earlier test's sign-in would name.
    user.settings().backend = inhouse::DatabaseBackend::Embedded;
    inhouse::setEmbeddedHospital({});
    user.logIn("N0103", "NOT HIS CODE");
    ASSERT_FALSE(user.Connected());
    InspectedDrug afterLogOut;
    ASSERT_TRUE(afterLogOut.InitConnect(program));
    EXPECT_NE(afterLogOut.taken(), &connection());
}

}  // namespace
