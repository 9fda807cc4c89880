/*
 * Runs two stored procedures as SQL text on the test connection: the check that lets an employee
 * into a station, and the list of credit memo remarks. SetUp writes stations and users straight
 * into the tables, and each test compares what a procedure answers with those rows. Access shows
 * in the number of records, one for a match and none for a refusal, so the tests count rows before
 * they look at columns.
 */
#include "hospital/hospital_fixture.h"

class StationAccessProcedureTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        // The id and the code differ for this station, so a call can show that either one is
        // accepted.
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "SIC"}, {"StationCode", "SIC"}});
        addUser("N0103", "A", "TLM");
        addUser("N0104", "I", "TLM");
        addUser("N0201", "A", "SIC");
    }
    // Name and code are the same for each user, so the cases turn on id, status and station alone.
    // The link row holds the station's id, not its code.
    void addUser(const char* id, const char* status, const char* station) {
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", id},
                                                  {"LastName", "QUIJANO"},
                                                  {"FirstName", "MICHAEL"},
                                                  {"EnciphCode", "3C 5 A"},
                                                  {"Status", status}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", id}, {"StationID", station}});
    }
    int rows(const QString& call) { return connection().execute(call).recordCount(); }
};

TEST_F(StationAccessProcedureTest, AcceptsAnActiveUserOfTheStationByItsIdOrCode) {
    struct Case {
        const char* call;
        int rows;
    } cases[] = {
        {"Station..sp_Check_User_Department_Access 'N0103','3C 5 A','TOLM'", 1},
        {"STATION..sp_Check_User_Department_Access 'n0103','3C 5 A','TLM'", 1},
        {"Station..sp_Check_User_Department_Access 'N0103','3C 5 B','TOLM'", 0},  // wrong code
        {"Station..sp_Check_User_Department_Access 'N0104','3C 5 A','TOLM'", 0},  // inactive
        {"Station..sp_Check_User_Department_Access 'N0201','3C 5 A','TOLM'", 0},  // another station
        {"Station..sp_Check_User_Department_Access 'N0201','3C 5 A','SIC'", 1},
        {"Station..sp_Check_User_Department_Access 'N9999','3C 5 A','TOLM'", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(c.call), c.rows) << c.call;
}

TEST_F(StationAccessProcedureTest, AnswersTheNameColumnsTheDialogsRead) {
    db::Recordset user =
        connection().execute("Station..sp_Check_User_Department_Access 'N0103','3C 5 A','TOLM'");
    EXPECT_EQ(user["Lastname"].toString(), "QUIJANO");
    EXPECT_EQ(user["FirstName"].toString(), "MICHAEL");
    // addUser leaves MiddleName out, so the answer must carry a null, not an empty string.
    EXPECT_TRUE(user["MiddleName"].isNull());
}

TEST_F(StationAccessProcedureTest, CreditMemoRemarksOfTheAskedKindInOrder) {
    // The rows go in as 02, 01, 03. Finding 01's text first rules out both insertion order and
    // alphabetical order of the texts, and the count of 2 shows that the kind 12 row stayed out.
    hospital.insert("STATION..tbNurseCMRemarks",
                    {{"RemarkID", "02"}, {"Remarks", "PATIENT DISCHARGED"}, {"Kind", 11}});
    hospital.insert("STATION..tbNurseCMRemarks",
                    {{"RemarkID", "01"}, {"Remarks", "WRONG ITEM ISSUED"}, {"Kind", 11}});
    hospital.insert("STATION..tbNurseCMRemarks", {{"RemarkID", "03"}, {"Remarks", "OTHER"}, {"Kind", 12}});
    db::Recordset remarks = connection().execute("STATION..sp_Nurse_Get_CMRemarks 11");
    ASSERT_EQ(remarks.recordCount(), 2);
    EXPECT_EQ(remarks[1].toString(), "WRONG ITEM ISSUED");
}
