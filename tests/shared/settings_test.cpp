/*
 * Checks how settings are loaded from three tables into globals and the clsParameters singleton,
 * and how they are read again before a gated action. A load sends three statements in a fixed
 * order: the hospital row, the nursing settings, the station parameters. Tests choose the one to
 * fail by that number. Load_HospitalSettings passes over an ordinary failure and keeps the values
 * in hand, but throws on a lock time-out; Load_GatingSettings throws on the ordinary failure too.
 * HospitalSettings.readWhole tells whether the last load got all three, and Require_GatingSettings
 * reads again only when it is false.
 */
#include "platform/db/error.h"
#include "station_fixture.h"

class HospitalSettingsTest : public StationTest {
protected:
    // Adds a row and never replaces one, so calling it twice with the same field leaves two rows
    // for the load to go through. A status of "1" marks the row as active.
    void setParameter(const QString& field, const QString& value,
                      const QString& status = QStringLiteral("1")) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", status}});
    }
    // The one shared instance, refilled by each load. Call it after Load_HospitalSettings to see
    // the new values.
    const clsParameters& parameters() { return clsParameters::instance(); }
};

TEST_F(HospitalSettingsTest, ReadsTheHospitalRowAndTheNursingSettings) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "SAN LORENZO"},
                                                     {"Bygeneric", true},
                                                     {"IsShowAmount", true},
                                                     {"PSIOxygenComputationType", 2},
                                                     {"CutoffClearanceTime", "17:30"},
                                                     {"AllowZeroOnHand", true}});
    hospital.insert("STATION..tbNursing_Settings", {{"PHICOneDay", true}, {"AppendDrugDescCharge", false}});
    Load_HospitalSettings();
    EXPECT_EQ(Company, "SAN LORENZO");
    EXPECT_TRUE(Bygeneric);
    EXPECT_TRUE(IsShowAmount);
    EXPECT_EQ(PSIOxygenComputationType, 2);
    // Only the time of day is compared, because the column holds "17:30" with no date of its own.
    EXPECT_EQ(CutoffClearanceTime.time(), QTime(17, 30));
    EXPECT_TRUE(AllowZeroOnHand);
    EXPECT_TRUE(PHICOneDay);
    EXPECT_FALSE(AppendDrugDescCharge);
}

TEST_F(HospitalSettingsTest, AnEmptyHospitalRowClearsFlagsAndKeepsTexts) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "SAN LORENZO"},
                                                     {"Bygeneric", true},
                                                     {"IsPrintChargeSlip", true},
                                                     {"PSIOxygenComputationType", 1}});
    Load_HospitalSettings();
    // The first load has put values into the globals. With the row gone, the second load shows
    // which of them are reset beforehand and which stay: the charge slip flag and the oxygen type
    // fall back to false and 0, Company and Bygeneric do not.
    connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
    Load_HospitalSettings();
    EXPECT_EQ(Company, "SAN LORENZO");
    EXPECT_TRUE(Bygeneric);  // not reset: keeps the last value read
    EXPECT_FALSE(IsPrintChargeSlip);
    EXPECT_EQ(PSIOxygenComputationType, 0);
}

TEST_F(HospitalSettingsTest, ANullColumnLeavesOnlyItsOwnVariable) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo",
                    {{"IsShowAmount", db::Value()}, {"IsPrintChargeSlip", true}, {"Company", db::Value()}});
    // Set by hand before the load, so a null Company that overwrote the variable would show. The
    // filled IsPrintChargeSlip between the two nulls must still be read.
    Company = QStringLiteral("BEFORE");
    Load_HospitalSettings();
    EXPECT_FALSE(IsShowAmount);
    EXPECT_TRUE(IsPrintChargeSlip);
    EXPECT_EQ(Company, "BEFORE");
}

TEST_F(HospitalSettingsTest, AMissingSettingsTableIsPassedOverSilently) {
    // The second of the three reads now fails. The hospital row before it and the parameters after
    // it must still be applied, so one failed read does not end the load.
    connection().execute("DROP TABLE STATION..tbNursing_Settings");
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsNursePrint", true}});
    setParameter("HideServerIP", "1");
    // An empty script expects no box; shown() would list one that appeared anyway.
    ui::Script noBoxes;
    Load_HospitalSettings();
    EXPECT_TRUE(IsNursePrint);
    EXPECT_FALSE(PHICOneDay);
    EXPECT_TRUE(parameters().HideServerIP());
    EXPECT_TRUE(noBoxes.shown().empty());
}

// A read that timed out on another station's lock ends the load there, each
// value as it was, and reaches the action, which would only wait again.
TEST_F(HospitalSettingsTest, ATimedOutReadEndsTheLoadAndIsPassedUp) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"isStat", true}});
    hospital.insert("STATION..tbNursing_Settings", {{"PHICOneDay", true}});
    Load_HospitalSettings();
    // Makes sure readWhole starts out true, so the false inside the loop comes from the timed-out
    // load.
    ASSERT_TRUE(HospitalSettings.readWhole);
    // 1222 is SQL Server's number for a lock request time-out. It sets this error apart from the
    // ordinary failures that a load passes over.
    const db::Error timedOut(QStringLiteral("Lock request time out period exceeded."), QString(), 1222);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Counts from the next statement on, so k = 1 hits the hospital row, 2 the nursing
        // settings and 3 the parameters.
        connection().failStatement(k, timedOut);
        connection().clearStatementLog();
        ui::Script noBoxes;
        EXPECT_THROW(Load_HospitalSettings(), db::Error);
        // The failed statement is logged as well: with k = 2 the log holds the hospital read and
        // the failed nursing read, and the third is never sent.
        EXPECT_EQ(connection().statementLog().size(), k) << "no read after the one that timed out";
        EXPECT_FALSE(HospitalSettings.readWhole);
        EXPECT_TRUE(isStat);
        EXPECT_TRUE(PHICOneDay);
        EXPECT_TRUE(noBoxes.shown().empty());
    }
}

// Only the exact field and the exact value "1" of an active row sets a flag.
TEST_F(HospitalSettingsTest, FlagsNeedTheExactFieldValueAndStatus) {
    // Each row but the first changes one thing: an inactive status, the field in lower case, a
    // trailing space, a word for true, a zero. The case and space rows matter because an SQL
    // comparison may treat such texts as equal, while the flag must not.
    struct Case {
        const char* field;
        const char* value;
        const char* status;
        bool set;
    } cases[] = {
        {"TOLMShowCF4", "1", "1", true},     {"TOLMShowCF4", "1", "0", false},
        {"tolmshowcf4", "1", "1", false},    {"TOLMShowCF4", "1 ", "1", false},
        {"TOLMShowCF4", "True", "1", false}, {"TOLMShowCF4", "0", "1", false},
    };
    for (const Case& c : cases) {
        // Leaves a single row per case, so an earlier case cannot set the flag for a later one.
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        setParameter(c.field, c.value, c.status);
        Load_HospitalSettings();
        EXPECT_EQ(parameters().ShowCF4(), c.set) << c.field << " = '" << c.value << "' status " << c.status;
    }
}

TEST_F(HospitalSettingsTest, FieldsCarryTheStationCodeAsListed) {
    // Field names match exactly, so their uneven spelling counts: the station code is in mixed
    // case here, in the middle of the next name, and absent from the two after that. The accessors
    // leave it out.
    setParameter("TolmHas3rd4thDxFields", "1");
    setParameter("EnableTOLMHMORate", "1");
    setParameter("CF4RequireStart", "2026-01-01");
    setParameter("TestServerIP", "10.0.0.9");
    Load_HospitalSettings();
    EXPECT_TRUE(parameters().Has3rd4thDxFields());
    EXPECT_TRUE(parameters().EnableHMORate());
    EXPECT_EQ(parameters().RequireCF4Start(), "2026-01-01");
    EXPECT_EQ(parameters().TestServer(), "10.0.0.9");
}

TEST_F(HospitalSettingsTest, TheLastNonEmptyTextWins) {
    setParameter("TOLMOXTankItemCode", "OX01");
    // The rows apply in turn, but an empty text is skipped: OX01 is stored first and the second
    // row does not wipe it.
    setParameter("TOLMOXTankItemCode", "");
    setParameter("PHCreditLimit", "5000");
    Load_HospitalSettings();
    EXPECT_EQ(parameters().OXTankItemCode(), "OX01");
    EXPECT_EQ(parameters().PHCreditLimit(), 5000);
}

TEST_F(HospitalSettingsTest, ANumberThatWillNotConvertIsSkippedAndLaterRowsApply) {
    // ABC cannot become a number, so the amount keeps its default of 100. The row after it must
    // still apply, which shows that the failure costs one row and not the rest of the read.
    setParameter("RadioPortableAmount", "ABC");
    setParameter("HideServerIP", "1");
    ui::Script noBoxes;
    Load_HospitalSettings();
    EXPECT_EQ(parameters().PortableAmount(), 100);
    EXPECT_TRUE(parameters().HideServerIP());
    EXPECT_TRUE(noBoxes.shown().empty());
}

TEST_F(HospitalSettingsTest, AReloadStartsFromTheDefaults) {
    setParameter("TOLMShowFluidIO", "1");
    setParameter("RadioPortableAmount", "250");
    Load_HospitalSettings();
    ASSERT_TRUE(parameters().ShowFluidIO());
    ASSERT_EQ(parameters().PortableAmount(), 250);
    // One row is changed and the other removed, the two ways a value can go away. The amount
    // returns from 250 to its default of 100 only because the parameters are reset before the rows
    // are applied.
    connection().execute("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'TOLMShowFluidIO'");
    connection().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = 'RadioPortableAmount'");
    Load_HospitalSettings();
    EXPECT_FALSE(parameters().ShowFluidIO());
    EXPECT_EQ(parameters().PortableAmount(), 100);
}

TEST_F(HospitalSettingsTest, TheStationOverridesAllowZeroOnHand) {
    // Without a parameter row the hospital's value stands. "0" turns it off and "1" turns it on,
    // whatever the hospital says. The last case shows only that "2" does not turn off a value that
    // is on.
    struct Case {
        const char* parameter;  // null: no row
        bool hospital;
        bool expected;
    } cases[] = {{nullptr, true, true},
                 {nullptr, false, false},
                 {"0", true, false},
                 {"1", false, true},
                 {"2", true, true}};
    for (const Case& c : cases) {
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        // Both tables are emptied, since a hospital row left from the case before would compete
        // with this one.
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"AllowZeroOnHand", c.hospital}});
        // A null pointer means no row at all, which differs from a row with an empty value.
        if (c.parameter) setParameter("TOLMAllowZeroOnHand", c.parameter);
        Load_HospitalSettings();
        EXPECT_EQ(AllowZeroOnHand, c.expected)
            << (c.parameter ? c.parameter : "no row") << " over " << c.hospital;
    }
}

// Each setting that gates money or a right, on in the tables; a load whose
// table (or the station parameters) cannot be read must leave it on.
namespace {

// Pairs a name for the failure message with a function that fetches the value when called. A
// stored bool would go stale at the next load.
struct GatingSetting {
    const char* name;
    bool (*on)();
};

// The first four come from the hospital row, PHICOneDay and the next two from the nursing
// settings, and those read through clsParameters from the station parameters. AllowZeroOnHand
// draws on two tables. An entry added here must also be switched on in GatingSettingsTest::SetUp,
// or expectAllOn fails after a good load.
const GatingSetting kGatingSettings[] = {
    {"IsValidateRoomTransfer", [] { return IsValidateRoomTransfer; }},
    {"IsAllowSupervisorCodeForCancellationOfCharges",
     [] { return IsAllowSupervisorCodeForCancellationOfCharges; }},
    {"IsCutoffClearance", [] { return IsCutoffClearance; }},
    {"HighAlert", [] { return HighAlert; }},
    {"AllowZeroOnHand", [] { return AllowZeroOnHand; }},
    {"PHICOneDay", [] { return PHICOneDay; }},
    {"NoRequestingAfterFinalNotice", [] { return NoRequestingAfterFinalNotice; }},
    {"ValidateUnusedMedClearance", [] { return ValidateUnusedMedClearance; }},
    {"AskForReasonTransfer", [] { return clsParameters::instance().AskForReasonTransfer(); }},
    {"AskForHAMADetails", [] { return clsParameters::instance().AskForHAMADetails(); }},
    {"TOLMAllowOpenCloseTank", [] { return clsParameters::instance().AllowOpenCloseTank(); }},
    {"DcrOrderValidateCF4", [] { return clsParameters::instance().DcrOrderValidateCF4(); }},
    {"TOLMShowCF4", [] { return clsParameters::instance().ShowCF4(); }},
    {"CheckS2LicenseForRegulatedDrugs",
     [] { return clsParameters::instance().CheckS2LicenseForRegulatedDrugs(); }},
    {"CheckPNF", [] { return clsParameters::instance().CheckPNF(); }},
    {"ClinAssessRequireDx", [] { return clsParameters::instance().ClinAssessRequireDx(); }},
    {"NoDirectReturnSupplies", [] { return clsParameters::instance().NoDirectReturnSupplies(); }},
};

}  // namespace

// Seeds the tables so that a whole load turns on every entry of kGatingSettings; a value lost in a
// failed load then shows up as false.
class GatingSettingsTest : public HospitalSettingsTest {
protected:
    void SetUp() override {
        HospitalSettingsTest::SetUp();
        // AllowZeroOnHand is off here and on in the station parameters, so it reads true only
        // while the station's override is in force.
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"Company", "SAN LORENZO"},
                         {"IsValidateRoomTransfer", true},
                         {"IsAllowSupervisorCodeForCancellationOfCharges", true},
                         {"IsCutoffClearance", true},
                         {"HighAlert", true},
                         {"AllowZeroOnHand", false}});
        hospital.insert("STATION..tbNursing_Settings", {{"PHICOneDay", true},
                                                        {"NoRequestingAfterFinalNotice", true},
                                                        {"ValidateUnusedMedClearance", true}});
        for (const char* field :
             {"AskForReasonTransfer", "AskForHAMADetails", "TOLMAllowOpenCloseTank", "DcrOrderValidateCF4",
              "TOLMShowCF4", "CheckS2LicenseForRegulatedDrugs", "CheckPNF", "ClinAssessRequireDx",
              "NoDirectReturnSupplies", "TOLMAllowZeroOnHand"})
            setParameter(field, "1");
    }

    // `when` is joined straight to the setting's name in the message, so it starts with a space.
    void expectAllOn(const char* when) {
        for (const GatingSetting& setting : kGatingSettings)
            EXPECT_TRUE(setting.on()) << setting.name << when;
    }
};

// The hospital's row, the nursing settings and the station parameters are
// three reads: whichever fails, every setting stays as the last load read it.
TEST_F(GatingSettingsTest, AFailedReloadKeepsTheValuesReadLast) {
    for (int failing = 1; failing <= 3; ++failing) {
        // Each pass starts from a whole load, which sets readWhole again after the failure of the
        // pass before.
        Load_HospitalSettings();
        ASSERT_TRUE(HospitalSettings.readWhole);
        expectAllOn(" after a whole load");
        // Armed after the good load, because the count starts at the next statement. With failing
        // = 3 the reload does read the hospital's false for AllowZeroOnHand, yet the setting must
        // stay true.
        connection().failStatement(failing, db::Error(QStringLiteral("Connection lost")));
        ui::Script noBoxes;
        Load_HospitalSettings();
        expectAllOn(" after a reload whose statement failed");
        EXPECT_EQ(Company, "SAN LORENZO");
        EXPECT_FALSE(HospitalSettings.readWhole) << "statement " << failing;
        EXPECT_TRUE(noBoxes.shown().empty());
    }
}

// The gating read says why it failed; the settings in hand stay as read last.
TEST_F(GatingSettingsTest, TheGatingReadThrowsWhicheverReadFails) {
    for (int failing = 1; failing <= 3; ++failing) {
        Load_HospitalSettings();
        connection().failStatement(failing, db::Error(QStringLiteral("Connection lost")));
        try {
            Load_GatingSettings();
            // Reached only if the gating read returns normally. The same error is swallowed by
            // Load_HospitalSettings, so this is where the two loads differ.
            ADD_FAILURE() << "statement " << failing << " failed unnoticed";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.description(), "Connection lost");
        }
        expectAllOn(" after a gating read that failed");
    }
}

// An action gated by the settings in hand reads them again only when they
// are not whole, and stops when they still cannot be read.
TEST_F(GatingSettingsTest, AnActionReadsAgainOnlySettingsThatAreNotWhole) {
    EXPECT_FALSE(HospitalSettings.readWhole);  // none read yet
    connection().clearStatementLog();
    Require_GatingSettings();
    EXPECT_EQ(sent().size(), 3);
    EXPECT_TRUE(HospitalSettings.readWhole);

    connection().clearStatementLog();
    Require_GatingSettings();
    // The settings are whole, so the gate lets the action through without a single statement.
    EXPECT_TRUE(sent().isEmpty());

    connection().failStatement(3, db::Error(QStringLiteral("Connection lost")));
    Load_HospitalSettings();
    // Armed only after the load above has used up its own failure. That load left readWhole false,
    // so the gate reads again, fails at the hospital row and throws.
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_THROW(Require_GatingSettings(), db::Error);
    expectAllOn(" after a gate that could not be read");
    Require_GatingSettings();  // the tables answer again
    EXPECT_TRUE(HospitalSettings.readWhole);
}

// The station's override of AllowZeroOnHand survives a failed parameters read:
// the hospital's own value (off here) never replaces it.
TEST_F(GatingSettingsTest, TheStationsZeroOnHandOverrideStandsWhenItsReadFails) {
    Load_HospitalSettings();
    // The hospital's false has been overridden by the station's "1". The next load meets that
    // false again without a parameters read to override it.
    ASSERT_TRUE(AllowZeroOnHand);
    connection().failStatement(3, db::Error(QStringLiteral("Connection lost")));
    Load_HospitalSettings();
    EXPECT_TRUE(AllowZeroOnHand);
}
