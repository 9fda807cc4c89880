// Room-transfer notices between stations: a move from another station
// confirmed here, a move from this chart listed as sent and revoked, and the
// buttons' cycle.
#include "after_commit_sweep.h"
#include "discharge_fixture.h"
#include "keyboard.h"
#include "lock_sweep.h"

#include "discharge/notification_queries.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

using namespace discharge;

// Plays both sides of a room transfer: another station moves a patient in and this one answers the
// notice, or this chart sends a patient away and takes it back. The transfer procedure moves the
// patient at once and leaves a notice with an empty RecordStatus; confirming turns it to 'C',
// revoking to 'R'. In the window a row must be chosen before its buttons work, and the list is
// read again after an answer. The tests follow that cycle by mouse, keys and direct calls. Several
// then fail the statements one by one, before and after the commit, to check what is stored and
// what the nurse is told.
class NotificationTest : public DischargeTest {
protected:
    // A0002 lies in SIC's room 201; SIC moves him into one of ours.
    void SetUp() override {
        DischargeTest::SetUp();
        // Room and station are kept in both patient tables, so both are set, here and wherever a
        // test puts him back.
        sql("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201', StationID = 'SIC' WHERE IDNum = 'A0002'");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = '201', StationID = 'SIC' WHERE IDNum = 'A0002'");
    }

    // Runs the transfer procedure directly, as nurse N0201, in place of the other station's
    // window. The log is cleared afterwards, so later searches in it see only what this station's
    // window sends.
    void movedInBySic(const QString& idNum, const QString& room) {
        sql("PATIENT_DATA..sp_Adm_RoomTransfer '" + idNum + "','" + room +
            "','12/12/2026 09:00:00 AM','N0201',1500,'1'");
        connection().clearStatementLog();
    }

    // Fetching the form loads it with the ShowType it has, and the list is read again only if
    // another one is wanted. On a window already open with the right ShowType nothing is reloaded,
    // so a test that has added a notice since must call Form_Load itself. Type 1 lists moves from
    // other stations, type 2 moves sent from here.
    frmProcessNotification& notices(int showType = 1) {
        frmProcessNotification& w = *ui::forms().get<frmProcessNotification>();
        if (w.ShowType != showType) {
            w.ShowType = qint16(showType);
            w.Form_Load();
        }
        return w;
    }

    // Setting the row does not choose the notice; the click handler does that, working on the
    // current row. Both steps are needed, in this order.
    static void click(frmProcessNotification& w, int row) {
        w.mshflexnotification->setRow(row);
        w.mshflexnotification_Click();
    }

    QString station(const QString& idNum) {
        return value("PATIENT_DATA..tbPatient", "StationID", "IDNum = '" + idNum + "'");
    }
};

// Follows one notice from the list to the confirmation. The patient is already in TLM before
// anything is confirmed and still there afterwards: the answer settles the notice and does not
// move him.
TEST_F(NotificationTest, AMoveFromAnotherStationIsConfirmedHere) {
    movedInBySic("A0002", "302");
    EXPECT_EQ(station("A0002"), "TLM");
    frmProcessNotification& w = notices();
    EXPECT_EQ(w.windowTitle(),
              "List of Pending Request of Notifications for Room Transfer ( From Other Stations )");
    EXPECT_TRUE(w.mshflexnotification->isEnabled());
    // Exit is held back too while notices are listed and none is chosen.
    EXPECT_FALSE(w.cmdOption[1]->isEnabled());
    EXPECT_EQ(w.mshflexnotification->TextMatrix(0, 1), "Patient Name               ");
    EXPECT_EQ(w.mshflexnotification->ColWidth(11), 1);
    click(w, 1);
    for (QPushButton* button : {w.cmdConfirm, w.cmdOption[0], w.cmdOption[1]})
        EXPECT_TRUE(button->isEnabled());
    // The boxes hold the patient, then the room and station he leaves (201), then those he comes
    // to (302).
    EXPECT_EQ(w.txtInfo[2]->text(), "A0002");
    EXPECT_EQ(w.txtInfo[3]->text(), "201");
    EXPECT_EQ(w.txtInfo[4]->text(), "ST. IGNATIUS - 2ND FLOOR");
    EXPECT_EQ(w.txtInfo[5]->text(), "302");
    EXPECT_EQ(w.txtInfo[6]->text(), "TOLM - 3RD FLOOR WEST WING");
    // Confirming takes two steps. This one opens the details and switches off both answers, and
    // the notice is written by the save that follows.
    w.cmdConfirm_Click();
    EXPECT_TRUE(w.pctDetails->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdConfirm->isEnabled());
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    ui::Script boxes{validation(),
                     {"Are you sure you want to Confirm this transfer?", ui::vbQuestion + ui::vbYesNo,
                      "MESSAGE", ui::vbYes},
                     {"Patient Successfully Transfered to 302", ui::vbOKOnly, "MESSAGE"}};
    w.cmdSave_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // The rooms go in the order from, to. The last two figures are the notice's number and the
    // answer, 1 for a confirmation; a revoke sends 2 there.
    EXPECT_TRUE(wasSent(
        "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H0002','A0002','N0102','201','302',1,1"))
        << sent().join("\n").toStdString();
    EXPECT_EQ(value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "TransNum = 1"), "C");
    // The only notice is answered, so the list comes back empty: the grid is disabled and Exit is
    // free again.
    EXPECT_FALSE(w.pctDetails->isVisibleTo(&w));
    EXPECT_FALSE(w.mshflexnotification->isEnabled());
    EXPECT_TRUE(w.cmdOption[1]->isEnabled());
    EXPECT_EQ(station("A0002"), "TLM");
}

// The list read again after a confirmation, failing statement by statement:
// the transfer stays confirmed, and the nurse reads, in one box, that it was.
TEST_F(NotificationTest, AListFailingAfterTheConfirmationSaysTheTransferWasConfirmed) {
    movedInBySic("A0002", "302");
    frmProcessNotification& w = notices();
    // The first row confirmed, and what the nurse is told after its confirmation.
    const auto confirmFirstRow = [&](const std::function<void()>& confirm,
                                     std::optional<ui::Script::Entry> after = std::nullopt) {
        click(w, 1);
        w.cmdConfirm_Click();
        ui::Script boxes{validation(),
                         {"Are you sure you want to Confirm this transfer?", ui::vbQuestion + ui::vbYesNo,
                          "MESSAGE", ui::vbYes}};
        // One box after the commit: that it was confirmed, or what failed after it.
        boxes.expect(after.value_or(
            ui::Script::Entry{"Patient Successfully Transfered to 302", ui::vbOKOnly, "MESSAGE"}));
        confirm();
        EXPECT_TRUE(boxes.allShown());
    };
    int whole = 0;
    // First an undisturbed confirmation, to learn how many statements the save runs with its list
    // included.
    confirmFirstRow([&] { whole = StatementsOf(connection(), [&] { w.cmdSave_Click(0); }); });
    // The list alone, counted by loading it once more. It makes up the last part of the save.
    const int list = StatementsOf(connection(), [&] { w.Form_Load(); });
    ASSERT_GT(list, 0);
    // Only the list's statements are failed. With 9 for the save and 3 for the list, k runs from 7
    // to 9.
    for (int k = whole - list + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        // Reopens the notice that the previous pass confirmed.
        sql("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = NULL");
        w.Form_Load();
        // An enabled grid means that the notice is listed again. Without it the click below would
        // land on a blank row.
        ASSERT_TRUE(w.mshflexnotification->isEnabled());
        confirmFirstRow(
            [&] {
                connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
                w.cmdSave_Click(0);
            },
            ui::Script::Entry{
                "The room transfer was confirmed but the list could not be read again: Connection lost",
                ui::vbInformation, "Notification"});
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        // The failed reading must not undo the answer, which was already committed.
        EXPECT_EQ(value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "TransNum = 1"), "C");
    }
}

// The list read again after a revoke, failing statement by statement: the
// notice stays revoked, and the nurse reads, in one box, that it was.
TEST_F(NotificationTest, AListFailingAfterTheRevokeSaysTheTransferWasRevoked) {
    // The same counting as for the confirmation, applied to the revoke, which goes out with a
    // single button and no details to open first.
    movedInBySic("A0002", "302");
    frmProcessNotification& w = notices();
    const auto revokeFirstRow = [&](const std::function<void()>& revoke,
                                    std::optional<ui::Script::Entry> after = std::nullopt) {
        click(w, 1);
        // Read before the revoke, because the list is reloaded by it and the name, which the
        // message needs, is then gone from the grid.
        const QString name = w.mshflexnotification->TextMatrix(1, 1).trimmed();
        ui::Script boxes{validation(),
                         {"Are you sure you want to Revoke this notification?", ui::vbQuestion + ui::vbYesNo,
                          "MESSAGE", ui::vbYes}};
        // One box after the commit: that it was revoked, or what failed after it.
        boxes.expect(after.value_or(ui::Script::Entry{"Successfully revoked the room transfer of " + name,
                                                      ui::vbInformation, "Notification"}));
        revoke();
        EXPECT_TRUE(boxes.allShown());
    };
    int whole = 0;
    revokeFirstRow([&] { whole = StatementsOf(connection(), [&] { w.cmdOption_Click(0); }); });
    const int list = StatementsOf(connection(), [&] { w.Form_Load(); });
    ASSERT_GT(list, 0);
    for (int k = whole - list + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        // Only the notice is reopened. The patient's room is left as the revoke made it, since
        // this test looks at the notice and the message.
        sql("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = NULL");
        w.Form_Load();
        ASSERT_TRUE(w.mshflexnotification->isEnabled());
        revokeFirstRow(
            [&] {
                connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
                w.cmdOption_Click(0);
            },
            ui::Script::Entry{
                "The room transfer was revoked but the list could not be read again: Connection lost",
                ui::vbInformation, "Notification"});
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        // Any answer on record will do here; an unanswered notice reads as an empty string.
        EXPECT_NE(value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "TransNum = 1"), "");
    }
}

// Every statement after an answer's commit failing in turn, or meeting
// another station's lock: told as confirmed or revoked and what failed, each
// notice (a new one from SIC every time) answered once.
TEST_F(NotificationTest, EveryStatementAfterAnAnswerFailingOrLockedIsToldAsDone) {
    frmProcessNotification* w = nullptr;
    // Makes one new notice ready to be answered: the patient goes back to SIC's room 201, is moved
    // to 302 again, and the new notice is clicked. Form_Load is called outright because an open
    // window with the same ShowType would otherwise keep its old list.
    const auto pendingNotice = [this, &w] {
        sql("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201', StationID = 'SIC' WHERE IDNum = 'A0002'");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = '201', StationID = 'SIC' WHERE IDNum = 'A0002'");
        movedInBySic("A0002", "302");
        w = &notices();
        w->Form_Load();
        click(*w, 1);
    };
    // Builds a counter for one status. The inner function copies the status, as it is used long
    // after this call has ended.
    const auto answered = [this](const char* status) {
        return [this, status] {
            return hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication",
                                  QStringLiteral("RecordStatus = '%1'").arg(QLatin1String(status)));
        };
    };
    // The two answers differ in their preparation: a confirmation needs its details opened first,
    // a revoke is ready once the row is clicked. Counting 'C' or 'R' rows shows whether each
    // notice was answered once.
    const SaveAfterCommit saves[] = {
        {"room transfer confirmed",
         [&] {
             pendingNotice();
             w->cmdConfirm_Click();
         },
         [&w] { w->cmdSave_Click(0); },
         answered("C"),
         {validation(),
          {"Are you sure you want to Confirm this transfer?", ui::vbQuestion + ui::vbYesNo, "MESSAGE",
           ui::vbYes}},
         QStringLiteral("The room transfer was confirmed")},
        {"room transfer revoked",
         pendingNotice,
         [&w] { w->cmdOption_Click(0); },
         answered("R"),
         {validation(),
          {"Are you sure you want to Revoke this notification?", ui::vbQuestion + ui::vbYesNo, "MESSAGE",
           ui::vbYes}},
         QStringLiteral("The room transfer was revoked")},
    };
    for (const SaveAfterCommit& save : saves) SweepAfterCommit(connection(), save);
}

TEST_F(NotificationTest, TheConfirmationKeepsTheClickedRowsBoxesAndTransferNumberTogether) {
    movedInBySic("A0002", "302");
    // A second notice for the same list: A0001 is placed in SIC's room first, so that his move to
    // 303 also comes from there.
    sql("UPDATE PATIENT_DATA..tbPatient SET StationID = 'SIC', RoomID = '201' WHERE IDNum = 'A0001'");
    movedInBySic("A0001", "303");
    frmProcessNotification& w = notices();
    ASSERT_EQ(w.mshflexnotification->Rows(), 3);
    click(w, 1);
    w.cmdConfirm_Click();
    // The statement below must be row 1's throughout: A0002, 201 to 302, notice 1. If the number
    // were read from the current row, the patient of one notice would go out with the number of
    // another.
    w.mshflexnotification->setRow(2);  // the current row moves on; the boxes stay those of row 1
    ui::Script boxes{validation(),
                     {"Are you sure you want to Confirm this transfer?", ui::vbQuestion + ui::vbYesNo,
                      "MESSAGE", ui::vbYes},
                     {"Patient Successfully Transfered to 302", ui::vbOKOnly, "MESSAGE"}};
    w.cmdSave_Click(0);
    EXPECT_TRUE(wasSent(
        "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H0002','A0002','N0102','201','302',1,1"))
        << sent().join("\n").toStdString();
    // The other patient's notice is still unanswered.
    EXPECT_EQ(value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "IDNum = 'A0001'"), "");
}

// Starts from the discharge menu, so the notice is made by this station's own transfer. Room 301
// to 201 takes the patient from TLM to SIC, and the revoke has to reverse both.
TEST_F(NotificationTest, AMoveSentFromThisChartIsListedAsSentAndItsRevokeBringsThePatientBack) {
    frmDischargeMenu& menu = *ui::forms().get<frmDischargeMenu>();
    menu.txtNewRoom->setText("201");
    bool cancel = false;
    // Setting the text by code does not validate the room, so the step that leaving the box would
    // bring is called here.
    menu.txtNewRoom_Validate(cancel);
    {
        ui::Script boxes{{"Are you sure you want to Transfer this patient  to Room 201",
                          ui::vbQuestion + ui::vbYesNo, "", ui::vbYes},
                         {"Patient Successfully Transfered to 201", ui::vbOKOnly, ""}};
        menu.cmdTransfer_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(station("A0001"), "SIC");
    // Not ours any more: the station's list no longer shows him.
    EXPECT_TRUE(notices(1).mshflexnotification->TextMatrix(1, 3).isEmpty());
    // Asking for type 2 after type 1 reloads the same window with the notices sent from here.
    frmProcessNotification& w = notices(2);
    EXPECT_EQ(w.windowTitle(), "List of Notifications for Room Transfer to Other Stations");
    EXPECT_EQ(w.mshflexnotification->TextMatrix(1, 3), "A0001");
    click(w, 1);
    // A station cannot confirm its own move: on this list a click leaves the confirmation off, and
    // the revoke below is the answer used.
    EXPECT_FALSE(w.cmdConfirm->isEnabled());
    EXPECT_TRUE(w.txtInfo[0]->text().isEmpty());
    connection().clearStatementLog();
    ui::Script boxes{
        validation(),
        {"Are you sure you want to Revoke this notification?", ui::vbQuestion + ui::vbYesNo, "MESSAGE",
         ui::vbYes},
        {"Successfully revoked the room transfer of " + w.mshflexnotification->TextMatrix(1, 1).trimmed(),
         ui::vbInformation, "Notification"}};
    w.cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // From 301 to 201 as in the original move, then notice 1 and answer 2, the revoke.
    EXPECT_TRUE(wasSent(
        "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H0001','A0001','N0102','301','201',1,2"))
        << sent().join("\n").toStdString();
    // Here the answer does move the patient, back to station TLM and room 301.
    EXPECT_EQ(station("A0001"), "TLM");
    EXPECT_EQ(value("PATIENT_DATA..tbPatient", "RoomID", "IDNum = 'A0001'"), "301");
    EXPECT_FALSE(w.mshflexnotification->isEnabled());
}

// Goes through the ways to end without an answer: nothing to answer, No to the question, and a
// validation given up. In the last two the notice's RecordStatus must still be empty.
TEST_F(NotificationTest, RevokeAnswersAndAnEmptyList) {
    frmProcessNotification& empty = notices();
    EXPECT_FALSE(empty.mshflexnotification->isEnabled());
    EXPECT_TRUE(empty.cmdOption[1]->isEnabled());
    EXPECT_FALSE(empty.cmdOption[0]->isEnabled());
    EXPECT_FALSE(empty.cmdConfirm->isEnabled());
    // The empty window is unloaded and really deleted, so the next one is created anew and reads
    // the notice added below.
    ui::Unload(&empty);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    movedInBySic("A0002", "302");
    frmProcessNotification& w = notices();
    click(w, 1);
    {
        ui::Script no{validation(),
                      {"Are you sure you want to Revoke this notification?", ui::vbQuestion + ui::vbYesNo,
                       "MESSAGE", ui::vbNo}};
        w.cmdOption_Click(0);
        EXPECT_TRUE(no.allShown());
    }
    // The list was loaded again: every button waits for a click.
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    EXPECT_EQ(value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "TransNum = 1"), "");
    // Answering No reloaded the list and dropped the choice, so the row is clicked again.
    click(w, 1);
    // An empty validation is followed by a second question. Answering No to it closes the window
    // with nothing written.
    ui::Script givenUp{validation(QString()),
                       {"Transaction will not be save! \r\nDo you want to revoke/cancel the room transfer?",
                        ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo}};
    w.cmdOption_Click(0);
    EXPECT_TRUE(givenUp.allShown());
    EXPECT_FALSE(ui::isLoaded<frmProcessNotification>());
    EXPECT_EQ(value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "TransNum = 1"), "");
}

// With notices listed the buttons wait for a row, Exit too; the nurse is
// never held: a real click on a row frees them, and the window's close box
// or Escape leave it before any click.
TEST_F(NotificationTest, BeforeARowIsClickedTheWindowStillCloses) {
    movedInBySic("A0002", "302");
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        frmProcessNotification& w = notices();
        // The window is really shown and made active here, because Escape has to arrive as a key
        // event.
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_FALSE(w.cmdOption[1]->isEnabled());
        if (byEscape) {
            QTest::keyClick(w.mshflexnotification, Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
        } else {
            EXPECT_TRUE(w.close());
            EXPECT_FALSE(ui::isLoaded<frmProcessNotification>());
        }
        // The Escape pass is checked for a hidden window only. If that window is still loaded it
        // is unloaded here, so the next one starts with no row clicked.
        if (ui::isLoaded<frmProcessNotification>()) ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmProcessNotification& w = notices();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // In a Qt item view the mouse events belong to the viewport, and visualRect gives its answer
    // in the viewport's coordinates. The click is therefore sent there and not to the grid itself.
    QWidget* page = w.mshflexnotification->viewport();
    // The first line (the view's row 0; the grid's row 1).
    const QRect row = w.mshflexnotification->visualRect(w.mshflexnotification->model()->index(0, 1));
    QTest::mouseClick(page, Qt::LeftButton, {}, row.center());
    for (QPushButton* button : {w.cmdConfirm, w.cmdOption[0], w.cmdOption[1]})
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(w.txtInfo[2]->text(), "A0002");
}

// By the keys alone: Enter on the notice only current chooses nothing; an
// arrow key chooses it as a click does, Exit and the notice's buttons with it.
TEST_F(NotificationTest, TheArrowKeysChooseANoticeAsAClickDoes) {
    movedInBySic("A0002", "302");
    frmProcessNotification& w = notices();
    // A failed assertion inside a helper ends the helper alone. This wrapper ends the test too,
    // since keys sent to the wrong widget would prove nothing.
    ASSERT_NO_FATAL_FAILURE(focusOn(w.mshflexnotification));
    pressKey(Qt::Key_Return);
    for (QPushButton* button : {w.cmdConfirm, w.cmdOption[0], w.cmdOption[1]})
        EXPECT_FALSE(button->isEnabled());
    // One notice is listed, so Down has no further row to go to. The choice must come from the key
    // itself, with row 1 staying current.
    pressKey(Qt::Key_Down);
    ASSERT_EQ(w.mshflexnotification->Row(), 1);
    for (QPushButton* button : {w.cmdConfirm, w.cmdOption[0], w.cmdOption[1]})
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(w.txtInfo[2]->text(), "A0002");
    EXPECT_EQ(w.txtInfo[5]->text(), "302");
}

// The number stands in the statement without quotes, so only a whole number may pass: " 17 " is
// trimmed to 17 and "1;DROP" becomes NULL. The rooms are quoted text, where O'1 turns into 'O''1'.
TEST(NotificationQueries, TheTransferNumberGoesUnquotedOnlyAsAWholeNumber) {
    EXPECT_EQ(UpdateNotificationSql("H1", "A1", "N1", "O'1", "201", " 17 ", 1),
              "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N1','O''1','201',17,1");
    EXPECT_EQ(UpdateNotificationSql("H1", "A1", "N1", "301", "201", "1;DROP", 2),
              "STATION..sp_Nurse_Update_NotificationForRoomTransfer 'H1','A1','N1','301','201',NULL,2");
    EXPECT_EQ(PendingNoticesSql("TLM", 1),
              "STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer 'TLM',1");
}

// Another station's lock met at the answer's call or at any statement of the
// procedure: on the hospital's server a procedure's statements are one only
// inside a transaction, so the answer goes in one and the nurse's "nothing of
// this was written" is true.
TEST_F(NotificationTest, AnAnswerStoppedByALockPartWayWritesNothingAndIsToldSo) {
    // The revoke has no fixed success text because its message ends with the patient's name, which
    // is read from the grid during the run.
    const struct {
        const char* name;
        int answer;
        const char* question;
        const char* done;
    } answers[] = {
        {"confirm", kConfirmTransfer, "Are you sure you want to Confirm this transfer?",
         "Patient Successfully Transfered to 302"},
        {"revoke", kRevokeTransfer, "Are you sure you want to Revoke this notification?", nullptr},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        movedInBySic("A0002", "302");
        // The notice's answer as text, empty as long as there is none.
        const auto pending = [&] {
            return value("PATIENT_DATA..tbRoom_Transfer_Communication", "RecordStatus", "IDNum = 'A0002'");
        };
        frmProcessNotification& w = notices();
        // Gives one complete answer and returns how many statements its last click ran. A failAt
        // of 0 runs undisturbed and expects the success box; a positive one expects the lock's
        // message instead.
        const auto answer = [&](int failAt) {
            click(w, 1);
            const QString name = w.mshflexnotification->TextMatrix(1, 1).trimmed();
            ui::Script boxes{validation(), {a.question, ui::vbQuestion + ui::vbYesNo, "MESSAGE", ui::vbYes}};
            if (failAt > 0) {
                boxes.expect({LockMetMessage(), ui::vbInformation, "Notification"});
            } else if (a.done) {
                boxes.expect({a.done, ui::vbOKOnly, "MESSAGE"});
            } else {
                boxes.expect(
                    {"Successfully revoked the room transfer of " + name, ui::vbInformation, "Notification"});
            }
            // Opening the details stays outside the counted part, so that the statement numbers
            // refer to the saving click alone.
            if (a.answer == kConfirmTransfer) w.cmdConfirm_Click();
            const int statements = RunLockedAt(connection(), failAt, [&] {
                if (a.answer == kConfirmTransfer)
                    w.cmdSave_Click(0);
                else
                    w.cmdOption_Click(0);
            });
            EXPECT_TRUE(boxes.allShown());
            return statements;
        };
        // Brings back the state right after the move: the notice open, the patient in 302 of TLM
        // in both tables, the list read again. A revoke that went through has changed his room, so
        // the notice alone would not do.
        const auto undo = [&] {
            sql("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = NULL, AnswerBy = "
                "NULL");
            sql("UPDATE PATIENT_DATA..tbPatient SET RoomID = '302', StationID = 'TLM' WHERE IDNum = 'A0002'");
            sql("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = '302', StationID = 'TLM' WHERE IDNum = "
                "'A0002'");
            w.Form_Load();
        };
        const int whole = answer(0);
        const int list = StatementsOf(connection(), [&] { w.Form_Load(); });
        undo();
        // Counts the procedure call by itself, inside its transaction. The undo before it gives
        // the call an unanswered notice to work on, as in the real click.
        const int call = StatementsOf(connection(), [&] {
            db::executeAtomically(
                connection(), UpdateNotificationSql("H0002", "A0002", "N0102", "201", "302", "1", a.answer));
        });
        ASSERT_GT(call, 1) << "the procedure's own statements are counted too";
        // The click runs some look-ups, then the call, then the list. With 12 statements in all, 4
        // for the call and 3 for the list, k runs from 6 to 9, which is the call alone.
        for (int k = whole - list - call + 1; k <= whole - list; ++k) {
            SCOPED_TRACE(k);
            undo();
            answer(k);
            // The lock must be met while the transaction is open, and none may be left open
            // afterwards. The notice and both copies of the room then have to be as they were
            // before the click.
            EXPECT_TRUE(connection().lastFaultInTransaction());
            EXPECT_FALSE(connection().inTransaction());
            EXPECT_EQ(pending(), "");
            EXPECT_EQ(value("PATIENT_DATA..tbPatient", "RoomID", "IDNum = 'A0002'"), "302");
            EXPECT_EQ(value("PATIENT_DATA..tbPatient2", "RoomID", "IDNum = 'A0002'"), "302");
        }
        // With the lock gone the same answer goes through, so the failed attempts have left
        // nothing in its way.
        undo();
        answer(0);
        EXPECT_EQ(pending(), a.answer == kConfirmTransfer ? "C" : "R");
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears the notices and puts the patient back in SIC's room 201, so that the second
        // answer starts from the same move as the first.
        sql("DELETE FROM PATIENT_DATA..tbRoom_Transfer_Communication");
        sql("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201', StationID = 'SIC' WHERE IDNum = 'A0002'");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = '201', StationID = 'SIC' WHERE IDNum = 'A0002'");
    }
}
