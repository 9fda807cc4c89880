// The cancel of a posted charge from the list of frmCharge: what it refuses,
// what it asks, and the reversal it posts, whole or not at all.
#include "charge_fixture.h"
#include "held_length.h"
#include "statement_count.h"

#include "charges/charge_cancel_queries.h"
#include "platform/db/error.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/parameters.h"

#include <QPushButton>

namespace {

const char* const kNotCancelled =
    "Selected charge(s) will not be cancelled! \r\nAre you sure you want to Cancel this Charge(s)?";

}  // namespace

class ChargeCancelTest : public ChargeTest {
protected:
    enum ListRow { kService = 1, kStock = 2 };

    void SetUp() override {
        ChargeTest::SetUp();
        // The signed-in nurse may post; only N0200 may cancel.
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", "|3"}});
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0200"}, {"EmployeeRights", "|3|22"}});
        typeLine("NU", "NU01", "2");
        typeLine("PH", "1001", "3");
        ui::Script boxes{confirmation(), validatedAs("N0101")};
        window->Command1_Click(0);
        connection().clearStatementLog();
    }

    void TearDown() override {
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        clsParameters::instance().LoadParameters();
        ChargeTest::TearDown();
    }
    void setParameter(const char* field, const char* value) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }

    void choose(int row) {
        window->mshflexList->setRow(row);
        window->mshflexList_Click();
    }

    static ui::Script::Entry cancelQuestion(int answer = ui::vbYes) {
        return {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", answer};
    }
    // The validation of a cancel, which asks for the reason.
    static ui::Script::Entry cancelValidatedAs(const QString& user, const QString& reason = "WRONG PATIENT") {
        return ui::Script::dialog("frmTransaction_UserValidation", [user, reason](QDialog& dialog) {
            auto& validation = static_cast<frmTransaction_UserValidation&>(dialog);
            EXPECT_EQ(validation.PostOrCancel(), 1);
            EXPECT_EQ(HeldLength(validation.txtRemarks), 500);  // the reason's column
            ValidatedUserID = user;
            ValidationRemarks = reason;
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry supervisor(const QString& id) {
        return ui::Script::dialog("frmSupervisorAccessCode", [id](QDialog&) {
            SupervisorID = id;
            ValidationRemarks = id.isEmpty() ? QString() : QStringLiteral("Allowed ");
            return int(QDialog::Accepted);
        });
    }
    void supervisorRequired(bool required) {
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"IsAllowSupervisorCodeForCancellationOfCharges", required}});
    }

    qint64 billRows() { return hospital.count("BILLING..tbBillDailyBill"); }
    QString left(const QString& item) {
        return hospital
            .value("BILLING..tbBillDailyBill", "sum(Amount)", "Refnum = 'C500B' AND ItemID = '" + item + "'")
            .toString();
    }
    QString onHand() { return hospital.value("INVENTORY..tbInvOnHand", "OnHand").toString(); }
};

TEST_F(ChargeCancelTest, AServiceIsTakenBackOnceAndListedNegative) {
    choose(kService);
    {
        ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "PATIENT'S REQUEST")};
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
    }
    const QStringList& log = connection().statementLog();
    EXPECT_TRUE(log.contains("STATION..sp_VerifyRUV_Charges 'A0001','NU01','C500B','NU'"));
    EXPECT_TRUE(
        log.contains("STATION..Nurse_UpdateCharging 'H0001','A0001','NU01','300','2','12/12/2026 09:30:00 "
                     "AM','NU','N0200','I','C','301','C500B','','','PATIENT''S REQUEST'"))
        << log.join('\n').toStdString();
    EXPECT_FALSE(log.join('\n').contains("sp_Nurse_AppendStockCard"));
    EXPECT_EQ(left("NU01").toDouble(), 0.0);
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RecordStatus = 'C' AND Quantity = -2"), 1);
    // The list is read again: the reversal shows as a negative line of the same slip.
    ASSERT_EQ(window->mshflexList->Rows(), 4);
    EXPECT_TRUE(window->mshflexList->TextMatrix(3, 4).startsWith('-'));
    EXPECT_EQ(window->mshflexList->TextMatrix(3, 6), "C500B");
    // The date and the columns past it carry no caption of their own.
    EXPECT_EQ(window->mshflexList->TextMatrix(0, 6), "ChargeSlip #");
    for (int col = 7; col < window->mshflexList->Cols(); ++col)
        EXPECT_EQ(window->mshflexList->TextMatrix(0, col), "");

    // Nothing is left of it: a second cancel, from either line, is refused.
    for (int row : {int(kService), 3}) {
        choose(row);
        ui::Script boxes{
            {"Can't Cancel this Charges. The Total Amount is already Zero.", ui::vbCritical, "Message"}};
        window->cmdOption_Click(1);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(left("NU01").toDouble(), 0.0);
}

TEST_F(ChargeCancelTest, AStockLineGoesBackToItsStockCardWithAnAdjustment) {
    choose(kStock);
    ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "EXPIRED")};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    const QStringList& log = connection().statementLog();
    EXPECT_TRUE(
        log.contains("INVENTORY..sp_Nurse_AppendStockCard 'H0001','A0001','1001','12/12/2026 09:30:00 "
                     "AM','C500B',-3,0,-15,'N0200','','','PH1','','301',1,'PH','PH',NULL,'D',NULL,NULL,'I',"
                     "NULL,NULL,NULL,0"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(
        log.contains("Station..sp_Nurse_Append_tbBillAdjustInfo 'A0001','PH','1001',-15,'',-3,'C500B',"
                     "'EXPIRED'"));
    EXPECT_FALSE(log.join('\n').contains("Nurse_UpdateCharging"));
    EXPECT_EQ(onHand().toDouble(), 10.0);
    EXPECT_EQ(hospital.value("INVENTORY..tbInvStockCard", "sum(Quantity)", "Refnum = 'C500B'")
                  .toString()
                  .toDouble(),
              0.0);
    EXPECT_EQ(left("1001").toDouble(), 0.0);
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo", "Amount = -15 AND Remarks = 'EXPIRED'"), 1);
    // The slip's number stays used: the counter never hands it out again.
    EXPECT_TRUE(Check_RefNumUsed("C500B"));
    EXPECT_FALSE(window->cmdOption[0]->isEnabled());
}

// The location the medicine was charged from keeps no count of it any more:
// the cancel goes through all the same, its stock card line at the location
// and the bill's line, and the count stays the hospital inventory's.
TEST_F(ChargeCancelTest, AStockLineIsCancelledWhereItsLocationKeepsNoCount) {
    connection().execute("DELETE FROM INVENTORY..tbInvOnHand");
    choose(kStock);
    ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "EXPIRED")};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard",
                             "Refnum = 'C500B' AND LocationID = 'PH1' AND Quantity = -3 AND Amount = -15"),
              1);
    EXPECT_EQ(left("1001").toDouble(), 0.0);
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo", "Amount = -15 AND Remarks = 'EXPIRED'"), 1);
    EXPECT_EQ(hospital.count("INVENTORY..tbInvOnHand"), 0);
}

TEST_F(ChargeCancelTest, EveryRefusalWritesNothing) {
    const QString refusedRight = "Sorry you don't have access right to Cancel Charge(s).";
    struct Case {
        const char* name;
        bool supervisorRequired;
        std::vector<ui::Script::Entry> boxes;
    };
    const Case cases[] = {
        {"No to the question", false, {cancelQuestion(ui::vbNo)}},
        {"validation given up twice",
         false,
         {cancelQuestion(),
          cancelValidatedAs(""),
          {kNotCancelled, ui::vbInformation + ui::vbYesNo, "Message", ui::vbYes},
          cancelValidatedAs(""),
          {kNotCancelled, ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo}}},
        // The right is the validated user's: the signed-in nurse's own does not count.
        {"validated user without the right",
         false,
         {cancelQuestion(), cancelValidatedAs("N0101"), {refusedRight, ui::vbInformation, "Message"}}},
        {"no supervisor",
         true,
         {cancelQuestion(),
          cancelValidatedAs("N0200"),
          supervisor(""),
          {kNotCancelled, ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo}}},
    };
    const qint64 before = billRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        supervisorRequired(c.supervisorRequired);
        choose(kStock);
        ui::Script boxes;
        for (const auto& entry : c.boxes) boxes.expect(entry);
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(billRows(), before);
        EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), 0);
        EXPECT_EQ(onHand().toDouble(), 7.0);
        EXPECT_FALSE(window->cmdOption[0]->isEnabled());
        EXPECT_TRUE(window->cmdOption[1]->isEnabled());
    }
}

// Cancelling the tank line closes its open tank, by the validated user; an
// oxygen line of another item, or with tanks not kept, closes nothing.
TEST_F(ChargeCancelTest, TheTankLineClosesItsTankWhenCancelled) {
    struct Case {
        const char* item;
        const char* tanksKept;
        int closed;
    };
    const Case cases[] = {{"OX02", "1", 1}, {"OX09", "1", 0}, {"OX02", "0", 0}};
    int slip = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SCOPED_TRACE(c.tanksKept);
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        setParameter("TOLMAllowOpenCloseTank", c.tanksKept);
        setParameter("TOLMOXTankItemCode", "OX02");
        const QString refnum = QStringLiteral("C%1B").arg(++slip);
        hospital.insert("STATION..tbOpenCloseTank",
                        {{"IDNum", "A0001"}, {"ItemID", c.item}, {"RefNum", refnum}, {"Status", 1}});
        hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", refnum},
                                                     {"IDNum", "A0001"},
                                                     {"RevenueID", "OX"},
                                                     {"ItemID", c.item},
                                                     {"Description", "OXYGEN"},
                                                     {"Quantity", 1},
                                                     {"Amount", 120},
                                                     {"StationID", "TLM"}});
        window->Load_EntryList();
        choose(window->mshflexList->Rows() - 1);
        ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200")};
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)", "Refnum = '" + refnum + "'")
                      .toString()
                      .toDouble(),
                  0.0);
        EXPECT_EQ(hospital.count("STATION..tbOpenCloseTank",
                                 "RefNum = '" + refnum +
                                     "' AND Status = 0 AND CloseBy = 'N0200' AND ClosingTime IS NOT NULL"),
                  c.closed);
    }
}

// The supervisor who approved goes into the statements, with "Allowed" for the
// reason; without the setting nobody is asked and the typed reason goes.
TEST_F(ChargeCancelTest, TheSupervisorAndTheReasonGoWithTheReversal) {
    struct Case {
        bool required;
        const char* tail;
    };
    const Case cases[] = {{false, "'','WRONG ITEM'"}, {true, "'S01','Allowed'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.required);
        supervisorRequired(c.required);
        choose(kService);
        ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "WRONG ITEM")};
        if (c.required) boxes.expect(supervisor("S01"));
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
        const QString call = connection().statementLog().filter("Nurse_UpdateCharging").value(0);
        EXPECT_TRUE(call.endsWith(QLatin1String(c.tail))) << call.toStdString();
        // Put the charge back for the next case.
        connection().execute("DELETE FROM BILLING..tbBillDailyBill WHERE Quantity < 0");
        connection().clearStatementLog();
    }
}

// Unread, the supervisor's setting would let the cancel through without asking
// for the code: the cancel stops with the standard error and writes nothing.
TEST_F(ChargeCancelTest, SettingsThatCannotBeReadStopTheCancelUnwritten) {
    supervisorRequired(true);
    const qint64 before = billRows();
    for (int k :
         {2, 3, 4}) {  // after the right: the hospital's settings, the nursing settings, the parameters
        SCOPED_TRACE(k);
        choose(kService);
        ui::Script boxes{
            cancelQuestion(),
            ui::Script::dialog("frmTransaction_UserValidation",
                               [this, k](QDialog&) {
                                   ValidatedUserID = "N0200";
                                   connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
                                   return int(QDialog::Accepted);
                               }),
            {"Disk is full.\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(billRows(), before);
        EXPECT_FALSE(connection().inTransaction());
    }
}

// Cancelled, then the list cannot be read again: the nurse is told the charge
// was canceled, and it was taken back once.
TEST_F(ChargeCancelTest, AListThatFailsAfterTheCancelSaysTheChargeWasCanceled) {
    const auto validated = [this](int failAt) {
        return ui::Script::dialog("frmTransaction_UserValidation", [this, failAt](QDialog&) {
            ValidatedUserID = "N0200";
            if (failAt > 0) connection().failStatement(failAt, db::Error(QStringLiteral("Disk is full.")));
            return int(QDialog::Accepted);
        });
    };
    // The statements of a whole cancel (the second: the first reads what later ones know)
    // and of the list read after it; the charge is put back after each.
    const qint64 before = billRows();
    int whole = 0;
    for (int probe = 0; probe < 2; ++probe) {
        choose(kService);
        ui::Script boxes{cancelQuestion(), validated(0)};
        whole = StatementsOf(connection(), [this] { window->mshflexList_DblClick(); });
        connection().execute("DELETE FROM BILLING..tbBillDailyBill WHERE Quantity < 0");
        window->Load_EntryList();
    }
    const int list = StatementsOf(connection(), [this] { window->Load_EntryList(); });

    choose(kService);
    connection().failStatement(whole - list + 1, db::Error(QStringLiteral("Disk is full.")));
    ui::Script boxes{cancelQuestion(),
                     validated(0),
                     {"The charge was canceled but the list could not be read again: Disk is full.",
                      ui::vbInformation, "Notification"}};
    window->mshflexList_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(billRows(), before + 1);
    EXPECT_EQ(left("NU01").toDouble(), 0.0);
}

// Each statement of the cancel after the nurse's answers failing in turn:
// nothing of the reversal stays, the nurse is told, and cancelling again
// takes the line back once.
TEST_F(ChargeCancelTest, ACancelFailingAtAnyStatementLeavesNothingAndARetryCancelsOnce) {
    struct Case {
        int row;
        int statements;  // the right, the settings, the look-ups, then the check and the reversal
    };
    for (const Case& c : {Case{kStock, 14}, Case{kService, 10}}) {
        SCOPED_TRACE(c.row);
        const qint64 before = billRows();
        const qint64 adjustments = hospital.count("BILLING..tbBillAdjustInfo");
        const qint64 stockCard = hospital.count("INVENTORY..tbInvStockCard");
        for (int k = 1; k <= c.statements + 1; ++k) {
            // The station parameters read when their query fails keep their defaults.
            if (k == 4) continue;
            SCOPED_TRACE(k);
            const bool fails = k <= c.statements;
            choose(c.row);
            ui::Script boxes{cancelQuestion(),
                             ui::Script::dialog("frmTransaction_UserValidation", [this, k, fails](QDialog&) {
                                 ValidatedUserID = "N0200";
                                 if (fails)
                                     connection().failStatement(k,
                                                                db::Error(QStringLiteral("Disk is full.")));
                                 return int(QDialog::Accepted);
                             })};
            if (fails)
                boxes.expect({"Disk is full.\n\nPlease notify your IT department.", ui::vbInformation,
                              "Notification"});
            connection().clearStatementLog();
            window->mshflexList_DblClick();
            EXPECT_TRUE(boxes.allShown());
            if (!fails) break;
            EXPECT_EQ(billRows(), before);
            EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), adjustments);
            EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RecordStatus = 'C'"), 0);
            EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard"), stockCard);
        }
        EXPECT_EQ(billRows(), before + 1);
    }
    EXPECT_EQ(left("NU01").toDouble(), 0.0);
    EXPECT_EQ(left("1001").toDouble(), 0.0);
    EXPECT_EQ(onHand().toDouble(), 10.0);
}

// The reversal of each kind of line, over plain values.
TEST(ChargeCancelQueriesTest, TheReversalOfEachKindOfLine) {
    charges::CancelContext context;
    context.hospNum = "H0001";
    context.idNum = "A0001";
    context.userID = "N0200";
    context.source = "CS";
    charges::PostedCharge stock{"CS", "2001", "1", "20", "C7B", "CS1", ""};
    charges::PostedCharge oxygen{"OX", "OX01", "1", "500", "C8B", "", ""};
    EXPECT_EQ(charges::ChargeCancelQueries::reversal(context, stock).size(), 2);
    EXPECT_EQ(charges::ChargeCancelQueries::reversal(context, oxygen).size(), 1);
    context.closesTank = true;
    const QStringList tank = charges::ChargeCancelQueries::reversal(context, oxygen);
    ASSERT_EQ(tank.size(), 2);
    EXPECT_EQ(tank[1],
              "Update Station..tbOpenClosetank Set Status = '0', ClosingTime = getdate(), closeby = 'N0200' "
              "Where IDNum = 'A0001' And  Refnum = 'C8B' and Status = 1");
    // A stock line never closes a tank.
    EXPECT_EQ(charges::ChargeCancelQueries::reversal(context, stock).size(), 2);

    const struct {
        std::optional<db::Decimal> amount;
        bool left;
    } verified[] = {{std::nullopt, true},
                    {db::Decimal(), false},
                    {db::Decimal(-5), false},
                    {db::Decimal::fromUnits(100), true}};
    for (const auto& v : verified) EXPECT_EQ(charges::SomethingLeftToCancel(v.amount), v.left);
    EXPECT_EQ(charges::StockCardSource("C"), "CS");
    EXPECT_EQ(charges::StockCardSource("P"), "PH");
    EXPECT_EQ(charges::StockCardSource(""), "PH");
}
