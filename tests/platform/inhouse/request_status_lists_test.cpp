// The request object's processed, pending and cancelled lists, read through
// the program's connection.
#include "platform/db/error.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"

#include "hospital/hospital_fixture.h"

namespace {

class RequestStatusLists : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        user.adoptConnection(connection(), "N0101", "ROSALINDA S. MACAPAGAL", "RSM");
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0101"}, {"LastName", "MACAPAGAL"}, {"FirstName", "ROSALINDA"}});
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0102"}, {"LastName", "SANTOS"}, {"FirstName", "MARIA"}});
    }
    void request(const char* number, const char* when, const db::Value& status, const char* idNum = "A0001") {
        hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", number},
                                                    {"IdNum", idNum},
                                                    {"ItemID", "X001"},
                                                    {"RevenueID", "XR"},
                                                    {"Description", "CHEST PA"},
                                                    {"Quantity", 1},
                                                    {"RequestDate", when},
                                                    {"RequestBy", "N0101"},
                                                    {"DoctorName", "REYES, ANA"},
                                                    {"Stat", "N"},
                                                    {"StationID", "TLM"},
                                                    {"RecordStatus", status},
                                                    {"ProcessBy", "XR01"},
                                                    {"ProcessDate", "2026-12-12 08:00:00"},
                                                    {"RevokeBy", "N0102"},
                                                    {"RevokeDate", "2026-12-12 08:30:00"}});
    }
    db::Recordset list(const QString& kind, const QString& idNum = "A0001") {
        return requests.GetRequests(connection().ConnectionString(), idNum, kind);
    }
    static QStringList numbers(db::Recordset records, const QString& field) {
        QStringList out;
        for (; !records.eof(); records.moveNext()) out << records[field].toString();
        return out;
    }
    inhouse::clsCurrentuser user;
    inhouse::clsRequest requests;
};

// Pending is every status but processed ("X") and revoked ("R"), as the exam checks read it.
TEST_F(RequestStatusLists, EachKindListsItsRequestsNewestFirst) {
    request("N1", "2026-12-11 07:00:00", db::Value("X"));
    request("N2", "2026-12-12 07:00:00", db::Value("X"));
    request("N3", "2026-12-11 09:00:00", db::Value());
    request("N4", "2026-12-12 09:00:00", db::Value(""));
    request("N5", "2026-12-12 09:10:00", db::Value("P"));
    request("N6", "2026-12-12 06:00:00", db::Value("R"));
    request("N7", "2026-12-12 06:00:00", db::Value(), "A0002");
    EXPECT_EQ(numbers(list("2"), "REQUEST #"), QStringList({"N5", "N4", "N3"}));
    EXPECT_EQ(numbers(list("2", "A0002"), "REQUEST #"), QStringList({"N7"}));
    EXPECT_EQ(numbers(list("1"), "PROCESS DATE/TIME"),
              QStringList({"12/12/2026 8:00:00 AM", "12/12/2026 8:00:00 AM"}));
    EXPECT_EQ(numbers(list("1"), "Request Date/Time"),
              QStringList({"12/12/2026 7:00:00 AM", "12/11/2026 7:00:00 AM"}));
    EXPECT_EQ(numbers(list("3"), "Request Date/Time"), QStringList({"12/12/2026 6:00:00 AM"}));
    EXPECT_EQ(list("1", "A9999").recordCount(), 0);
}

TEST_F(RequestStatusLists, ProcessedAndCancelledCarryTheElevenFieldsAndWhoClosedThem) {
    request("N1", "2026-12-11 07:00:00", db::Value("X"));
    request("N2", "2026-12-11 07:00:00", db::Value("R"));
    const QStringList fields{"ITEM DESCRIPTION",  "QTY",          "DEPT",
                             "Request Date/Time", "Code",         "REQUESTED BY",
                             "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME",
                             "RESULT BY",         "Remarks"};
    for (const char* kind : {"1", "3"}) {
        db::Recordset closed = list(QLatin1String(kind));
        QStringList names;
        for (int f = 0; f < closed.fieldCount(); ++f) names << closed.fieldName(f);
        EXPECT_EQ(names, fields) << kind;
        EXPECT_EQ(closed["REQUESTED BY"].toString(), "R. MACAPAGAL") << kind;
        EXPECT_TRUE(closed["Remarks"].isNull()) << kind;
    }
    EXPECT_EQ(list("1")["PROCESSED BY"].toString(), "XR01") << "the department's processor";
    EXPECT_EQ(list("3")["PROCESSED BY"].toString(), "M. SANTOS") << "the nurse who revoked it";
    EXPECT_EQ(list("3")["PROCESS DATE/TIME"].toString(), "12/12/2026 8:30:00 AM");
}

// The pending list is bound to its grid: its first field is never empty and
// its last is the request number the revoke is given.
TEST_F(RequestStatusLists, PendingListEndsInTheRequestNumberAndNeverStartsEmpty) {
    request("N1", "2026-12-11 07:00:00", db::Value());
    connection().execute("UPDATE STATION..tbNurseLogBook SET Description = '', RequestBy = 'GONE'");
    db::Recordset pending = list("2");
    ASSERT_EQ(pending.fieldCount(), 12);
    EXPECT_EQ(pending.fieldName(11), "REQUEST #");
    EXPECT_EQ(pending[11].toString(), "N1");
    EXPECT_EQ(pending[0].toString(), "X001") << "the code stands in for an empty description";
    EXPECT_EQ(pending["REQUESTED BY"].toString(), "GONE") << "a user not on the list stays an id";
}

TEST_F(RequestStatusLists, AnAdmissionIdWithAnApostropheIsOnlyAValue) {
    request("N1", "2026-12-11 07:00:00", db::Value(), "A'1");
    EXPECT_EQ(numbers(list("2", "A'1"), "REQUEST #"), QStringList({"N1"}));
    EXPECT_EQ(list("2", "A' OR '1'='1").recordCount(), 0);
}

TEST_F(RequestStatusLists, AKindItDoesNotKeepOrAConnectionThatDoesNotAnswerIsAnError) {
    EXPECT_THROW(list("9"), db::Error);
    EXPECT_THROW(requests.GetRequests(QString(), "A0001", "1"), db::Error);
}

}  // namespace
