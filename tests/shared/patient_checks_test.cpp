#include "station_fixture.h"

#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "shared/admission_billed.h"

#include <functional>

class PatientChecksTest : public StationTest {
protected:
    void admit(const QString& idNum, std::initializer_list<testing_hospital::Hospital::Field> second = {}) {
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", idNum},
                                                    {"HospNum", "H0001"},
                                                    {"AccountNum", "H0001"},
                                                    {"AdmDate", kServerNow.addDays(-3)}});
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", idNum}, {"HospNum", "H0001"}});
        for (const auto& [column, value] : second)
            connection().backend().execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = %2 WHERE IDNum = '%3'")
                    .arg(column, db::sqlLiteral(value), idNum));
    }
};

// Each silent check: the rows that make it answer True, and its answer without them.
TEST_F(PatientChecksTest, SilentChecksAnswerFromTheirRowAndDefaultWithoutIt) {
    using Setup = std::function<void()>;
    struct Case {
        const char* name;
        std::function<bool(const QString&)> check;
        Setup rows;
    } cases[] = {
        {"Check_MaintainedRoom", Check_MaintainedRoom,
         [this] {
             hospital.insert("STATION..tbNurseMaintainedRoom", {{"IDNum", "A0001"}, {"Status", "A"}});
         }},
        {"Check_SeniorCitizen", Check_SeniorCitizen,
         [this] {
             admit("A0001", {{"SeniorCitizen", true}});
         }},
        {"Check_ValidPHIC", Check_ValidPHIC,
         [this] {
             admit("A0001", {{"PHICMember", true}});
         }},
        {"Check_DischargeNotice", Check_DischargeNotice,
         [this] {
             hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"}, {"RecordStatus", "P"}});
         }},
        {"Check_ReceivableUpdate", Check_ReceivableUpdate,
         [this] {
             admit("A0001");
             connection().execute(
                 "UPDATE PATIENT_DATA..tbPatient SET BillingDate = getdate() WHERE IDNum = 'A0001'");
         }},
        {"Check_StationCashBasis", Check_StationCashBasis,
         [this] {
             admit("A0001", {{"OkeySU", false}});
         }},
        {"Get_PatientsMed", Get_PatientsMed,
         [this] {
             admit("A0001", {{"PatientsMed", true}});
         }},
        {"Check_International", Check_International,
         [this] {
             admit("A0001", {{"isInternational", "Y"}});
         }},
        {"Check_HMO", Check_HMO,
         [this] {
             admit("A0001");
             connection().execute(
                 "UPDATE PATIENT_DATA..tbPatient SET AccountClass = 'P' WHERE IDNum = 'A0001'");
         }},
        {"Check_CompanyAccount", Check_CompanyAccount,
         [this] {
             admit("A0001");
             connection().execute(
                 "UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'C0042' WHERE IDNum = 'A0001'");
         }},
    };
    for (const Case& c : cases) {
        ui::Script noBoxes;  // none of them speaks, with or without a row
        EXPECT_FALSE(c.check(QStringLiteral("A0001"))) << c.name << " without its row";
        c.rows();
        EXPECT_TRUE(c.check(QStringLiteral("A0001"))) << c.name << " with its row";
        EXPECT_TRUE(noBoxes.shown().empty()) << c.name;
        for (const char* table : {"STATION..tbNurseMaintainedRoom", "STATION..tbNurseDischargeNotice",
                                  "PATIENT_DATA..tbPatient", "PATIENT_DATA..tbPatient2"})
            connection().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }
}

TEST_F(PatientChecksTest, TrimmedChecksSendTheIdWithoutBlanks) {
    connection().clearStatementLog();
    Check_MaintainedRoom(QStringLiteral(" A0001 "));
    Check_StationCashBasis(QStringLiteral(" A0001 "));
    ASSERT_EQ(sent().size(), 2);
    EXPECT_TRUE(sent()[0].contains("sp_Nurse_Check_Maintained_Room") && sent()[0].contains("'A0001'"))
        << sent()[0].toStdString();
    EXPECT_EQ(sent()[1],
              "SELECT Isnull(OkeySU,0) as OKeySU FROM Patient_data..tbPatient2 WHERE IDNum ='A0001'");
}

TEST_F(PatientChecksTest, CashBasisFollowsTheStationFlag) {
    struct Case {
        db::Value okeySU;
        bool cashBasis;
    } cases[] = {{db::Value(false), true}, {db::Value(), true}, {db::Value(true), false}};
    for (const Case& c : cases) {
        connection().execute("DELETE FROM PATIENT_DATA..tbPatient2");
        connection().execute("DELETE FROM PATIENT_DATA..tbPatient");
        admit("A0001", {{"OkeySU", c.okeySU}});
        EXPECT_EQ(Check_StationCashBasis("A0001"), c.cashBasis) << db::sqlLiteral(c.okeySU).toStdString();
    }
}

TEST_F(PatientChecksTest, InternationalNeedsAnUpperCaseY) {
    for (const char* flag : {"y", "", "N"}) {
        connection().execute("DELETE FROM PATIENT_DATA..tbPatient2");
        connection().execute("DELETE FROM PATIENT_DATA..tbPatient");
        admit("A0001", {{"isInternational", flag}});
        EXPECT_FALSE(Check_International("A0001")) << flag;
    }
}

TEST_F(PatientChecksTest, CompanyAccountIsFalseForAnOutPatientId) {
    hospital.insert("PATIENT_DATA..tbOutPatient",
                    {{"IDNum", "000123B"}, {"HospNum", "H0001"}, {"AccountNum", "C0042"}});
    EXPECT_FALSE(Check_CompanyAccount("000123B"));
}

TEST_F(PatientChecksTest, PackageComesFromTheAdmissionOfItsType) {
    hospital.insert("BUILD_FILE..tbCoADmPackage",
                    {{"PackageID", "P01"}, {"Package", "NORMAL DELIVERY PACKAGE"}});
    admit("A0001", {{"PackageID", "P01"}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000123B"}, {"PackageID", "P01"}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000124B"}});
    EXPECT_EQ(Get_PatientPackage("A0001", " I "), "NORMAL DELIVERY PACKAGE");
    EXPECT_EQ(Get_PatientPackage("000123B", "O"), "NORMAL DELIVERY PACKAGE");
    EXPECT_EQ(Get_PatientPackage("000124B", "O"), "");
    EXPECT_EQ(Get_PatientPackage("A0001", "O"), "");
}

TEST_F(PatientChecksTest, HMOWithoutARowIsFalseWithoutAMessage) {
    ui::Script noBoxes;
    EXPECT_FALSE(Check_HMO("NOSUCH"));
    EXPECT_TRUE(noBoxes.shown().empty());
}

// Only the HMO check, whose False puts the credit limit on, may take a failed
// read for "no"; the checks that would let an action through pass it up.
TEST_F(PatientChecksTest, AFailedReadIsFalseOnlyWhereFalseIsTheStricterAnswer) {
    admit("A0001", {{"PHICMember", true}, {"isInternational", "Y"}});
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET AccountClass = 'P'");
    {
        connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
        ui::Script boxes{
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        EXPECT_FALSE(Check_HMO("A0001"));
        EXPECT_TRUE(boxes.allShown());
    }
    const std::pair<const char*, std::function<bool(const QString&)>> passUp[] = {
        {"Check_International", Check_International},
        {"Check_ValidPHIC", Check_ValidPHIC},
        {"Check_CF4Required", Check_CF4Required}};
    for (const auto& [name, check] : passUp) {
        ui::Script noBoxes;
        connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
        EXPECT_THROW(check("A0001"), db::Error) << name;
        EXPECT_TRUE(noBoxes.shown().empty()) << name << ": the caller's trap tells the nurse";
    }
}

TEST_F(PatientChecksTest, UntrappedChecksPassTheirErrorUp) {
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_THROW(Check_DischargeNotice("A0001"), db::Error);
}

TEST_F(PatientChecksTest, StayedOneDaySpeaksOnlyWhenTheStayIsShort) {
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0001"}, {"AdmDate", kServerNow.addDays(-1)}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0002"}, {"AdmDate", kServerNow.addSecs(-23 * 3600)}});
    {
        ui::Script noBoxes;
        EXPECT_TRUE(Check_StayedOneDay("A0001"));
        EXPECT_TRUE(noBoxes.shown().empty());
    }
    ui::Script boxes{
        {"PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired.",
         ui::vbInformation, "Notification"}};
    EXPECT_FALSE(Check_StayedOneDay("A0002"));
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(PatientChecksTest, CF4IsRequiredForPhilHealthAdmissionsFromTheStartDate) {
    admit("A0001", {{"PHICMember", true}});  // admitted three days before the server's today
    hospital.insert("PATIENT_DATA..tbOutPatient",
                    {{"IDNum", "000123B"}, {"HospNum", "H0001"}, {"AdmDate", kServerNow}});
    hospital.insert("PATIENT_DATA..tbMaster2", {{"Hospnum", "H0001"}, {"Philhealth", "Y"}});
    struct Case {
        const char* start;
        const char* idNum;
        bool required;
    } cases[] = {{"", "A0001", true},
                 {"  ", "A0001", true},
                 {"2026-12-01", "A0001", true},
                 {"2026-12-09", "A0001", true},
                 {"2026-12-10", "A0001", false},
                 {"2026-12-12", "000123B", true},
                 {"2026-12-13", "000123B", false}};
    for (const Case& c : cases) {
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        if (*c.start)
            hospital.insert("STATION..tbNurseSetup",
                            {{"Field", "CF4RequireStart"}, {"value", c.start}, {"status", "1"}});
        Load_HospitalSettings();
        EXPECT_EQ(Check_CF4Required(c.idNum), c.required) << c.idNum << " from '" << c.start << "'";
    }
    connection().execute("DELETE FROM STATION..tbNurseSetup");
    Load_HospitalSettings();
    connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET PHICMember = 0");
    EXPECT_FALSE(Check_CF4Required("A0001"));
}

TEST_F(PatientChecksTest, AccountClosedWarnsOnceForABilledAdmission) {
    admit("A0001");
    admit("A0002");
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = getdate() WHERE IDNum = 'A0002'");
    pointPatientAt("A0001");
    {
        ui::Script noBoxes;
        EXPECT_FALSE(Check_AccountClosed());
        EXPECT_TRUE(noBoxes.shown().empty());
    }
    pointPatientAt("A0002");
    ui::Script boxes{
        {"The patient's account has already been closed. \n\nIf you have transaction to make, please notify "
         "the Billing staff immediately for further instructions.",
         ui::vbExclamation, "Notification"}};
    EXPECT_TRUE(Check_AccountClosed());
    EXPECT_TRUE(boxes.allShown());
}

// The look-up under the warning answers without a box, from the database as it is now.
TEST_F(PatientChecksTest, BilledLookUpReadsTheAdmissionAfreshAndShowsNothing) {
    admit("A0001");
    pointPatientAt("A0001");
    ui::Script noBoxes;
    EXPECT_FALSE(AdmissionBilled());
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = getdate() WHERE IDNum = 'A0001'");
    EXPECT_TRUE(AdmissionBilled());
    EXPECT_TRUE(noBoxes.shown().empty());
}
