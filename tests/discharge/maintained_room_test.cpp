// The maintained room of the selected patient: changed (the room validated
// before it is saved, its rate rounded half to even in 32 bits) and revoked.
#include "discharge_fixture.h"
#include "lock_sweep.h"

#include "discharge/maintained_room_queries.h"
#include "platform/ui/msgbox.h"

#include <QLabel>
#include <QLineEdit>

using namespace discharge;

// Exercises the two windows on a patient's maintained room: one changes the room, the other
// revokes it. A test stores a record, loads the window, which reads that record, and presses its
// buttons with the message boxes scripted in advance. The outcome is judged twice, by the
// procedure call in the statement log and by the row left in the table. The record has to exist
// before the window is loaded, because the load is what fills the boxes. The later tests make
// statements fail or meet a lock and check that the record is left as it was.
class MaintainedRoomTest : public DischargeTest {
protected:
    // The full name is set by hand because the windows show it as it stands in SelectedPatient.
    // Clearing the log last keeps the preparation's own statements out of what the tests look for.
    void SetUp() override {
        DischargeTest::SetUp();
        SelectedPatient.PatientFullName = QStringLiteral("DELA CRUZ ,JUAN PEREZ");
        connection().clearStatementLog();
    }

    // Stores a record for A0001 in station SIC at 1500. Status is not given, and the counts
    // further down treat a NULL there as 'A', a room still maintained.
    void maintained(const QString& room) {
        hospital.insert("STATION..tbNurseMaintainedRoom",
                        {{"IDNum", "A0001"}, {"RoomID", room}, {"StationID", "SIC"}, {"RoomRate", 1500}});
    }

    static ui::Script::Entry updated() {
        return {"Maintained Room Successfully Updated.", ui::vbOKOnly, "Notification"};
    }
};

// A half goes to the even neighbour: 1500.5 becomes 1500 and 1501.5 becomes 1502, while 1500.49 is
// simply below the half. The values 40000 and 125000 lie above 32767, the limit of a 16-bit
// integer, and must come through whole.
TEST(MaintainedRoomRates, HalvesGoToTheEvenWholeNumberAndLargeRatesFit) {
    const std::pair<double, qint32> cases[] = {
        {1500.5, 1500}, {1501.5, 1502}, {1500.49, 1500}, {40000.5, 40000}, {125000, 125000}};
    for (const auto& [rate, sent] : cases) EXPECT_EQ(MaintainedRoomRate(rate), sent) << rate;
    // The blanks around the room and after the station are trimmed, and the rate goes unquoted.
    // The room comes twice: first the new one, last the one it replaces.
    EXPECT_EQ(ChangeMaintainedRoomSql("A0001", " B201 ", "SIC ", 40000, "N0101", "B201"),
              "STATION..sp_Nurse_Change_Maintained_Room 'A0001','B201','SIC',40000,'N0101','B201'");
}

TEST_F(MaintainedRoomTest, SavedUnchangedTheRoomIsValidatedAndSentAsBothRooms) {
    maintained("B201");
    // Getting the form loads it, and the load reads the record stored just above.
    frmMaintainedRoom& w = *ui::forms().get<frmMaintainedRoom>();
    EXPECT_EQ(w.lblInfo[4]->text(), "DELA CRUZ ,JUAN PEREZ");
    EXPECT_EQ(w.lblInfo[5]->text(), "12/11/2026 10:15:00 PM");
    EXPECT_EQ(w.lblInfo[6]->text(), "H0001");
    EXPECT_EQ(w.lblInfo[7]->text(), "A0001");
    EXPECT_EQ(w.txtRoom->text(), "B201");
    EXPECT_EQ(w.lblMaintainedRoom[2]->text(), "ST. IGNATIUS - 2ND FLOOR");
    ui::Script boxes{updated()};
    w.cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // Nothing was typed, so B201 stands both as the new room and as the one replaced.
    EXPECT_TRUE(wasSent("STATION..sp_Nurse_Change_Maintained_Room 'A0001','B201','SIC',1500,'N0101','B201'"))
        << sent().join("\n").toStdString();
    EXPECT_FALSE(ui::isLoaded<frmMaintainedRoom>());
}

TEST_F(MaintainedRoomTest, ARoomTypedButNotLeftIsValidatedBeforeTheSave) {
    maintained("B201");
    frmMaintainedRoom& w = *ui::forms().get<frmMaintainedRoom>();
    w.txtRoom->setText("B201");
    bool cancel = false;
    // Validating B201 first leaves the window holding that room's station and rate, SIC and 1500.
    w.txtRoom_Validate(cancel);
    // Setting the text does not run the validation. Had the save relied on the earlier one, room
    // 303 would go out with the station and rate of B201.
    w.txtRoom->setText("303");  // typed, then Save clicked at once
    {
        ui::Script boxes{updated()};
        w.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // TLM and 2500 belong to 303, which shows that the save looked the room up itself. The last
    // argument is still B201, the room on record.
    EXPECT_TRUE(wasSent("STATION..sp_Nurse_Change_Maintained_Room 'A0001','303','TLM',2500,'N0101','B201'"))
        << sent().join("\n").toStdString();
    EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "RoomID", "IDNum = 'A0001'"), "303");
}

TEST_F(MaintainedRoomTest, AnUnknownRoomIsNeverSaved) {
    maintained("B201");
    frmMaintainedRoom& w = *ui::forms().get<frmMaintainedRoom>();
    w.txtRoom->setText("ZZ9");
    // No box is scripted for an unknown room: the window just stays open with nothing sent.
    ui::Script none;
    w.cmdOption_Click(0);
    EXPECT_TRUE(ui::isLoaded<frmMaintainedRoom>());
    EXPECT_FALSE(sent().join("\n").contains("Change_Maintained_Room"));
    // The second button leaves the window without saving, so the record keeps B201.
    w.cmdOption_Click(1);
    EXPECT_FALSE(ui::isLoaded<frmMaintainedRoom>());
    EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "RoomID", "IDNum = 'A0001'"), "B201");
}

TEST_F(MaintainedRoomTest, EachLookUpOfTheSaveFailingStopsItWithNothingWritten) {
    maintained("B201");
    const ui::Script::Entry lost{"Connection lost\n\nPlease notify your IT department.", ui::vbInformation,
                                 "Notification"};
    const auto fail = [this](int k) {
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
    };
    // Armed before the form is fetched, because the load is already part of that call.
    fail(1);  // the load misses the record: the change would not know the room it replaces
    frmMaintainedRoom* w = nullptr;
    {
        ui::Script boxes{lost};
        w = ui::forms().get<frmMaintainedRoom>();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(w->txtRoom->text().isEmpty());
    // Typed and saved at once: 1 the room's station and rate, 2 the record the load missed.
    w->txtRoom->setText("303");
    // Both look-ups come before the change is sent, so a failure in either must leave the room,
    // station and rate of the record untouched. The window stays open with 303 still typed, which
    // lets the next pass simply press Save again.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        // Otherwise the search for the change call would also cover the passes before this one.
        connection().clearStatementLog();
        fail(k);
        ui::Script boxes{lost};
        w->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(ui::isLoaded<frmMaintainedRoom>());
        EXPECT_FALSE(sent().join("\n").contains("Change_Maintained_Room"));
        EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "RoomID", "IDNum = 'A0001'"), "B201");
        EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "StationID", "IDNum = 'A0001'"), "SIC");
        EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "RoomRate", "IDNum = 'A0001'").toDouble(), 1500);
    }
    // With no fault armed the same window now saves. The B201 at the end of the statement can only
    // come from the record read during the save, since the load had missed it.
    ui::Script boxes{updated()};
    w->cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(wasSent("STATION..sp_Nurse_Change_Maintained_Room 'A0001','303','TLM',2500,'N0101','B201'"))
        << sent().join("\n").toStdString();
    EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "RoomID", "IDNum = 'A0001'"), "303");
}

// Three cases: No with a record, Yes with a record, Yes without one. The call must go out exactly
// when the answer is Yes, record or not, and the window must stay open exactly when it is No.
TEST_F(MaintainedRoomTest, TheRevokeAsksFirstAndReleasesEvenWithoutARecord) {
    struct Case {
        bool withRecord;
        int answer;
        QString room;
    };
    for (const Case& c :
         {Case{true, ui::vbNo, "B201"}, Case{true, ui::vbYes, "B201"}, Case{false, ui::vbYes, ""}}) {
        SCOPED_TRACE(c.withRecord ? "with a record" : "without one");
        sql("DELETE FROM STATION..tbNurseMaintainedRoom");
        if (c.withRecord) maintained("B201");
        connection().clearStatementLog();
        frmCancelMaintainedRoom& w = *ui::forms().get<frmCancelMaintainedRoom>();
        EXPECT_EQ(w.lblMaintainedRoom[3]->text(), c.room);
        EXPECT_EQ(w.lblMaintainedRoom[4]->text(), c.withRecord ? "ST. IGNATIUS - 2ND FLOOR" : "");
        // The success box is scripted in all cases but appears only after Yes, which is why this
        // test does not ask whether all boxes were shown.
        ui::Script boxes{{"Are you sure you want to revoke this maintained room?",
                          ui::vbQuestion + ui::vbYesNo, "Confirmation", c.answer},
                         {"Maintained room successfully revoked.", ui::vbExclamation, "Notification"}};
        w.cmdOption_Click(0);
        const bool revoked = wasSent("STATION..sp_Nurse_Update_Maintained_Room 'A0001','N0101','C'");
        EXPECT_EQ(revoked, c.answer == ui::vbYes);
        EXPECT_EQ(ui::isLoaded<frmCancelMaintainedRoom>(), c.answer == ui::vbNo);
        // After Yes the window has unloaded itself, so its buttons may be used only if it is still
        // loaded.
        if (ui::isLoaded<frmCancelMaintainedRoom>()) {
            w.cmdOption_Click(1);
            EXPECT_FALSE(ui::isLoaded<frmCancelMaintainedRoom>());
        }
        // Unloading leaves the deletion to the event loop. Carrying it out here makes the next
        // pass start with a new window that reads the table again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(hospital.count("STATION..tbNurseMaintainedRoom", "isnull(Status, 'A') = 'A'"), 0);
}

// Another station's lock met at the revoke's call or inside its procedure:
// the call is one transaction on the server too, so the room stays
// maintained and the nurse's "nothing of this was written" is true.
TEST_F(MaintainedRoomTest, ARevokeStoppedByALockLeavesTheRoomMaintained) {
    // One complete revoke, with failAt 0 for an undisturbed run and a positive number for the
    // statement that meets the lock. The second box depends on it: the success message or the
    // lock's. The number of statements is returned so that the sweep can tell how far to go.
    const auto revoke = [&](int failAt) {
        frmCancelMaintainedRoom& w = *ui::forms().get<frmCancelMaintainedRoom>();
        ui::Script boxes{{"Are you sure you want to revoke this maintained room?",
                          ui::vbQuestion + ui::vbYesNo, "Confirmation", ui::vbYes}};
        if (failAt > 0)
            boxes.expect({LockMetMessage(), ui::vbInformation, "Notification"});
        else
            boxes.expect({"Maintained room successfully revoked.", ui::vbExclamation, "Notification"});
        const int statements = RunLockedAt(connection(), failAt, [&] { w.cmdOption_Click(0); });
        EXPECT_TRUE(boxes.allShown());
        // A revoke that met the lock may leave the window open. It is closed here so that the next
        // run loads a fresh one.
        if (ui::isLoaded<frmCancelMaintainedRoom>()) ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return statements;
    };
    // Gives the first run its record; the step below that deletes and inserts restores it for
    // further runs.
    maintained("B201");
    SweepLocks(
        connection(), revoke,
        [&] {
            // Replacing the row, rather than changing it, also clears whatever Status a completed
            // revoke has set.
            sql("DELETE FROM STATION..tbNurseMaintainedRoom");
            maintained("B201");
        },
        [&] { EXPECT_EQ(hospital.count("STATION..tbNurseMaintainedRoom", "isnull(Status, 'A') = 'A'"), 1); });
}
