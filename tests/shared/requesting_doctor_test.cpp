/*
 * Drives the dialog that asks for a requesting doctor, by code, by search or by typed name, and
 * checks the RequestingDoctorCode and RequestingDoctorName it hands back. Opening the form empties
 * both globals and presets the attending doctor; OK fills them once there is a name. The attending
 * code must therefore be set or cleared before open() is called. A name found by checking the code
 * is written "VELOSO ,MARIA" and one found by the search button "VELASCO, JOSE", and the tests
 * tell the two routes apart by that comma.
 */
#include "held_length.h"
#include "station_fixture.h"

#include "pickers_test_helpers.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "shared/dialogs/frm_requesting_doctor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class RequestingDoctorTest : public StationTest {
protected:
    // The four doctors cover the lookups: VEL matches two of them, ESC only one, and D010 is the
    // only resident.
    void SetUp() override {
        StationTest::SetUp();
        addDoctor("D001", "ROMUALDEZ", "FERDINAND", false);
        addDoctor("D002", "VELOSO", "MARIA", false);
        addDoctor("D003", "VELASCO", "JOSE", false);
        addDoctor("D010", "ESCALONA", "MARK", true);
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        AttendingDoctor1Code = QStringLiteral("D001");
        // Leftovers of an earlier request, there so that a test can see opening the form empty
        // them.
        RequestingDoctorCode = QStringLiteral("EARLIER");
        RequestingDoctorName = QStringLiteral("EARLIER");
    }
    void TearDown() override {
        // Forms go first because they may still use CodeSearch. That global points to a member of
        // this fixture, so it is cleared before the fixture is destroyed.
        ui::UnloadAllForms();
        CodeSearch = nullptr;
        AttendingDoctor1Code.clear();
        StationTest::TearDown();
    }
    void addDoctor(const char* id, const char* last, const char* first, bool resident) {
        hospital.insert("BUILD_FILE..tbCoDoctor", {{"DoctorID", id},
                                                   {"LastName", last},
                                                   {"FirstName", first},
                                                   {"Resident", resident},
                                                   {"Status", "A"}});
    }
    // Loads the form on first use. After it has been unloaded, the next call gives a new one that
    // reads the globals again.
    frmRequestingDoctor* open() { return ui::forms().get<frmRequestingDoctor>(); }
    QLineEdit* code(frmRequestingDoctor* w) { return w->txtRequestingDoctor[frmRequestingDoctor::kCode]; }
    QLineEdit* name(frmRequestingDoctor* w) { return w->txtRequestingDoctor[frmRequestingDoctor::kName]; }
    // Types a code and leaves the box; true when the validation let the focus go.
    bool enterCode(frmRequestingDoctor* w, const QString& text) {
        code(w)->setText(text);
        bool cancel = false;
        // Calls the handler directly, so the focus does not really move; cancel comes back true
        // when the box would keep it.
        w->txtRequestingDoctor_Validate(frmRequestingDoctor::kCode, cancel);
        return !cancel;
    }
    static bool isOpen() { return ui::isLoaded<frmRequestingDoctor>(); }
    // On screen and active, the focus where it lands for the nurse.
    frmRequestingDoctor* showActive() {
        auto* w = open();
        w->show();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // Lets focus changes that are still queued take effect before the focus is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), code(w));
        return w;
    }

    const ui::Script::Entry notFound{"Doctor code does not exist.", ui::vbInformation, "Notification"};
    const ui::Script::Entry noDoctor{"Please provide requesting doctor.", ui::vbInformation, "Notification"};

private:
    inhouse::clsCodeSearch codeSearch_;
};

TEST_F(RequestingDoctorTest, TheAttendingDoctorIsPresetAndOKConfirmsIt) {
    auto* w = open();
    EXPECT_EQ(RequestingDoctorCode, "");
    EXPECT_EQ(RequestingDoctorName, "");
    EXPECT_EQ(code(w)->text(), "D001");
    EXPECT_EQ(name(w)->text(), "ROMUALDEZ ,FERDINAND");
    EXPECT_FALSE(name(w)->isEnabled());
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorCode, "D001");
    EXPECT_EQ(RequestingDoctorName, "ROMUALDEZ ,FERDINAND");
    EXPECT_FALSE(isOpen());
}

TEST_F(RequestingDoctorTest, WithoutAnAttendingDoctorBothBoxesStartEmptyAndOKRefuses) {
    AttendingDoctor1Code.clear();
    auto* w = open();
    EXPECT_EQ(code(w)->text(), "");
    EXPECT_EQ(name(w)->text(), "");
    ui::Script boxes{noDoctor};
    w->cmdOK_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(RequestingDoctorCode, "");
    EXPECT_TRUE(isOpen());
}

TEST_F(RequestingDoctorTest, AResidentLeavesTheNameEmptySoOKKeepsRefusing) {
    auto* w = open();
    // The check accepts a resident's code and writes it in capitals but leaves the name empty, so
    // the refusal comes only at OK.
    EXPECT_TRUE(enterCode(w, "d010"));
    EXPECT_EQ(code(w)->text(), "D010");
    EXPECT_EQ(name(w)->text(), "");
    EXPECT_FALSE(name(w)->isEnabled());
    ui::Script boxes{noDoctor};
    w->cmdOK_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(isOpen());
}

TEST_F(RequestingDoctorTest, TheSearchButtonFillsInAResidentWithCommaThenBlank) {
    auto* w = open();
    // ESC matches only ESCALONA, so the search fills the boxes without opening a list. Unlike the
    // code check above, it supplies a resident's name, and OK then accepts it.
    code(w)->setText("ESC");
    w->cmdReqDoc_Click();
    EXPECT_EQ(code(w)->text(), "D010");
    EXPECT_EQ(name(w)->text(), "ESCALONA, MARK");
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorName, "ESCALONA, MARK");
}

TEST_F(RequestingDoctorTest, AnUnknownCodeIsRefusedAndKeepsTheFocus) {
    auto* w = open();
    // One box for each route: the first from leaving the code box, the second from the search
    // button.
    ui::Script boxes{notFound, notFound};
    EXPECT_FALSE(enterCode(w, "D999"));
    code(w)->setText("D999");
    w->cmdReqDoc_Click();
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(RequestingDoctorTest, CodeZeroTakesATypedNameAndReturnsTheCodeAsTyped) {
    auto* w = open();
    // The preset doctor's name would count as the name that code 0 asks for, so it is removed to
    // bring up the message.
    name(w)->clear();
    {
        ui::Script boxes{{"Please Enter the Name of the requesting Doctor.", ui::vbExclamation, "Message"}};
        EXPECT_FALSE(enterCode(w, " 0 "));
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(name(w)->isEnabled());
    name(w)->setText("DR. OUTSIDE");
    // With a name present the same code passes. The blanks around 0 do not matter to the check,
    // yet OK hands the code back with them.
    EXPECT_TRUE(enterCode(w, " 0 "));
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorCode, " 0 ");
    EXPECT_EQ(RequestingDoctorName, "DR. OUTSIDE");
}

TEST_F(RequestingDoctorTest, SeveralDoctorsOpenTheDoctorsListToPickFrom) {
    auto* w = open();
    ui::Script boxes{ui::Script::dialog("DoctorSearchWindow", [](QDialog& d) {
        auto& list = static_cast<inhouse::DoctorSearchWindow&>(d);
        // The list is in order of last name, so VELASCO, whose code is D003, stands above VELOSO
        // with D002. Row 2 is then picked, and D002 must come back.
        EXPECT_EQ(list.grdDoctors->TextMatrix(1, 2), "VELASCO");
        EXPECT_EQ(list.grdDoctors->TextMatrix(2, 2), "VELOSO");
        list.grdDoctors->setRow(2);
        list.cmdSelect->click();
        // Passes on the result that the Select button gave the dialog, so the caller sees a doctor
        // chosen and not a cancelled list.
        return list.result();
    })};
    EXPECT_TRUE(enterCode(w, "VEL"));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(code(w)->text(), "D002");
    EXPECT_EQ(name(w)->text(), "VELOSO ,MARIA");
}

// Enter in the code box empties the name and looks the code up; whatever it
// finds, the focus stays in the code box and nothing is confirmed. The nurse
// tabs on to OK, where Enter confirms the doctor found.
TEST_F(RequestingDoctorTest, EnterInTheCodeBoxChecksTheCodeAndKeepsTheFocusThere) {
    struct Case {
        const char* typed;
        const char* code;
        const char* name;
        bool found;
    };
    // In the first case the apostrophe is dropped and the letter raised, so d0'03 is looked up as
    // D003. D010 is found, but as a resident it has no name; D999 is not found and brings up the
    // box.
    const Case cases[] = {
        {"d0'03", "D003", "VELASCO ,JOSE", true}, {"D010", "D010", "", true}, {"D999", "D999", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* w = showActive();
        // Removes the preset D001, so the typed characters are the whole code.
        code(w)->clear();
        QTest::keyClicks(code(w), c.typed);
        {
            ui::Script boxes;
            if (!c.found) boxes.expect(notFound);
            QTest::keyClick(code(w), Qt::Key_Return);
            EXPECT_TRUE(boxes.allShown());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(code(w)->text(), c.code);
        EXPECT_EQ(name(w)->text(), c.name);
        EXPECT_EQ(QApplication::focusWidget(), code(w));
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(RequestingDoctorCode, "");
        // Without a name OK would refuse and the form would stay, so it is unloaded here instead.
        if (QString(c.name).isEmpty()) {
            ui::UnloadAllForms();
            // Carries out deletions that are still waiting, so the next turn starts without the
            // old form.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        QTest::keyClick(code(w), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w->cmdOK);
        QTest::keyClick(w->cmdOK, Qt::Key_Return);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(RequestingDoctorCode, c.code);
        EXPECT_EQ(RequestingDoctorName, c.name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RequestingDoctorTest, NeitherEscapeNorAnyKeyClosesTheDialogWithoutADoctor) {
    AttendingDoctor1Code.clear();
    auto* w = open();
    w->show();
    QTest::keyClick(code(w), Qt::Key_Escape);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(RequestingDoctorCode, "");
}

TEST_F(RequestingDoctorTest, AFailingDoctorSearchShowsTheStandardError) {
    auto* w = open();
    // Dropped only after the form is open, because opening it already looks up the attending
    // doctor. The expected text is then built from a query on the same missing table.
    connection().execute("DROP TABLE BUILD_FILE..tbCoDoctor");
    ui::Script boxes{standardErrorOf(connection(), "SELECT DoctorID FROM BUILD_FILE..tbCoDoctor")};
    EXPECT_FALSE(enterCode(w, "D002"));
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(RequestingDoctorTest, TheWindowManagersCloseIsRefused) {
    AttendingDoctor1Code.clear();
    auto* w = open();
    w->show();
    // QWidget::close returns false when the window refuses the close event.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(RequestingDoctorCode, "");
}

TEST_F(RequestingDoctorTest, TheSearchButtonValidatesTheBoxItLeavesBeforeSearching) {
    AttendingDoctor1Code.clear();
    auto* w = open();
    w->show();
    code(w)->setFocus();
    code(w)->setText("0");
    {
        ui::Script boxes{{"Please Enter the Name of the requesting Doctor.", ui::vbExclamation, "Message"}};
        // The focus is still in the code box, so the click first has that box checked. Code 0
        // without a name is refused there, and the search does not start.
        w->cmdReqDoc->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(code(w)->text(), "0") << "no search ran for the code 0";
    EXPECT_EQ(name(w)->text(), "");
    EXPECT_TRUE(name(w)->isEnabled());
}

// The code and the typed name hold what the request's DoctorCode and
// DoctorName columns hold, so the name handed to the save is stored whole.
TEST_F(RequestingDoctorTest, TheCodeAndATypedNameHoldWhatTheirColumnsHold) {
    auto* w = open();
    EXPECT_EQ(HeldLength(code(w)), 10);
    code(w)->setText("0");
    {
        ui::Script boxes{{"Please Enter the Name of the requesting Doctor.", ui::vbExclamation, "Message"}};
        // Character 13 is Enter. With code 0 and no name it shows the message and opens the name
        // box, which the paste below needs.
        w->txtRequestingDoctor_KeyPress(frmRequestingDoctor::kCode, 13);
        EXPECT_TRUE(boxes.allShown());
    }
    // 140 characters are pasted and the box keeps 100; OK must hand over those 100 without cutting
    // them again.
    const QString typed = PastedInto(name(w), 140, QLatin1Char('N'));
    EXPECT_EQ(typed.size(), 100);
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorCode, "0");
    EXPECT_EQ(RequestingDoctorName, typed);
}

// No button is the dialog's default: Enter on the search button searches
// (its name written comma then blank) and leaves the dialog open; only Enter
// on OK confirms. Tab reaches OK first from the code box, then the search.
TEST_F(RequestingDoctorTest, EnterOnTheSearchButtonSearchesAndOnlyOKConfirms) {
    auto* w = showActive();
    for (QPushButton* button : w->findChildren<QPushButton*>()) EXPECT_FALSE(button->isDefault());
    w->cmdReqDoc->setFocus(Qt::TabFocusReason);
    // Set while the search button has the focus, so VEL goes to the search without a check of the
    // code box first.
    code(w)->setText("VEL");
    ui::Script boxes{ui::Script::dialog("DoctorSearchWindow", [](QDialog& d) {
        auto& list = static_cast<inhouse::DoctorSearchWindow&>(d);
        list.grdDoctors->setRow(1);
        list.cmdSelect->click();
        return list.result();
    })};
    QTest::keyClick(w->cmdReqDoc, Qt::Key_Return);
    EXPECT_TRUE(boxes.allShown());
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(RequestingDoctorCode, "");
    EXPECT_EQ(code(w)->text(), "D003");
    EXPECT_EQ(name(w)->text(), "VELASCO, JOSE");
    code(w)->setFocus(Qt::TabFocusReason);
    // Leaving the code box checks D003 again and rewrites the name, from "VELASCO, JOSE" as the
    // search wrote it to the "VELASCO ,JOSE" that OK hands over.
    QTest::keyClick(code(w), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdOK);
    QTest::keyClick(w->cmdOK, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdReqDoc);
    w->cmdOK->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(w->cmdOK, Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(RequestingDoctorCode, "D003");
    EXPECT_EQ(RequestingDoctorName, "VELASCO ,JOSE");
}

// A doctor outside the list: the code 0, Enter, the name typed and Enter
// reach OK, and Enter there confirms.
TEST_F(RequestingDoctorTest, ADoctorOutsideTheListIsConfirmedAtTheKeyboard) {
    AttendingDoctor1Code.clear();
    auto* w = showActive();
    QTest::keyClick(code(w), Qt::Key_0);
    {
        ui::Script boxes{{"Please Enter the Name of the requesting Doctor.", ui::vbExclamation, "Message"}};
        // After the message Enter has moved the focus to the name box, unlike Enter on a listed
        // code, which stays in the code box.
        QTest::keyClick(code(w), Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    ASSERT_EQ(QApplication::focusWidget(), name(w));
    // Typed in small letters on purpose: the box turns them into capitals, and the name comes back
    // as "DR OUTSIDE".
    QTest::keyClicks(name(w), "dr outside");
    QTest::keyClick(name(w), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Sent to whatever has the focus, not to OK by name, so the form closes only if Enter in the
    // name box really led to OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(RequestingDoctorCode, "0");
    EXPECT_EQ(RequestingDoctorName, "DR OUTSIDE");
}
