#include "station_fixture.h"

class HospitalSettingsTest : public StationTest {
protected:
    void setParameter(const QString& field, const QString& value,
                      const QString& status = QStringLiteral("1")) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", status}});
    }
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
    Company = QStringLiteral("BEFORE");
    Load_HospitalSettings();
    EXPECT_FALSE(IsShowAmount);
    EXPECT_TRUE(IsPrintChargeSlip);
    EXPECT_EQ(Company, "BEFORE");
}

TEST_F(HospitalSettingsTest, AMissingSettingsTableIsPassedOverSilently) {
    connection().execute("DROP TABLE STATION..tbNursing_Settings");
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsNursePrint", true}});
    setParameter("HideServerIP", "1");
    ui::Script noBoxes;
    Load_HospitalSettings();
    EXPECT_TRUE(IsNursePrint);
    EXPECT_FALSE(PHICOneDay);
    EXPECT_TRUE(parameters().HideServerIP());
    EXPECT_TRUE(noBoxes.shown().empty());
}

// Only the exact field and the exact value "1" of an active row sets a flag.
TEST_F(HospitalSettingsTest, FlagsNeedTheExactFieldValueAndStatus) {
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
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        setParameter(c.field, c.value, c.status);
        Load_HospitalSettings();
        EXPECT_EQ(parameters().ShowCF4(), c.set) << c.field << " = '" << c.value << "' status " << c.status;
    }
}

TEST_F(HospitalSettingsTest, FieldsCarryTheStationCodeAsListed) {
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
    setParameter("TOLMOXTankItemCode", "");
    setParameter("PHCreditLimit", "5000");
    Load_HospitalSettings();
    EXPECT_EQ(parameters().OXTankItemCode(), "OX01");
    EXPECT_EQ(parameters().PHCreditLimit(), 5000);
}

TEST_F(HospitalSettingsTest, ANumberThatWillNotConvertIsSkippedAndLaterRowsApply) {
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
    connection().execute("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'TOLMShowFluidIO'");
    connection().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = 'RadioPortableAmount'");
    Load_HospitalSettings();
    EXPECT_FALSE(parameters().ShowFluidIO());
    EXPECT_EQ(parameters().PortableAmount(), 100);
}

TEST_F(HospitalSettingsTest, TheStationOverridesAllowZeroOnHand) {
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
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"AllowZeroOnHand", c.hospital}});
        if (c.parameter) setParameter("TOLMAllowZeroOnHand", c.parameter);
        Load_HospitalSettings();
        EXPECT_EQ(AllowZeroOnHand, c.expected)
            << (c.parameter ? c.parameter : "no row") << " over " << c.hospital;
    }
}
