// The revoke of a request and the assessments entered, as the chart's
// request-status tab and the checks read them afterwards.
#include "hospital/hospital_fixture.h"

#include "platform/db/decimal.h"
#include "platform/db/error.h"

namespace {

// Sets up a request in the two tables a revoke has to keep in step, the ward's log book and the
// departments' file, and wraps the revoke so that tests can compare its error text. Each test
// picks the status and the billing reference, the two things that decide whether a revoke does
// anything and whether it also touches the bill.
class RequestStatusProcedureTest : public HospitalTest {
protected:
    // A request as the send writes it: in the log book and in the departments' file.
    void request(const char* number, const db::Value& status, const db::Value& reference = db::Value()) {
        // The reference is kept in the log book only, so that is where the link from a request to
        // its billing slip is found. A null one stands for a request not charged at the send.
        hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", number},
                                                    {"IdNum", "A0001"},
                                                    {"ItemID", "X001"},
                                                    {"RevenueID", "XR"},
                                                    {"Description", "CHEST PA"},
                                                    {"Quantity", 2},
                                                    {"Amount", 450},
                                                    {"StationID", "TLM"},
                                                    {"RecordStatus", status},
                                                    {"ReferenceNum", reference},
                                                    {"RequestDate", kServerNow.addSecs(-3600)}});
        hospital.insert("STATION..tbNurseCommunicationFile",
                        {{"RequestNum", number}, {"IDNum", "A0001"}, {"RecordStatus", status}});
    }
    // Gives the error's description, or a null string when the call went through. A null QString
    // equals "", so the tests compare with "" for success. Success does not mean that something
    // was revoked: a request that is no longer pending is passed over without an error.
    QString revokeError(const char* number) {
        try {
            connection().execute(QStringLiteral("STATION..sp_Nurse_Revoke_Request '%1','N0102'").arg(number));
        } catch (const db::Error& error) {
            return error.description();
        }
        return QString();
    }
};

TEST_F(RequestStatusProcedureTest, RevokedRequestShowsRevokedWhereverItIsRead) {
    request("N00000001", db::Value());
    // The blanks around the number are trimmed before the lookup; without that neither table would
    // match.
    connection().execute("STATION..sp_Nurse_Revoke_Request ' N00000001 ','N0102'");
    // Status, user and time must agree in both tables, since different screens read different
    // ones.
    for (const char* table : {"STATION..tbNurseLogBook", "STATION..tbNurseCommunicationFile"}) {
        EXPECT_EQ(hospital.value(table, "RecordStatus").toString(), "R") << table;
        EXPECT_EQ(hospital.value(table, "RevokeBy").toString(), "N0102") << table;
        EXPECT_EQ(hospital.value(table, "RevokeDate").toDateTime(), kServerNow) << table;
    }
    db::Recordset check = connection().execute("STATION..sp_Nurse_Check_Request 'N00000001'");
    EXPECT_EQ(check["RecordStatus"].toString(), "R");
    // The exam check returns a row only while the request is pending, so eof here means the exam
    // can be asked for again.
    EXPECT_TRUE(connection().execute("STATION..Nurse_CheckExamStatus 'A0001','X001','XR'").eof())
        << "no longer pending for the exam checks";
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0)
        << "an uncharged request has no charge to reverse";
}

// A request charged to the account at the send is taken off it on the same slip.
TEST_F(RequestStatusProcedureTest, RevokeReversesTheDirectChargeOnItsSlip) {
    // The reference equals the Refnum of the charge below, which ties the request to its slip.
    request("N00000001", db::Value(), "XR00000001");
    hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "XR00000001"},
                                                 {"IDNum", "A0001"},
                                                 {"RevenueID", "XR"},
                                                 {"ItemID", "X001"},
                                                 {"Quantity", 2},
                                                 {"Amount", 900}});
    connection().execute("STATION..sp_Nurse_Revoke_Request 'N00000001','N0102'");
    // The charge is not deleted: a second row with the opposite sign joins it on the slip. 900 and
    // -900 add up to zero, as do the quantities 2 and -2.
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)").toDecimal(), db::Decimal());
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Quantity)").toDecimal(), db::Decimal());
    // The negative row carries the user who revoked.
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "UserID", "Amount < 0").toString(), "N0102");
}

// Processed or revoked since the nurse looked, a charge's cancellation, or
// never sent: left as it is.
TEST_F(RequestStatusProcedureTest, OnlyAPendingRequestIsRevoked) {
    // N1 and N4 both carry a reference, so a status check that let them through would show as a
    // reversal in the bill. N9 is never inserted.
    request("N1", db::Value("X"), "XR00000001");
    request("N2", db::Value("R"));
    request("N3", db::Value("P"));
    request("N4", db::Value("C"), "SU00000004");
    for (const char* number : {"N1", "N2", "N4", "N9"}) EXPECT_EQ(revokeError(number), "") << number;
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RevokeBy IS NOT NULL"), 0);
    // The one R is N2's own from the setup. RevokeBy, null throughout the log book, shows that N2
    // was not stamped a second time either.
    EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile", "RecordStatus = 'R'"), 1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0)
        << "a processed exam stays charged, a cancelled charge is not reversed twice";
    EXPECT_EQ(revokeError("N3"), "");
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "RecordStatus", "RequestNum = 'N3'").toString(), "R")
        << "any status but processed or revoked is pending";
}

// A failure at the call or at any statement inside the procedure leaves none
// of its writes behind; the next try revokes once.
TEST_F(RequestStatusProcedureTest, RevokeFailingAtAnyOfItsStatementsWritesNothing) {
    // The reference makes the procedure reach its last statement, the reversal; a request without
    // one would stop short and the fifth failure would not come.
    request("N00000001", db::Value(), "XR00000001");
    // The call, its read, the two updates and the reversal.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Makes the k-th statement from here on fail. Since each failed try leaves the tables as
        // they were, every round starts from the same pending request. A statement added to the
        // procedure needs a higher bound on the loop, or its failure goes untested.
        connection().failStatement(k, db::Error(QStringLiteral("Disk full")));
        EXPECT_EQ(revokeError("N00000001"), "Disk full");
        // Looks for the old status rather than for the absence of R, so a half-made update of any
        // kind is caught.
        EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RecordStatus IS NULL"), 1);
        EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile", "RecordStatus IS NULL"), 1);
        EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
    }
    EXPECT_EQ(revokeError("N00000001"), "");
    // No charge was inserted in this test, so the single row is the reversal itself. Two would
    // mean that a failed try had left one behind.
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RecordStatus = 'R'"), 1);
}

// The list is read by column position as well as by name, so both the captions and their places
// are checked. Each stored status turns into a word: P reads Given, R reads REVOKED and null reads
// Pending.
TEST_F(RequestStatusProcedureTest, AssessmentsComeNewestFirstInTheirListPositions) {
    hospital.insert("STATION..tbNurseUsers",
                    {{"EmployeeID", "N0101"}, {"LastName", "CRUZ"}, {"FirstName", "ANA"}});
    const auto line = [&](const char* refnum, const char* when, const db::Value& status) {
        hospital.insert("BILLING..tbCashAssessment", {{"Refnum", refnum},
                                                      {"IDNum", "A0001"},
                                                      {"RevenueID", "LB"},
                                                      {"ItemID", "L001"},
                                                      {"Description", "COMPLETE BLOOD COUNT"},
                                                      {"Quantity", 1},
                                                      {"Amount", 350},
                                                      {"TransDate", when},
                                                      {"UserID", "N0101"},
                                                      {"RecordStatus", status}});
    };
    line("SU0001", "2026-12-11 08:00:00", db::Value("P"));
    line("SU0002", "2026-12-12 08:00:00", db::Value("R"));
    line("CA0003", "2026-12-12 09:00:00", db::Value());
    // Another patient's assessment, which must not be counted among the three.
    hospital.insert("BILLING..tbCashAssessment", {{"Refnum", "SU0004"}, {"IDNum", "A0002"}});

    db::Recordset all = connection().execute("STATION..sp_Nurse_Clinical_AssessmentStatus 'A0001'");
    ASSERT_EQ(all.recordCount(), 3);
    ASSERT_EQ(all.fieldCount(), 11);
    // Positions count from 0, so the assessment number is the sixth column and the status the
    // eleventh.
    const QStringList positions{all.fieldName(2), all.fieldName(4), all.fieldName(5), all.fieldName(8),
                                all.fieldName(10)};
    EXPECT_EQ(positions, QStringList({"DEPT", "AMOUNT", "ASSESSMENT #", "DATE/TIME", "STATUS"}));
    QStringList order;
    for (; !all.eof(); all.moveNext()) order << all[5].toString() + " " + all[10].toString();
    // Lines were inserted oldest first and come back reversed, by date and not by number: CA0003
    // at 09:00 precedes SU0002 at 08:00 on the same day.
    EXPECT_EQ(order, QStringList({"CA0003 Pending", "SU0002 REVOKED", "SU0001 Given"}));
    // The loop above ran to the end; without the rewind there is no current row to read. The name
    // is built from the user's record as initial and last name.
    all.moveFirst();
    EXPECT_EQ(all["ENTERED BY"].toString(), "A. CRUZ");

    // The optional second value keeps the numbers starting with SU, which drops CA0003.
    db::Recordset slips = connection().execute("STATION..sp_Nurse_Clinical_AssessmentStatus 'A0001','SU'");
    EXPECT_EQ(slips.recordCount(), 2);
}

}  // namespace
