// The pharmacy and supplies menu: its two modes, the account gate of the
// medicine request and the supervisor's STAT by-pass of cash basis.
#include "access_keys.h"
#include "keyboard.h"
#include "pharmacy_fixture.h"

#include "chart/frm_final.h"
#include "medication/pharmacy_windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Drives the menu by its click handler, by access keys or past it by the chart's F6, while a
// ui::Script answers the modal boxes in the order they are due. Database rows and settings are
// changed first, then the script is built, then the button is pressed, because the script must be
// alive when the first box opens. Forms and the by-pass values are global, so a loop that loads a
// form again also flushes its deferred deletion before the next turn.
const QString kCashBasis = QStringLiteral(
    "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
    "Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
// The breaks are \n\r here but \r\n in kByPassAgain. The constants are the expected wording of the
// boxes, so each order is kept as it stands.
const QString kByPassOffer = QStringLiteral(
    "Note: You can by-pass the cash basis condition if the request is really a 'STAT'.\n\rProvided that you "
    "will "
    "enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\rDo you want to proceed?");
const QString kByPassAgain = QStringLiteral(
    "Selected transaction will not continue! \r\nAre you sure you want to by pass the cash basis condition "
    "if "
    "the request is really a 'STAT'?");
}  // namespace

class PharmacyMenuTest : public PharmacyTest {
protected:
    // The admission and the mode are set before Form_Show, since the captions and enabled buttons
    // checked afterwards follow from SetRevenue. The reference is to the instance held by the form
    // registry and is not to be used after that form is unloaded.
    frmPharmacyRequest& menu(const QString& revenue) {
        frmPharmacyRequest& m = *ui::forms().get<frmPharmacyRequest>();
        m.IdNum = QStringLiteral("A0001");
        m.HospNum = QStringLiteral("H0001");
        m.SetRevenue = revenue;
        m.Form_Show();
        return m;
    }
    // A zero in OkeyPH holds back the pharmacy charges alone; a closed account is a different
    // condition, set by BillingDate in tbPatient. Call it before the request button is pressed.
    void cashBasis() {
        connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = 'A0001'");
    }
};

TEST_F(PharmacyMenuTest, OnlyPHExactlyIsPharmacyMode) {
    // The lower-case "ph" shows that the comparison minds case, and the empty text that a menu
    // without a mode falls to supplies.
    for (const char* revenue : {"CS", "", "ph"}) {
        frmPharmacyRequest& m = menu(revenue);
        EXPECT_EQ(m.lblPharmacy->text(), "Supplies Menu") << revenue;
        EXPECT_EQ(m.cmdRequest[3]->text(), "&Post Returned Supplies") << revenue;
        ui::Unload(&m);
        // Deferred deletions wait for the event loop, which does not run between the turns.
        // Sending them here destroys this form now, so the next turn does not meet it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Set before the menu is shown, because the state of the return button is checked straight
    // after. Button 0 stays disabled in pharmacy mode even so.
    IsAllowPostReturnTOLM = true;
    frmPharmacyRequest& m = menu("PH");
    EXPECT_EQ(m.lblPharmacy->text(), "Pharmacy Menu");
    EXPECT_EQ(m.cmdRequest[3]->text(), "&Post Returned Medicines");
    EXPECT_TRUE(m.cmdRequest[3]->isEnabled());
    EXPECT_FALSE(m.cmdRequest[0]->isEnabled());
}

// The title bar names the menu, not the program, and the small window is
// wide enough for its title and its longest button whole.
TEST_F(PharmacyMenuTest, TheTitleBarNamesTheMenuWhole) {
    for (const auto& [revenue, title] : {std::pair{"PH", "Pharmacy Menu"}, {"CS", "Supplies Menu"}}) {
        frmPharmacyRequest& m = menu(revenue);
        m.show();
        EXPECT_EQ(m.windowTitle(), title);
        // A title bar has a font of its own, so the title is measured in that one and not in the
        // form's.
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        // The title, and the room a title bar keeps for its icon and margins.
        EXPECT_GE(m.width(), metrics.horizontalAdvance(title) + 120);
        // Buttons hidden in this mode need no room. The ampersand only marks the access key and is
        // not drawn, so "&Post Returned Supplies" is measured as "Post Returned Supplies".
        for (QPushButton* button : m.cmdRequest)
            if (button->isVisibleTo(&m))
                EXPECT_GE(button->width(),
                          button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
                    << button->text().toStdString();
        ui::Unload(&m);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// At the keyboard alone: each button of the menu pressed by its own letter,
// in both modes, and Escape leaving the menu as Close does.
TEST_F(PharmacyMenuTest, EachButtonHasItsLetterAndEscapeLeavesAsCloseDoes) {
    open("A0001", "H0001");
    cashBasis();
    IsAllowPostReturnTOLM = true;
    QList<bool> returnsOpened;  // isCSRMode of each
    // The opener is replaced by one that only notes the mode it was handed, so Alt+P can be
    // checked without a return window.
    medication::setReturnOpener([&returnsOpened](const medication::ReturnHandOver& handOver) {
        returnsOpened << handOver.isCSRMode;
    });
    // The recorder holds a reference to a local list. This destructor takes it back even when an
    // ASSERT leaves the test early, and being declared after the list it runs before the list is
    // gone.
    const struct OpenerTakenBack {
        ~OpenerTakenBack() { medication::setReturnOpener({}); }
    } takenBack;
    // Access keys need a focused window, so the focus is set first. Two buttons sharing a letter
    // would make the presses below ambiguous, hence the check for clashes.
    const auto shownAtTheKeyboard = [](frmPharmacyRequest& m) {
        focusOn(m.cmdRequest[1]);
        EXPECT_EQ(accessKeyClashes(&m), QStringList()) << m.windowTitle().toStdString();
        for (QPushButton* button : m.cmdRequest)
            if (button->isVisibleTo(&m))
                EXPECT_FALSE(accessKeyOf(button->text()).isNull()) << button->text().toStdString();
    };

    // A fatal failure inside the lambda returns only from the lambda. The wrapper stops the test
    // too, so no key is pressed on a menu that never got the focus.
    ASSERT_NO_FATAL_FAILURE(shownAtTheKeyboard(menu("CS")));
    pressAccessKey(Qt::Key_P);
    EXPECT_EQ(returnsOpened, QList<bool>{true}) << "Alt+P posts returned supplies";
    pressAccessKey(Qt::Key_C);
    EXPECT_FALSE(ui::isLoaded<frmPharmacyRequest>()) << "Alt+C is Close";

    ASSERT_NO_FATAL_FAILURE(shownAtTheKeyboard(menu("PH")));
    pressAccessKey(Qt::Key_P);
    // The list runs on from the supplies menu: its press left true, and this one adds false.
    EXPECT_EQ(returnsOpened, (QList<bool>{true, false})) << "Alt+P posts returned medicines";
    {
        // With the account under cash basis, the warning alone proves that the letter reached the
        // request button, and no entry window has to be answered.
        ui::Script boxes{{kCashBasis, ui::vbExclamation, "Message"}};
        pressAccessKey(Qt::Key_R);
        EXPECT_TRUE(boxes.allShown()) << "Alt+R is the request entry";
    }
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(ui::isLoaded<frmPharmacyRequest>()) << "Escape leaves as Close does";
}

TEST_F(PharmacyMenuTest, AClosedAccountIsRefusedBeforeCashBasis) {
    open("A0001", "H0001");
    cashBasis();
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00' WHERE IDNum = 'A0001'");
    // Both conditions hold, yet the script expects one box: the closed account ends the request
    // before cash basis is looked at.
    ui::Script boxes{
        {"The patient's account has already been closed . If you have charges to make, notify the "
         "Billing staff immediately for further instructions.",
         ui::vbExclamation, ""}};
    menu("PH").cmdRequest_Click(1);
    EXPECT_TRUE(boxes.allShown());
}

// The by-pass setting is not turned on here, so the warning is the whole answer: no offer follows
// and the entry window is not loaded.
TEST_F(PharmacyMenuTest, CashBasisWithoutTheByPassSettingOnlyWarns) {
    open("A0001", "H0001");
    cashBasis();
    ui::Script boxes{{kCashBasis, ui::vbExclamation, "Message"}};
    menu("PH").cmdRequest_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(ui::isLoaded<frmPHEntry>());
}

// A refused supervisor is asked about again; the accepted one opens the
// window under the by-pass, every row says STAT, and the by-pass ends with the window.
TEST_F(PharmacyMenuTest, TheSupervisorsByPassHoldsExactlyWhileTheWindowIsShown) {
    open("A0001", "H0001");
    cashBasis();
    connection().execute(
        "UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowByPassClinicalDepartmentCashBasis = 1");
    // Reads the settings again, so that the menu goes by the row just updated.
    Load_HospitalSettings();
    bool byPassWhileShown = false;
    QString validatedWhileShown, statOfRow;
    ui::Script boxes{{kCashBasis, ui::vbExclamation, "Message"},
                     {kByPassOffer, ui::vbYesNo | ui::vbInformation, "Message", ui::vbYes},
                     ui::Script::dialog("frmSupervisorAccessCode",
                                        [](QDialog&) {
                                            // A refusal is acted out as an empty SupervisorID
                                            // along with Rejected, and leads to the second
                                            // question instead of the entry window.
                                            SupervisorID.clear();
                                            return int(QDialog::Rejected);
                                        }),
                     {kByPassAgain, ui::vbYesNo | ui::vbInformation, "Message", ui::vbYes},
                     ui::Script::dialog("frmSupervisorAccessCode",
                                        [](QDialog&) {
                                            // The acceptance leaves its result in globals, which
                                            // outlive the dialog and are still set when the entry
                                            // window opens.
                                            SupervisorID = QStringLiteral("S0001");
                                            ValidationRemarks = QStringLiteral("Allowed ");
                                            return int(QDialog::Accepted);
                                        }),
                     ui::Script::dialog("frmPHEntry", [&](QDialog& dialog) {
                         auto& entry = static_cast<frmPHEntry&>(dialog);
                         // Copied while the window is up, because the by-pass is already over when
                         // cmdRequest_Click returns.
                         byPassWhileShown = IsStatByPass;
                         validatedWhileShown = ValidatedUserID;
                         enter(entry, "1001");
                         statOfRow = cell(entry, 1, 9);
                         // Leaves by Close with the medicine unsaved, so the by-pass has to end
                         // without the help of a save.
                         entry.cmdMedOption_Click(1);
                         return int(QDialog::Rejected);
                     })};
    menu("PH").cmdRequest_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(byPassWhileShown);
    EXPECT_EQ(validatedWhileShown, "S0001");
    EXPECT_EQ(statOfRow, "Y");
    EXPECT_FALSE(IsStatByPass);
    EXPECT_TRUE(SupervisorID.isEmpty()) << "a later request writes no by-pass note";
}

TEST_F(PharmacyMenuTest, F6OpensTheMedicineWindowOnTheChartsAdmission) {
    frmFinal* chart = open("A0001", "H0001");
    QString idNum, hospNum;
    // The script has no entry for the menu: F6 goes from the chart straight to the medicine
    // window. The numbers are copied out because the form is read only while its dialog runs.
    ui::Script boxes{ui::Script::dialog("frmPHEntry", [&](QDialog& dialog) {
        auto& entry = static_cast<frmPHEntry&>(dialog);
        idNum = entry.IdNum;
        hospNum = entry.HospNum;
        return int(QDialog::Rejected);
    })};
    QTest::keyClick(chart->txtPatient, Qt::Key_F6);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(idNum, "A0001");
    EXPECT_EQ(hospNum, "H0001");
}

// Escape is the Close button's while nothing is typed; a medicine typed
// keeps the window, which then ends only by Close or a save.
TEST_F(PharmacyMenuTest, EscapeClosesTheMedicineWindowOpenedByF6UntilAMedicineIsTyped) {
    frmFinal* chart = open("A0001", "H0001");
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed);
        // Starts as true, so the turn with nothing typed passes only when the lambda ran and found
        // the form unloaded.
        bool loadedAfterEscape = true;
        ui::Script boxes{ui::Script::dialog("frmPHEntry", [&](QDialog& dialog) {
            auto& entry = static_cast<frmPHEntry&>(dialog);
            entry.show();
            // The Escape below goes to the focused widget, and there is one only once the window
            // is active.
            QApplication::setActiveWindow(&entry);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&entry));
            if (typed) enter(entry, "1001");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            loadedAfterEscape = ui::isLoaded<frmPHEntry>();
            // Escape left the window loaded in this turn, so it is closed by its button; otherwise
            // the check after the script would still find it.
            if (typed) {
                EXPECT_EQ(cell(entry, 1, 1), "1001");
                entry.cmdMedOption[1]->click();
            }
            return int(QDialog::Rejected);
        })};
        QTest::keyClick(chart->txtPatient, Qt::Key_F6);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(loadedAfterEscape, typed);
        EXPECT_FALSE(ui::isLoaded<frmPHEntry>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PharmacyMenuTest, DeleteAsksAndRenumbersAndAnInvalidStatIsReset) {
    frmPHEntry& entry = entryWindow();
    {
        ui::Script boxes{
            {"Row cannot be deleted because there are no entries yet.", ui::vbInformation, "Notification"}};
        entry.grid().Form_KeyDown(ui::kKeyF3);  // F3 is the Delete button
        EXPECT_TRUE(boxes.allShown());
    }
    enter(entry, "1001");
    enter(entry, "BID");
    enter(entry, "4");
    // An empty Enter passes Remarks, which may stay blank, and brings the box to Stat.
    enter(entry, "");
    {
        ui::Script boxes{
            {"Invalid entry. Please enter <Y> STAT and <N> Non STAT.", ui::vbInformation, "Notification"}};
        enter(entry, "X");
        EXPECT_TRUE(boxes.allShown());
    }
    // The refused X is not kept: the cell goes back to N, and the box waits there for the Y typed
    // next.
    EXPECT_EQ(cell(entry, 1, 9), "N");
    EXPECT_EQ(entry.mshflexEntry->Col(), 9) << "the box stays";
    enter(entry, "Y");
    enter(entry, "1003");
    // Rows counts the heading too, so 3 means the two medicines.
    ASSERT_EQ(entry.mshflexEntry->Rows(), 3);
    // Delete works on the current row. The box stood on row 2 after 1003, so it is moved back to
    // the paracetamol.
    entry.grid().setRow(1);
    {
        // Answered No first: the question by itself must leave all three rows in place.
        ui::Script boxes{{"Are you sure to delete PARACETAMOL 500MG TAB?", ui::vbYesNo | ui::vbQuestion,
                          "Confirmation", ui::vbNo}};
        entry.cmdMedOption_Click(2);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(entry.mshflexEntry->Rows(), 3);
    {
        ui::Script boxes{{"Are you sure to delete PARACETAMOL 500MG TAB?", ui::vbYesNo | ui::vbQuestion,
                          "Confirmation", ui::vbYes}};
        entry.cmdMedOption_Click(2);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(entry.mshflexEntry->Rows(), 2);
    // With the first medicine gone, 1003 moves up from row 2 to row 1, and column 0 is numbered to
    // match its new place.
    EXPECT_EQ(cell(entry, 1, 1), "1003");
    EXPECT_EQ(cell(entry, 1, 0), "1");
}
