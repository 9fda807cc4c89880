/*
 * Follows a nurse's exam request through the procedures that log it, copy it to the department,
 * price it and charge it. The log book call writes a row in the log book and one in the
 * communication file under the same request number, and charging later marks both with a slip
 * number and adds the billing lines. Tests build the log book call with one shared helper and then
 * read the tables back. The last test takes its SQL from the server document, so the document and
 * the embedded procedure are held to the same answer.
 */
#include "hospital/hospital_fixture.h"
#include "server_contract.h"

#include "platform/db/error.h"

#include <optional>

namespace {

// The quotes are part of the text, so it goes into the call as a complete argument.
const QString kStamp = QStringLiteral("'12/12/2026 09:30:00 AM'");

// The chart's 24 values for one x-ray; without the last one, the 23 the typed entries send.
QString logBookCall(const QString& item, bool withPortable) {
    // Both markers are filled in one arg call, so a percent sign in the item could not be taken
    // for the stamp's place. The literal holds 23 values, and the portable flag is added as the
    // 24th.
    return QStringLiteral(
               "STATION..Nurse_AppendNurseLogBook 'H0001','A0001','I','%1','',' 1',' ','',%2,'XR','D01',"
               "' ','N0101','R/O PNEUMONIA','CHEST PA','TLM','N','0','0','0','0',1,'REYES, ANA'")
               .arg(item, kStamp) +
           (withPortable ? QStringLiteral(",1") : QString());
}

}  // namespace

using OrderSendProcedureTest = HospitalTest;

TEST_F(OrderSendProcedureTest, LogBookTakesBothArgumentFormsAndLeavesTheRequestPending) {
    connection().execute(logBookCall("X001", true));
    connection().execute(logBookCall("X002", false));
    // The outer join keeps a log book row that has no department copy, so a missing copy shows as
    // an empty Sent and not as a missing row. Ordering by TransNum puts X001, sent first, ahead of
    // X002.
    db::Recordset rows = connection().execute(QStringLiteral(
        "SELECT L.RequestNum, L.Amount, L.Quantity, L.Portable, L.AMPickUp, L.RequestDate, C.ItemID AS Sent "
        "FROM STATION..tbNurseLogBook L LEFT OUTER JOIN STATION..tbNurseCommunicationFile C "
        "ON C.RequestNum = L.RequestNum ORDER BY L.TransNum"));
    ASSERT_EQ(rows.recordCount(), 2);
    // Numbering starts afresh in a new test database; the next test relies on this first number
    // too.
    EXPECT_EQ(rows["RequestNum"].toString(), "N00000001");
    // This test adds no row for X001 to the exam tables, so there is no rate to find.
    EXPECT_TRUE(rows["Amount"].isNull()) << "an unpriced exam is sent without an amount";
    EXPECT_EQ(rows["Quantity"].toDecimal(), db::Decimal(1));
    EXPECT_TRUE(rows["Portable"].toBool());
    EXPECT_TRUE(rows["AMPickUp"].toBool());
    EXPECT_EQ(rows["RequestDate"].toDateTime(), kServerNow);
    EXPECT_EQ(rows["Sent"].toString(), "X001") << "the department receives it";
    rows.moveNext();
    EXPECT_FALSE(rows["Portable"].toBool()) << "the 23-value form means no portable machine";
    // The check answers with a row while the request waits, so an answer that is not at its end
    // means pending.
    EXPECT_FALSE(connection().execute("STATION..Nurse_CheckExamStatus 'A0001','X001','XR'").eof())
        << "a request sent is pending";
}

// The log book and the department's copy are written together or not at all.
TEST_F(OrderSendProcedureTest, LogBookRowGoesWithItsCommunicationRowOrNotAtAll) {
    // Takes the number the next call will be given, so that writing the department's copy clashes
    // and the whole call has to fail.
    hospital.insert("STATION..tbNurseCommunicationFile", {{"RequestNum", "N00000001"}, {"ItemID", "OLD"}});
    EXPECT_THROW(connection().execute(logBookCall("X001", true)), db::Error);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 0);
    // Inside a caller's transaction the failed call may undo its own writes but must leave the
    // transaction open; otherwise the delete, the second try and the commit below would not work
    // as one.
    connection().BeginTrans();
    EXPECT_THROW(connection().execute(logBookCall("X001", true)), db::Error);
    // With the clashing row gone, the same call goes through in the transaction that is still
    // open.
    connection().execute(QStringLiteral("DELETE STATION..tbNurseCommunicationFile Where ItemID = 'OLD'"));
    connection().execute(logBookCall("X001", true));
    connection().CommitTrans();
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 1)
        << "the failed call left nothing in the transaction";
    // One row is left, the copy from the second try, since OLD was deleted in the same
    // transaction.
    EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile"), 1);
}

TEST_F(OrderSendProcedureTest, ChargingPutsTheDepartmentsPendingRequestsOnOneSlip) {
    connection().execute(logBookCall("X001", true));
    connection().execute(logBookCall("X002", true));
    // A row whose status is R is not pending. It shares the admission and the department with the
    // two requests above, so a slip that ignored the status would hold three lines and not two.
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "OLD"},
                                                {"IdNum", "A0001"},
                                                {"ItemID", "X003"},
                                                {"RevenueID", "XR"},
                                                {"RecordStatus", "R"}});
    connection().execute("STATION..sp_Nurse_Save_XRCharging 'A0001','N0101'");
    // The same slip number must reach the log book, the department's copies and the bill, with two
    // rows in each.
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "ReferenceNum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile", "ReferenceNum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurse_DepartmentCharging", "UserID = 'N0101'"), 2);
    // A second charging finds nothing left to charge. It must pass without an error, and the count
    // has no condition, so lines under a new slip number would show as well.
    connection().execute("STATION..sp_Nurse_Save_XRCharging 'A0001','N0101'");
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 2) << "a charged request is not charged twice";
    EXPECT_FALSE(connection().execute("STATION..Nurse_CheckExamStatus 'A0001','X001','XR'").eof())
        << "charged, the request still waits for the department";
}

// Class A pays RateA, B RateB and so on; the laboratory's, x-ray's and
// ultrasound's tables stop at E, the other departments' at H.
TEST_F(OrderSendProcedureTest, ExamPriceIsTheRateOfTheRoomsClass) {
    // The rates all differ, so an answer read from a neighbouring class's column cannot pass by
    // chance.
    hospital.insert("BUILD_FILE..tbCoXrayExam", {{"XrayexamID", "X001"},
                                                 {"RateA", 450},
                                                 {"RateB", 400},
                                                 {"RateC", 380},
                                                 {"RateD", 340},
                                                 {"RateE", 300}});
    hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", "L001"}, {"RateA", 350}, {"RateB", 300}});
    hospital.insert("BUILD_FILE..tbCoOtherExam", {{"RevenueID", "CT"},
                                                  {"ExamID", "C01"},
                                                  {"RateA", 5000},
                                                  {"RateB", 4500},
                                                  {"RateC", 4000},
                                                  {"RateG", 3000},
                                                  {"RateH", 6000}});
    // For an x-ray, class E pays 300 while F and H lie past the table's last rate and get no row.
    // An empty class gets none either, and AB is not cut down to A. The department matches in
    // small letters, as "lb" shows, and an unknown exam has no price.
    const struct {
        const char *dept, *roomClass, *exam;
        // Empty means that no row is expected, which differs from a price of 0.
        std::optional<int> amount;
    } cases[] = {{"XR", "A", "X001", 450}, {"XR", "B", "X001", 400}, {"XR", "C", "X001", 380},
                 {"XR", "D", "X001", 340}, {"XR", "E", "X001", 300}, {"XR", "F", "X001", {}},
                 {"XR", "H", "X001", {}},  {"XR", "", "X001", {}},   {"XR", "AB", "X001", {}},
                 {"LB", "B", "L001", 300}, {"lb", "A", "L001", 350}, {"CT", "A", "C01", 5000},
                 {"CT", "B", "C01", 4500}, {"CT", "G", "C01", 3000}, {"CT", "H", "C01", 6000},
                 {"CT", "I", "C01", {}},   {"XR", "B", "NONE", {}}};
    for (const auto& c : cases) {
        db::Recordset price = connection().execute(
            QStringLiteral("STATION..Nurse_GetExamAmount '%1','%2','%3'").arg(c.dept, c.roomClass, c.exam));
        // Tests whether an amount was given, not whether it is zero.
        if (!c.amount) {
            EXPECT_TRUE(price.eof()) << c.dept << c.roomClass;
            continue;
        }
        ASSERT_FALSE(price.eof()) << c.dept << c.roomClass;
        EXPECT_EQ(price["Amount"].toDecimal(), db::Decimal(*c.amount)) << c.dept << c.roomClass;
    }
}

// The request slip takes a save's lines by its nurse and her latest request
// time, which holds where the log book keeps the time and the nurse it is
// given. The check docs/SERVER.md gives IT for the hospital's procedure,
// run on the embedded one: what it finds is what the document says to find.
TEST_F(OrderSendProcedureTest, TheServerDocumentsCheckOfTheTimeAndNurseKeptHoldsHere) {
    // The SQL is cut out of the document itself, so a change to the text there changes what runs
    // here.
    const QString document = server_contract::readText(QStringLiteral("docs/SERVER.md"));
    const qsizetype section = document.indexOf(QLatin1String("### What the request slip assumes of"));
    ASSERT_GE(section, 0) << "docs/SERVER.md";
    // Each search starts at the previous find, so an earlier mention elsewhere in the document is
    // not picked up. A marker that is missing gives -1 and fails the order check below before any
    // SQL runs.
    const qsizetype call = document.indexOf(QLatin1String("EXEC STATION..Nurse_AppendNurseLogBook"), section);
    const qsizetype read = document.indexOf(QLatin1String("SELECT RequestBy, RequestDate"), call);
    const qsizetype rollback = document.indexOf(QLatin1String("ROLLBACK TRANSACTION;"), read);
    ASSERT_TRUE(call > 0 && read > call && rollback > read);
    // The pieces cut out start at EXEC and stop short of ROLLBACK TRANSACTION, so the test has to
    // open and undo the transaction itself.
    connection().BeginTrans();
    // The text from EXEC up to the SELECT is the call alone; the SELECT that reads the row back
    // runs separately, as its recordset is needed.
    connection().execute(document.mid(call, read - call).trimmed());
    db::Recordset kept = connection().execute(document.mid(read, rollback - read).trimmed());
    ASSERT_EQ(kept.recordCount(), 1);
    EXPECT_EQ(kept["RequestBy"].toString(), "CHECKNURSE");
    // A date this far back cannot come from the server's clock, so a procedure that stored its own
    // time would fail here.
    EXPECT_EQ(kept["RequestDate"].toDateTime(), QDateTime(QDate(2003, 1, 2), QTime(4, 5, 6)));
    connection().RollbackTrans();
    // The rollback must take the log book row with it, so that running the check leaves no trace.
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 0);
    // The finding has to be stated after the rollback, in exactly these words; the search gives -1
    // when it is not there.
    EXPECT_TRUE(document.indexOf(QLatin1String("`CHECKNURSE` and `2003-01-02 04:05:06.000`"), rollback) > 0)
        << "the document names what the check finds";
}
