// The revoke of a pending request from the chart's request-status tab: the
// right, the checks, the confirmation, the validation loop, one write in its
// own transaction, and the lists afterwards.
#include "after_commit_sweep.h"
#include "request_status_fixture.h"

#include "platform/db/error.h"

namespace {

class RevokeTest : public RequestStatusTest {
protected:
    void SetUp() override {
        RequestStatusTest::SetUp();
        chart_ = open("A0001", "H0001", frmFinal::kRequestStatus);
        pick(chart_, "N00000003");
        connection().clearStatementLog();
    }
    QStringList sentReads() { return connection().statementLog().filter("FROM STATION..tbNurseLogBook L"); }
    QStringList sentRevokes() { return connection().statementLog().filter("sp_Nurse_Revoke_Request"); }
    bool nothingRevoked() {
        return hospital.count("STATION..tbNurseLogBook", "RevokeBy IS NOT NULL") == 1 &&
               hospital.count("STATION..tbNurseCommunicationFile", "RecordStatus = 'R'") == 1 &&
               !connection().inTransaction();
    }

    static inline const ui::Script::Entry kConfirm{"Are you sure you want to Cancel this request?",
                                                   ui::vbYesNo + ui::vbQuestion, "", ui::vbYes};
    static ui::Script::Entry tryAgain(int answer) {
        return {"Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?",
                ui::vbYesNo + ui::vbInformation, "Message", answer};
    }

    frmFinal* chart_ = nullptr;
};

TEST_F(RevokeTest, ValidatedRevokeIsOneCallUnderTheValidatedUserAndMovesTheRequestToCancelled) {
    ui::Script boxes{kConfirm, validation("N0102")};
    chart_->mshflexProcessed_DblClick(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(sentRevokes(), QStringList({"STATION..sp_Nurse_Revoke_Request 'N00000003','N0102'"}));
    EXPECT_EQ(statusOf("N00000003"), "R");
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "RevokeBy", "RequestNum = 'N00000003'").toString(),
              "N0102");
    EXPECT_EQ(hospital.value("STATION..tbNurseCommunicationFile", "RecordStatus", "RequestNum = 'N00000003'")
                  .toString(),
              "R");
    EXPECT_EQ(ServerDate, kServerNow) << "the clock read before the write";
    EXPECT_EQ(sentReads().size(), 3) << "the lists read again";
    EXPECT_EQ(column(chart_->mshflexProcessed[1], 12), QStringList({"N00000004"}));
    EXPECT_EQ(column(chart_->mshflexProcessed[2], 1), QStringList({"CHEST PA", "PELVIS AP"}));
    EXPECT_FALSE(connection().inTransaction());
}

// The directly charged ultrasound comes off the account with the revoke.
TEST_F(RevokeTest, RevokingAChargedRequestTakesItsChargeOffTheAccount) {
    pick(chart_, "N00000004");
    ui::Script boxes{kConfirm, validation("N0101")};
    chart_->mshflexProcessed_DblClick(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)", "Refnum = 'US00000004'").toDecimal(),
              db::Decimal());
}

struct Refusal {
    const char* name;
    const char* rights;
    const char* change;  // what happened to the request since it was listed
    std::vector<ui::Script::Entry> boxes;
    bool refreshed;
};

// Each path that writes nothing: what the nurse is shown, and whether the
// lists are read again afterwards.
TEST_F(RevokeTest, EveryPathThatWritesNothing) {
    const std::vector<Refusal> cases{
        {"without right 2",
         "|1|10",
         "",
         {{"Sorry you don't have access right to Cancel Requested Exams.", ui::vbInformation, "Message"}},
         false},
        {"another station's request",
         "|1|2|10",
         "StationID = 'SIC'",
         {{"You can't revoked item(s)/exam(s) requested from station: SIC", ui::vbInformation, "Message"}},
         true},
        {"processed since it was listed",
         "|1|2|10",
         "RecordStatus = 'X', ProcessBy = 'XR01', ProcessDate = '2026-12-12 09:10:00'",
         {{"Item(s)/exam(s) requested has been processed By: XR01 at 12/12/2026 09:10:00 AM",
           ui::vbInformation, "Message"}},
         true},
        {"revoked since it was listed",
         "|1|2|10",
         "RecordStatus = 'R', RevokeBy = 'N0203', RevokeDate = '2026-12-12 09:12:00'",
         {{"Item(s)/exam(s) requested has been revoked By: N0203 at 12/12/2026 09:12:00 AM",
           ui::vbInformation, "Message"}},
         true},
        {"not confirmed",
         "|1|2|10",
         "",
         {{"Are you sure you want to Cancel this request?", ui::vbYesNo + ui::vbQuestion, "", ui::vbNo}},
         true},
        {"validation given up twice",
         "|1|2|10",
         "",
         {kConfirm, validation(""), tryAgain(ui::vbYes), validation(""), tryAgain(ui::vbNo)},
         true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        grantRights(QLatin1String(c.rights));
        if (*c.change)
            connection().execute(
                QStringLiteral("UPDATE STATION..tbNurseLogBook SET %1 WHERE RequestNum = 'N00000003'")
                    .arg(c.change));
        const QString before = statusOf("N00000003");
        connection().clearStatementLog();
        ui::Script boxes;
        for (const ui::Script::Entry& box : c.boxes) boxes.expect(box);
        chart_->mshflexProcessed_DblClick(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(sentRevokes().isEmpty());
        EXPECT_EQ(statusOf("N00000003"), before);
        EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile", "RecordStatus = 'R'"), 1);
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_EQ(sentReads().size(), c.refreshed ? 3 : 0);
        connection().execute(
            "UPDATE STATION..tbNurseLogBook SET StationID = 'TLM', RecordStatus = NULL, "
            "RevokeBy = NULL WHERE RequestNum = 'N00000003'");
        chart_->Get_CanPenProc();
        pick(chart_, "N00000003");
    }
}

// The revoked request's line is gone and no other request is made current in
// its place: a double-click then revokes nothing (the lists are read again),
// until the nurse moves onto a listed request, which it then revokes.
TEST_F(RevokeTest, AfterARevokeADoubleClickRevokesOnlyTheRequestTheNurseMovesOnto) {
    const auto revoke = [this] {
        ui::Script boxes{kConfirm, validation("N0102")};
        chart_->mshflexProcessed_DblClick(1);
        EXPECT_TRUE(boxes.allShown());
    };
    revoke();
    EXPECT_EQ(statusOf("N00000003"), "R");
    EXPECT_EQ(chart_->mshflexProcessed[1]->Row(), 0);
    connection().clearStatementLog();
    {
        ui::Script none;
        chart_->mshflexProcessed_DblClick(1);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_TRUE(sentRevokes().isEmpty());
    EXPECT_EQ(sentReads().size(), 3) << "the lists read again";
    EXPECT_EQ(statusOf("N00000004"), "");

    chart_->mshflexProcessed[1]->setRow(1);
    revoke();
    EXPECT_EQ(statusOf("N00000004"), "R");
}

// On the processed, cancelled and vital-signs lists a double-click with the
// right only reads the lists again.
TEST_F(RevokeTest, ADoubleClickOnAnotherListOnlyRefreshes) {
    for (int index : {0, 2, 3}) {
        SCOPED_TRACE(index);
        connection().clearStatementLog();
        ui::Script boxes;
        Q_EMIT chart_->mshflexProcessed[index]->DblClick();  // as the grid sends it
        EXPECT_TRUE(sentRevokes().isEmpty());
        EXPECT_EQ(sentReads().size(), 3);
    }
}

// Revoked, then the lists cannot be read again: the nurse is told the request
// was canceled, never that canceling failed.
TEST_F(RevokeTest, ListsThatFailAfterTheRevokeSayTheRequestWasCanceled) {
    pick(chart_, "N00000004");
    // The clock and the call with its four statements; then the lists.
    constexpr int kFirstRead = 7;
    ui::Script boxes{
        kConfirm,
        validation(
            "N0102",
            [this] { connection().failStatement(kFirstRead, db::Error(QStringLiteral("Disk full"))); }),
        {"The request was canceled but the lists could not be read again: Disk full", ui::vbInformation,
         "Notification"}};
    chart_->mshflexProcessed_DblClick(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(statusOf("N00000004"), "R");
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 2);
    EXPECT_FALSE(connection().inTransaction());
}

// Every statement after the revoke's commit failing in turn, or meeting
// another station's lock: told as canceled, each request revoked once.
TEST_F(RevokeTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsCanceled) {
    int sent = 0;
    SweepAfterCommit(connection(),
                     {"request revoke",
                      [this, &sent] {
                          // A pending request of its own to revoke each time.
                          const QByteArray number =
                              QStringLiteral("N000001%1").arg(++sent, 2, 10, QLatin1Char('0')).toLatin1();
                          request(number.constData(), "A0001", "X001", "XR", "CHEST PA",
                                  "2026-12-12 09:00:00", "");
                          chart_->Get_CanPenProc();
                          pick(chart_, QString::fromLatin1(number));
                      },
                      [this] { chart_->mshflexProcessed_DblClick(1); },
                      [this] { return hospital.count("STATION..tbNurseLogBook", "RecordStatus = 'R'"); },
                      {kConfirm, validation("N0102")},
                      QStringLiteral("The request was canceled")});
}

TEST_F(RevokeTest, GivenUpOnceThenValidatedRevokesOnce) {
    ui::Script boxes{kConfirm, validation(""), tryAgain(ui::vbYes), validation("N0102")};
    chart_->mshflexProcessed_DblClick(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(sentRevokes().size(), 1);
    EXPECT_EQ(statusOf("N00000003"), "R");
}

// A failure at the clock, at the call or at any statement inside it: the
// nurse is told, nothing is left behind, the lists stay as they were; a retry
// revokes once.
TEST_F(RevokeTest, AFailureAtAnyStatementLeavesNothingAndARetryRevokesOnce) {
    pick(chart_, "N00000004");  // charged directly: its revoke also reverses the charge
    // The clock, the call, and inside it the read, two updates and the reversal.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        connection().clearStatementLog();
        ui::Script boxes{
            kConfirm,
            validation("N0102",
                       [this, k] { connection().failStatement(k, db::Error(QStringLiteral("Disk full"))); }),
            {"Error While Canceling Request  Disk full", ui::vbOKOnly}};
        chart_->mshflexProcessed_DblClick(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(nothingRevoked());
        EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
        EXPECT_TRUE(sentReads().isEmpty()) << "the lists are not read after an error";
        EXPECT_EQ(column(chart_->mshflexProcessed[1], 12), QStringList({"N00000004", "N00000003"}));
    }
    connection().clearStatementLog();
    ui::Script boxes{kConfirm, validation("N0102")};
    chart_->mshflexProcessed_DblClick(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(sentRevokes().size(), 1);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RecordStatus = 'R'"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 2);
}

}  // namespace
