#include "hospital/hospital_fixture.h"

#include "platform/db/error.h"

namespace {

const QString kStamp = QStringLiteral("'12/12/2026 09:30:00 AM'");

// The chart's 24 values for one x-ray; without the last one, the 23 the typed entries send.
QString logBookCall(const QString& item, bool withPortable) {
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
    db::Recordset rows = connection().execute(QStringLiteral(
        "SELECT L.RequestNum, L.Amount, L.Quantity, L.Portable, L.AMPickUp, L.RequestDate, C.ItemID AS Sent "
        "FROM STATION..tbNurseLogBook L LEFT OUTER JOIN STATION..tbNurseCommunicationFile C "
        "ON C.RequestNum = L.RequestNum ORDER BY L.TransNum"));
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows["RequestNum"].toString(), "N00000001");
    EXPECT_TRUE(rows["Amount"].isNull()) << "an unpriced exam is sent without an amount";
    EXPECT_EQ(rows["Quantity"].toDecimal(), db::Decimal(1));
    EXPECT_TRUE(rows["Portable"].toBool());
    EXPECT_TRUE(rows["AMPickUp"].toBool());
    EXPECT_EQ(rows["RequestDate"].toDateTime(), kServerNow);
    EXPECT_EQ(rows["Sent"].toString(), "X001") << "the department receives it";
    rows.moveNext();
    EXPECT_FALSE(rows["Portable"].toBool()) << "the 23-value form means no portable machine";
    EXPECT_FALSE(connection().execute("STATION..Nurse_CheckExamStatus 'A0001','X001','XR'").eof())
        << "a request sent is pending";
}

// The log book and the department's copy are written together or not at all.
TEST_F(OrderSendProcedureTest, LogBookRowGoesWithItsCommunicationRowOrNotAtAll) {
    hospital.insert("STATION..tbNurseCommunicationFile", {{"RequestNum", "N00000001"}, {"ItemID", "OLD"}});
    EXPECT_THROW(connection().execute(logBookCall("X001", true)), db::Error);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 0);
    connection().BeginTrans();
    EXPECT_THROW(connection().execute(logBookCall("X001", true)), db::Error);
    connection().execute(QStringLiteral("DELETE STATION..tbNurseCommunicationFile Where ItemID = 'OLD'"));
    connection().execute(logBookCall("X001", true));
    connection().CommitTrans();
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 1)
        << "the failed call left nothing in the transaction";
    EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile"), 1);
}

TEST_F(OrderSendProcedureTest, ChargingPutsTheDepartmentsPendingRequestsOnOneSlip) {
    connection().execute(logBookCall("X001", true));
    connection().execute(logBookCall("X002", true));
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "OLD"},
                                                {"IdNum", "A0001"},
                                                {"ItemID", "X003"},
                                                {"RevenueID", "XR"},
                                                {"RecordStatus", "R"}});
    connection().execute("STATION..sp_Nurse_Save_XRCharging 'A0001','N0101'");
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "ReferenceNum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile", "ReferenceNum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'XR00000001'"), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurse_DepartmentCharging", "UserID = 'N0101'"), 2);
    connection().execute("STATION..sp_Nurse_Save_XRCharging 'A0001','N0101'");
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 2) << "a charged request is not charged twice";
    EXPECT_FALSE(connection().execute("STATION..Nurse_CheckExamStatus 'A0001','X001','XR'").eof())
        << "charged, the request still waits for the department";
}

TEST_F(OrderSendProcedureTest, ExamPriceFollowsTheRoomClass) {
    hospital.insert("BUILD_FILE..tbCoXrayExam",
                    {{"XrayexamID", "X001"}, {"RateA", 450}, {"RateB", 400}, {"RateC", 380}});
    hospital.insert(
        "BUILD_FILE..tbCoOtherExam",
        {{"RevenueID", "CT"}, {"ExamID", "C01"}, {"RateA", 5000}, {"RateB", 4500}, {"RateC", 4000}});
    for (const auto& [dept, roomClass, exam, amount] : {std::tuple{"XR", "B", "X001", 450},
                                                        {"XR", "D", "X001", 400},
                                                        {"XR", "F", "X001", 380},
                                                        {"CT", "H", "C01", 5000}}) {
        db::Recordset price = connection().execute(
            QStringLiteral("STATION..Nurse_GetExamAmount '%1','%2','%3'").arg(dept, roomClass, exam));
        ASSERT_FALSE(price.eof());
        EXPECT_EQ(price["Amount"].toDecimal(), db::Decimal(amount)) << dept << roomClass;
    }
    EXPECT_TRUE(connection().execute("STATION..Nurse_GetExamAmount 'XR','B','NONE'").eof());
}
