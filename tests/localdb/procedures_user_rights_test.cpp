/*
 * Covers the two procedures behind user rights: the search for a station's employees and the
 * saving of an employee's rights text. The search tests read the returned recordset, while the
 * save test reads the table afterwards. SetUp supplies employees whose last names share a
 * beginning, so that status and station decide who is listed.
 */
#include "hospital/hospital_fixture.h"

class UserRightsProcedureTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        addUser("N0103", "QUIJANO", "A", "TLM");
        addUser("N0104", "QUIMPO", "A", "TLM");
        addUser("N0105", "QUINTO", "I", "TLM");
        addUser("N0201", "QUIROS", "A", "SIC");
    }
    void addUser(const char* id, const char* last, const char* status, const char* station) {
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", id},
                                                  {"LastName", last},
                                                  {"FirstName", "ANA"},
                                                  {"MiddleName", "CRUZ"},
                                                  {"Position", "STAFF NURSE"},
                                                  {"Status", status}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", id}, {"StationID", station}});
    }
};

TEST_F(UserRightsProcedureTest, SearchListsTheStationsActiveEmployeesByCodeOrNameBeginning) {
    struct Case {
        const char* call;
        // The lists are compared in order, so a change in the procedure's sorting fails here too.
        // An empty search text matches every active employee of the station, and a search without
        // a match gives an empty recordset, not an error.
        QStringList codes;
    } cases[] = {
        {"STATION..spNurse_SearchNurseUsers 'TLM','QUI'", {"N0103", "N0104"}},
        {"STATION..spNurse_SearchNurseUsers 'TLM','n0104'", {"N0104"}},
        {"STATION..spNurse_SearchNurseUsers 'TOLM',''", {"N0103", "N0104"}},
        {"STATION..spNurse_SearchNurseUsers 'TLM','QUIROS'", {}},  // another station's
        {"STATION..spNurse_SearchNurseUsers 'TLM','X'", {}},
    };
    for (const Case& c : cases) {
        db::Recordset users = connection().execute(c.call);
        QStringList codes;
        for (; !users.eof(); users.moveNext()) codes << users[0].toString();
        EXPECT_EQ(codes, c.codes) << c.call;
    }
}

TEST_F(UserRightsProcedureTest, SearchAnswersCodeNameAndPositionInThatOrder) {
    db::Recordset users = connection().execute("STATION..spNurse_SearchNurseUsers 'TLM','N0103'");
    ASSERT_EQ(users.fieldCount(), 3);
    EXPECT_EQ(users[0].toString(), "N0103");
    // One column holds the whole name, built as last name, comma, first name and middle name.
    EXPECT_EQ(users[1].toString(), "QUIJANO, ANA CRUZ");
    EXPECT_EQ(users[2].toString(), "STAFF NURSE");
}

TEST_F(UserRightsProcedureTest, SaveStoresTheRightsTextWhetherOrNotTheEmployeeHadARow) {
    // Only N0103 has a row beforehand, so the first call has to overwrite and the second has to
    // insert.
    hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0103"}, {"EmployeeRights", "|1|2"}});
    connection().execute("STATION..spNurse_SaveUserRights 'N0103','|3|13','N0101'");
    connection().execute("STATION..spNurse_SaveUserRights 'N0104','','N0101'");
    EXPECT_EQ(
        hospital.value("STATION..tbNurseUserRights", "EmployeeRights", "EmployeeID = 'N0103'").toString(),
        "|3|13");
    EXPECT_EQ(hospital.value("STATION..tbNurseUserRights", "UpdatedBy", "EmployeeID = 'N0103'").toString(),
              "N0101");
    // An empty rights text is stored as an empty string; a null would not satisfy this comparison.
    EXPECT_EQ(hospital.count("STATION..tbNurseUserRights", "EmployeeID = 'N0104' AND EmployeeRights = ''"),
              1);
    // A total of 2 shows that saving N0103 replaced its row and did not add another.
    EXPECT_EQ(hospital.count("STATION..tbNurseUserRights"), 2);
}
