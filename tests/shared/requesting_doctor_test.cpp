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
    void SetUp() override {
        StationTest::SetUp();
        addDoctor("D001", "ROMUALDEZ", "FERDINAND", false);
        addDoctor("D002", "VELOSO", "MARIA", false);
        addDoctor("D003", "VELASCO", "JOSE", false);
        addDoctor("D010", "ESCALONA", "MARK", true);
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        AttendingDoctor1Code = QStringLiteral("D001");
        RequestingDoctorCode = QStringLiteral("EARLIER");
        RequestingDoctorName = QStringLiteral("EARLIER");
    }
    void TearDown() override {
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
    frmRequestingDoctor* open() { return ui::forms().get<frmRequestingDoctor>(); }
    QLineEdit* code(frmRequestingDoctor* w) { return w->txtRequestingDoctor[frmRequestingDoctor::kCode]; }
    QLineEdit* name(frmRequestingDoctor* w) { return w->txtRequestingDoctor[frmRequestingDoctor::kName]; }
    // Types a code and leaves the box; true when the validation let the focus go.
    bool enterCode(frmRequestingDoctor* w, const QString& text) {
        code(w)->setText(text);
        bool cancel = false;
        w->txtRequestingDoctor_Validate(frmRequestingDoctor::kCode, cancel);
        return !cancel;
    }
    static bool isOpen() { return ui::isLoaded<frmRequestingDoctor>(); }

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
    code(w)->setText("ESC");
    w->cmdReqDoc_Click();
    EXPECT_EQ(code(w)->text(), "D010");
    EXPECT_EQ(name(w)->text(), "ESCALONA, MARK");
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorName, "ESCALONA, MARK");
}

TEST_F(RequestingDoctorTest, AnUnknownCodeIsRefusedAndKeepsTheFocus) {
    auto* w = open();
    ui::Script boxes{notFound, notFound};
    EXPECT_FALSE(enterCode(w, "D999"));
    code(w)->setText("D999");
    w->cmdReqDoc_Click();
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(RequestingDoctorTest, CodeZeroTakesATypedNameAndReturnsTheCodeAsTyped) {
    auto* w = open();
    name(w)->clear();
    {
        ui::Script boxes{{"Please Enter the Name of the requesting Doctor.", ui::vbExclamation, "Message"}};
        EXPECT_FALSE(enterCode(w, " 0 "));
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(name(w)->isEnabled());
    name(w)->setText("DR. OUTSIDE");
    EXPECT_TRUE(enterCode(w, " 0 "));
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorCode, " 0 ");
    EXPECT_EQ(RequestingDoctorName, "DR. OUTSIDE");
}

TEST_F(RequestingDoctorTest, SeveralDoctorsOpenTheDoctorsListToPickFrom) {
    auto* w = open();
    ui::Script boxes{ui::Script::dialog("DoctorSearchWindow", [](QDialog& d) {
        auto& list = static_cast<inhouse::DoctorSearchWindow&>(d);
        EXPECT_EQ(list.grdDoctors->TextMatrix(1, 2), "VELASCO");
        EXPECT_EQ(list.grdDoctors->TextMatrix(2, 2), "VELOSO");
        list.grdDoctors->setRow(2);
        list.cmdSelect->click();
        return list.result();
    })};
    EXPECT_TRUE(enterCode(w, "VEL"));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(code(w)->text(), "D002");
    EXPECT_EQ(name(w)->text(), "VELOSO ,MARIA");
}

TEST_F(RequestingDoctorTest, EnterInTheCodeBoxEmptiesTheNameAndValidates) {
    auto* w = open();
    w->show();
    w->activateWindow();
    code(w)->setFocus();
    code(w)->clear();
    QTest::keyClicks(code(w), "d0'03");
    EXPECT_EQ(code(w)->text(), "D003");
    QTest::keyClick(code(w), Qt::Key_Return);
    EXPECT_EQ(name(w)->text(), "VELASCO ,JOSE");
    EXPECT_EQ(w->focusWidget(), code(w));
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
    connection().execute("DROP TABLE BUILD_FILE..tbCoDoctor");
    ui::Script boxes{standardErrorOf(connection(), "SELECT DoctorID FROM BUILD_FILE..tbCoDoctor")};
    EXPECT_FALSE(enterCode(w, "D002"));
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(RequestingDoctorTest, TheWindowManagersCloseIsRefused) {
    AttendingDoctor1Code.clear();
    auto* w = open();
    w->show();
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
        w->txtRequestingDoctor_KeyPress(frmRequestingDoctor::kCode, 13);
        EXPECT_TRUE(boxes.allShown());
    }
    const QString typed = PastedInto(name(w), 140, QLatin1Char('N'));
    EXPECT_EQ(typed.size(), 100);
    w->cmdOK_Click();
    EXPECT_EQ(RequestingDoctorCode, "0");
    EXPECT_EQ(RequestingDoctorName, typed);
}

// OK is the dialog's default button: Enter on it, or on the search button
// that Tab reaches first, confirms the doctor as a click would. Enter in the
// code box still only looks the code up.
TEST_F(RequestingDoctorTest, EnterOnTheButtonsConfirmsTheDoctor) {
    for (const int tabs : {1, 2}) {
        SCOPED_TRACE(tabs);
        auto* w = open();
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), code(w));
        QTest::keyClick(code(w), Qt::Key_Return);
        EXPECT_TRUE(isOpen());
        for (int tab = 0; tab < tabs; ++tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tabs == 1 ? static_cast<QWidget*>(w->cmdReqDoc) : w->cmdOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(RequestingDoctorCode, "D001");
        EXPECT_EQ(RequestingDoctorName, "ROMUALDEZ ,FERDINAND");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A doctor outside the list: the code 0, Enter, the name typed and Enter
// reach OK, and Enter there confirms.
TEST_F(RequestingDoctorTest, ADoctorOutsideTheListIsConfirmedAtTheKeyboard) {
    AttendingDoctor1Code.clear();
    auto* w = open();
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    QTest::keyClick(code(w), Qt::Key_0);
    {
        ui::Script boxes{{"Please Enter the Name of the requesting Doctor.", ui::vbExclamation, "Message"}};
        QTest::keyClick(code(w), Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    ASSERT_EQ(QApplication::focusWidget(), name(w));
    QTest::keyClicks(name(w), "dr outside");
    QTest::keyClick(name(w), Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(RequestingDoctorCode, "0");
    EXPECT_EQ(RequestingDoctorName, "DR OUTSIDE");
}
