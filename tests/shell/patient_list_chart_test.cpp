// Opening the chart from the list: the double-click with its room-transfer
// confirmation, the three links, and a chart that stays open beside the list.
#include "patient_list_fixture.h"

#include "chart/frm_final.h"
#include "chart/frm_message.h"
#include "held_elsewhere.h"
#include "other_station.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "shell/patient_list/patient_list_rows.h"
#include "shell/patient_list/room_transfer_confirmation.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace patient_list;

namespace {

const QString kTransferQuestion = QStringLiteral(
    "Record(s) indicate that this Patient was transfered from Room:201 To:301\n\r"
    "Please confirm first the transfer before doing any transactions.\n\r"
    "Do you want to confirm the Room Transfer?");
const QString kConfirmCall =
    QStringLiteral("STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N0102','201','301',1,1");
const QString kRevokeCall =
    QStringLiteral("STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N0102','201','301',1,2");

ui::Script::Entry validation(const QString& user) {
    return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
        ValidatedUserID = user;
        return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
}

class ChartFromListTest : public PatientListTest {
protected:
    void SetUp() override {
        PatientListTest::SetUp();
        admit({"A1", "H1", "ALPHA"});
        admit({"A2", "H2", "BRAVO"});
        ReloadXRay = ReloadORSchedule = ReloadNeuro = false;
    }

    void pendingTransfer() {
        hospital.insert(
            "PATIENT_DATA..tbRoom_Transfer_Communication",
            {{"IDNum", "A1"}, {"HospNum", "H1"}, {"OriginalRoomID", "201"}, {"DestinationRoomID", "301"}});
    }

    // Click and double-click on a row, as the mouse gives them.
    void doubleClickRow(frmSearch& list, int row) {
        clickRow(list, row);
        list.mshflexList_DblClick();
    }

    static bool chartOpen() { return ui::isLoaded<frmFinal>(); }
    static frmFinal& chart() { return *ui::forms().get<frmFinal>(); }
    bool wasSent(const QString& call) { return sent().contains(call); }
};

TEST_F(ChartFromListTest, DoubleClickWithoutATransferOpensTheChartOnTheFirstTab) {
    frmSearch& list = openList();
    doubleClickRow(list, 2);
    ASSERT_TRUE(chartOpen());
    EXPECT_EQ(chart().txtPno->text(), "H2");
    EXPECT_EQ(chart().txtId->text(), "A2");
    EXPECT_EQ(chart().tabSSTab1->currentIndex(), int(frmFinal::kSendRequests));
    EXPECT_TRUE(ReloadXRay && ReloadORSchedule && ReloadNeuro && ReloadPulmonary);
    chart().Timer1_Timer();
    EXPECT_EQ(chart().txtPatient->text(), "BRAVO ,ANA CRUZ");
}

TEST_F(ChartFromListTest, EnterOnTheGridSelectsThenOpens) {
    frmSearch& list = openList();
    list.mshflexList->setRow(1);
    list.mshflexList_KeyPress(13);
    EXPECT_EQ(SelectedPatient.PatientFullName, "ALPHA ,ANA CRUZ");
    ASSERT_TRUE(chartOpen());
    EXPECT_EQ(chart().txtId->text(), "A1");
}

TEST_F(ChartFromListTest, DecliningBothQuestionsKeepsTheChartClosedAndRebuildsTheList) {
    pendingTransfer();
    frmSearch& list = openList();
    clickRow(list, 1);
    connection().clearStatementLog();
    ui::Script boxes{{kTransferQuestion, ui::vbCritical + ui::vbYesNo, "Message", ui::vbNo},
                     {"Do you want to revoke/cancel the Room Transfer request?", ui::vbCritical + ui::vbYesNo,
                      "Message", ui::vbNo}};
    list.mshflexList_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(chartOpen());
    EXPECT_TRUE(wasSent("STATION..sp_Get_NIRA_PatientList 'C','','',''"));
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication", "isnull(RecordStatus,'') = ''"),
              1);
}

TEST_F(ChartFromListTest, ConfirmedTransferIsAnsweredAndTheChartOpens) {
    pendingTransfer();
    frmSearch& list = openList();
    clickRow(list, 1);
    ui::Script boxes{{kTransferQuestion, ui::vbCritical + ui::vbYesNo, "Message", ui::vbYes},
                     validation("N0102"),
                     {"Are you sure you want to Confirm this transfer?", ui::vbQuestion + ui::vbYesNo,
                      "MESSAGE", ui::vbYes},
                     {"Room Transfer successfully confirmed.", ui::vbInformation, "Message", ui::vbOK}};
    list.mshflexList_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(wasSent(kConfirmCall));
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus").toString(), "C");
    ASSERT_TRUE(chartOpen());
    EXPECT_EQ(chart().txtId->text(), "A1");
}

TEST_F(ChartFromListTest, NoToAreYouSureSendsNothingAndKeepsTheChartClosed) {
    pendingTransfer();
    frmSearch& list = openList();
    clickRow(list, 1);
    ui::Script boxes{{kTransferQuestion, ui::vbCritical + ui::vbYesNo, "Message", ui::vbYes},
                     validation("N0102"),
                     {"Are you sure you want to Confirm this transfer?", ui::vbQuestion + ui::vbYesNo,
                      "MESSAGE", ui::vbNo}};
    list.mshflexList_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(wasSent(kConfirmCall));
    EXPECT_FALSE(chartOpen());
}

TEST_F(ChartFromListTest, RevokedTransferKeepsTheChartClosedOnceAndThenNoLongerAsks) {
    pendingTransfer();
    frmSearch& list = openList();
    clickRow(list, 1);
    {
        ui::Script boxes{{kTransferQuestion, ui::vbCritical + ui::vbYesNo, "Message", ui::vbNo},
                         {"Do you want to revoke/cancel the Room Transfer request?",
                          ui::vbCritical + ui::vbYesNo, "Message", ui::vbYes},
                         validation("N0102"),
                         {"Room Transfer successfully revoked.", ui::vbInformation, "Message", ui::vbOK}};
        list.mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(wasSent(kRevokeCall));
    EXPECT_FALSE(chartOpen());
    doubleClickRow(list, 1);
    EXPECT_TRUE(chartOpen());
}

TEST_F(ChartFromListTest, GivingUpTheValidationAsksAgainOnBothPaths) {
    const struct {
        bool confirm;
        QString retry;
    } paths[] = {
        {true, "Transaction will not be save. \r\nDo you want to save and confirm the room transfer?"},
        {false, "Transaction will not be saved. \r\nDo you want to save and confirm the room transfer?"},
    };
    pendingTransfer();
    frmSearch& list = openList();
    for (const auto& path : paths) {
        clickRow(list, 1);
        ui::Script boxes{{kTransferQuestion, ui::vbCritical + ui::vbYesNo, "Message",
                          path.confirm ? ui::vbYes : ui::vbNo}};
        if (!path.confirm)
            boxes.expect({"Do you want to revoke/cancel the Room Transfer request?",
                          ui::vbCritical + ui::vbYesNo, "Message", ui::vbYes});
        boxes.expect(validation(QString()));
        boxes.expect({path.retry, ui::vbInformation + ui::vbYesNo, "Message", ui::vbYes});
        boxes.expect(validation(QString()));
        boxes.expect({path.retry, ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo});
        connection().clearStatementLog();
        list.mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown()) << path.retry.toStdString();
        EXPECT_FALSE(sent().join("\n").contains("sp_Nurse_Update_NotificationForRoomTransfer"));
        EXPECT_FALSE(chartOpen());
    }
}

TEST_F(ChartFromListTest, TheAnswerQuotesEverythingButTheNumbers) {
    EXPECT_EQ(AnswerTransferCall(" H1 ", "A1", "N0102", "201 ", " 301", " 17 ", 1),
              "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N0102','201','301',17,1");
    EXPECT_EQ(
        AnswerTransferCall("H1", "A1", "N0102", "O'NEIL", "301", "x", 2),
        "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N0102','O''NEIL','301',NULL,2");
    EXPECT_EQ(PendingTransferQuery(" A1 "),
              "Select Isnull(RecordStatus,'') As Status,OriginalRoomID As OldRoomID,DestinationRoomID As "
              "NewRoomID,TransNum from Patient_data..tbRoom_Transfer_Communication Where IDNum ='A1' and "
              "Isnull(RecordStatus,'')=''");
}

TEST_F(ChartFromListTest, DoubleClickOnTheBlankSpaceBelowTheRowsOpensNothing) {
    frmSearch& list = openList();
    list.resize(900, 600);
    list.show();
    clickRow(list, 1);
    QWidget* area = list.mshflexList->viewport();
    const QRect lastRow = list.mshflexList->visualRect(list.mshflexList->grid().index(1, kHospNum));
    ASSERT_LT(lastRow.bottom() + 20, area->height());
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(lastRow.center().x(), lastRow.bottom() + 20));
    EXPECT_FALSE(chartOpen());
    QTest::mouseDClick(area, Qt::LeftButton, {}, lastRow.center());
    ASSERT_TRUE(chartOpen());
    EXPECT_EQ(chart().txtId->text(), "A2");
}

TEST_F(ChartFromListTest, WithNobodyFoundTheLinksOpenNoChart) {
    frmSearch& list = openList();
    clickRow(list, 1);
    for (int link = 0; link < 3; ++link) {
        list.txtSearch[0]->setText("NOBODY");
        list.Command1_Click();
        ASSERT_FALSE(list.mshflexList->isEnabled());
        list.lblProcedures_Click(link);
        EXPECT_FALSE(chartOpen()) << link;
    }
}

TEST_F(ChartFromListTest, LinksOpenTheirTabWithoutAskingAndRebuildTheList) {
    pendingTransfer();  // the links do not ask
    hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0102"}, {"EmployeeRights", "|10|16"}});
    const struct {
        int link, tab;
    } cases[] = {{0, frmFinal::kSendRequests}, {1, frmFinal::kResults}, {2, frmFinal::kClinicalSummary}};
    frmSearch& list = openList();
    list.show();  // the rebuilt list selects its first row only when on screen
    for (const auto& c : cases) {
        ReloadORSchedule = ReloadNeuro = false;
        clickRow(list, 2);
        list.lblProcedures_Click(c.link);
        ASSERT_TRUE(chartOpen());
        EXPECT_EQ(chart().tabSSTab1->currentIndex(), c.tab) << c.link;
        EXPECT_EQ(chart().txtId->text(), "A2");
        EXPECT_FALSE(ReloadORSchedule || ReloadNeuro);
        // The list is rebuilt: the selection follows row 1 while the chart shows the clicked patient.
        EXPECT_EQ(SelectedPatient.PatientIdNum, "A1");
        EXPECT_EQ(SelectedPatient.InfoRow, 1);
    }
}

TEST_F(ChartFromListTest, AnOpenChartLoadsEachAdmissionHandedOver) {
    frmSearch& list = openList();
    doubleClickRow(list, 1);
    chart().Timer1_Timer();
    EXPECT_EQ(chart().txtPatient->text(), "ALPHA ,ANA CRUZ");
    doubleClickRow(list, 2);
    chart().Timer1_Timer();
    EXPECT_EQ(chart().txtId->text(), "A2");
    EXPECT_EQ(chart().txtPatient->text(), "BRAVO ,ANA CRUZ");
}

TEST_F(ChartFromListTest, TheChartAnswersForItsOwnAdmissionAfterTheListMoves) {
    frmSearch& list = openList();
    doubleClickRow(list, 1);
    chart().Timer1_Timer();
    clickRow(list, 2);
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A2");
    EXPECT_EQ(SelectedPatient.PatientIdNum, "A2");
    ASSERT_TRUE(chart().PointPatientSearchAtChart());
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A1");
}

// Orders picked for one patient and not sent are never dropped without a
// word when the nurse opens another patient from the list: she is asked as on
// the way back to the list, and No to leaving keeps the chart, orders and all.
TEST_F(ChartFromListTest, OpeningAnotherPatientAsksAboutTheOrdersNotSent) {
    frmSearch& list = openList();
    doubleClickRow(list, 1);
    chart().Timer1_Timer();
    const auto pickOrder = [&] {
        chart().mshflexOrders->setRows(2);
        chart().mshflexOrders->setTextMatrix(1, 1, "LB");
        chart().mshflexOrders->setTextMatrix(1, 2, "L001");
    };
    const auto prompt = [](int button) {
        return ui::Script::dialog("frmMessage", [button](QDialog& d) {
            static_cast<frmMessage&>(d).cmdOption_Click(button);
            return int(QDialog::Rejected);
        });
    };
    pickOrder();
    {
        ui::Script boxes{prompt(1),
                         {"Do you want to exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbNo}};
        doubleClickRow(list, 2);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart().txtId->text(), "A1") << "the chart stays on its patient";
    EXPECT_EQ(chart().mshflexOrders->TextMatrix(1, 2), "L001") << "and keeps the orders";

    // YES sends them first, under the chart's own admission.
    int saves = 0;
    QString sentFor;
    QObject::disconnect(chart().cmdSave.get(), &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(chart().cmdSave.get(), &QPushButton::clicked, [&] {
        ++saves;
        sentFor = PatientSearch->Admission.IDNumber;
    });
    {
        ui::Script boxes{prompt(0),
                         {"Do you want to exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbYes}};
        doubleClickRow(list, 2);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(sentFor, "A1");
    EXPECT_EQ(chart().txtId->text(), "A2");
    EXPECT_EQ(chart().mshflexOrders->TextMatrix(1, 2), "") << "the new patient starts with no orders";

    // Nothing picked: the next patient opens without a question.
    ui::Script none;
    doubleClickRow(list, 1);
    EXPECT_EQ(chart().txtId->text(), "A1");
}

// A link only opens the chart, a read: with another station holding the
// patients' data the nurse reads once that it could not be read now, never
// that nothing was written, on whichever link she follows.
TEST_F(ChartFromListTest, ALinkWhileAnotherStationHoldsThePatientsDataCouldNotBeReadNow) {
    frmSearch& list = openList();
    list.show();
    MoveHospitalToFiles(connection());
    for (int link = 0; link < 3; ++link) {
        SCOPED_TRACE(link);
        list.Command1_Click();
        clickRow(list, 1);
        OtherStationLock lock(connection(), OtherStationLock::Hold::Throughout);
        ui::Script boxes{HeldForReading()};
        list.lblProcedures_Click(link);
        ASSERT_TRUE(chartOpen());
        for (QDeadlineTimer limit(30000); chart().Timer1->isActive() && !limit.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_GE(lock.met(), 1);
    }
}

}  // namespace
