// The menu tree's design states and the handlers that check a right or a sign-in.
#include "menus_fixture.h"

#include "platform/inhouse/pelmar_classes.h"
#include "receivables/frm_recievable.h"
#include "receivables/frm_search_recievable.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/selected_patient.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

struct ItemState {
    const char* name;
    bool visible;
    bool enabled;
};

}  // namespace

TEST_F(MenusTest, ItemsStartHiddenOrDisabledAsDesigned) {
    const ItemState items[] = {
        {"mnuOpen", true, true},        {"mnuChargeSlip", true, true},
        {"mnuUser", true, true},        {"mnuAudit", false, false},
        {"mnuMonthly", false, false},   {"mnuDiet", true, true},
        {"mnuCensus", true, true},      {"mnuDischarge", true, true},
        {"mnuDetailed", true, true},    {"mnuSummary", true, true},
        {"mnuLedger", true, false},     {"mnuAssessment", false, false},
        {"mnuCF4", true, true},         {"mnuDischargeNoticeStatus", true, true},
        {"mnuFluidIO", false, false},   {"mnuInfo", true, false},
        {"mnuRS", true, false},         {"mnuRecvbles", true, true},
        {"mnuMaintained", true, false}, {"mnuChange", true, true},
        {"mnuCancel", true, true},      {"mnuExitApps", true, true},
    };
    for (const ItemState& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = window->findChild<QAction*>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isVisible(), item.visible);
        EXPECT_EQ(action->isEnabled(), item.enabled);
    }
}

TEST_F(MenusTest, ReportDropDownOffersOnlyItsSelectableEntries) {
    const std::pair<const char*, bool> entries[] = {
        {"Audit", false}, {"Month", false}, {"Diet", true}, {"Census", true}, {"Discharge", true}};
    for (const auto& [key, selectable] : entries) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(window->Toolbar1MenuItems.contains(QString::fromLatin1(key)));
        EXPECT_EQ(window->Toolbar1MenuItems.value(QString::fromLatin1(key))->isEnabled(), selectable);
    }
    EXPECT_EQ(window->Toolbar1Buttons.value("Report")->text(), "View Reports");
    EXPECT_EQ(window->Toolbar1Buttons.value("Report")->toolTip(), "Reports");
    EXPECT_EQ(window->Toolbar1Buttons.value("Exit")->text(), "Exit App.");
    EXPECT_EQ(window->Toolbar1Buttons.value("Open")->toolTip(), "Patient List");
}

TEST_F(MenusTest, ButtonFacesOfReportAndExitDoNothingButTheExitEntryCloses) {
    window->show();
    ui::Script none;
    window->Toolbar1_ButtonClick("Report");
    window->Toolbar1_ButtonClick("Exit");
    EXPECT_TRUE(window->isVisible());
    window->Toolbar1_ButtonMenuClick("Unknown");
    EXPECT_TRUE(window->isVisible());
    window->Toolbar1_ButtonMenuClick("Exit");
    EXPECT_FALSE(window->isVisible());
}

namespace {

// The granted item opens the charge slip counter check.
ui::Script::Entry counterCheck() {
    return ui::Script::dialog("frmChargeSlipVerification", [](QDialog&) { return int(QDialog::Rejected); });
}

}  // namespace

TEST_F(MenusTest, ChargeSlipSettingTestsTheLoggedInUserWhenValidationIsCancelled) {
    const auto cancelled = ui::Script::dialog("frmTransaction_UserValidation", [](QDialog&) {
        ValidatedUserID.clear();
        return int(QDialog::Rejected);
    });
    {
        ui::Script boxes{
            cancelled,
            {"Sorry you don't have access right for Charge Slip Setting.", ui::vbInformation, "Message"}};
        window->mnuChargeSlip_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    grant("N0101", "|20");
    ui::Script boxes{cancelled, counterCheck()};
    window->mnuChargeSlip_Click();
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(MenusTest, ChargeSlipSettingTestsTheValidatedUser) {
    grant("N0202", "|20");
    ui::Script boxes{ui::Script::dialog("frmTransaction_UserValidation",
                                        [](QDialog&) {
                                            ValidatedUserID = QStringLiteral("N0202");
                                            return int(QDialog::Accepted);
                                        }),
                     counterCheck()};
    window->mnuChargeSlip_Click();
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(MenusTest, RefusedUserSettingsAsksOnceMoreAndOpensNothing) {
    for (bool secondAnswer : {false, true}) {
        user().checks = 0;
        user().answers = {false, secondAnswer};
        ui::Script boxes{{"Invalid Password", ui::vbCritical}};
        window->mnuUser_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(user().checks, 2);
    }
}

TEST_F(MenusTest, GrantedUserSettingsOpensTheUserRightsScreen) {
    user().answers = {true};
    ui::Script boxes{ui::Script::dialog("frmUserRights", [](QDialog&) { return int(QDialog::Rejected); })};
    window->mnuUser_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(user().checks, 1);
}

TEST_F(MenusTest, ReceivableUpdateDisablesThePatientItemsOnlyWhenGranted) {
    for (QAction* item : {window->mnuInfo, window->mnuLedger, window->mnuRS}) item->setEnabled(true);
    {
        ui::Script boxes{
            {"Sorry you don't have access right for Receivable Entry.", ui::vbInformation, "Message"}};
        window->mnuRecvbles_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(window->mnuInfo->isEnabled());
    grant("N0101", "|13");
    ui::Script none;
    window->mnuRecvbles_Click();
    for (QAction* item : {window->mnuInfo, window->mnuLedger, window->mnuRS}) EXPECT_FALSE(item->isEnabled());
    // The late-charge window opens without a patient; a second click brings the same one forward.
    ASSERT_TRUE(ui::isLoaded<frmRecievable>());
    frmRecievable* opened = ui::forms().get<frmRecievable>();
    window->mnuRecvbles_Click();
    EXPECT_EQ(ui::forms().get<frmRecievable>(), opened);
    EXPECT_FALSE(opened->Command1[0]->isEnabled());
    // A choice in the receivable list lets the ledger and request status print it.
    frmSearchRecievable::SwitchPatientMenus(true);
    EXPECT_TRUE(window->mnuLedger->isEnabled());
    EXPECT_TRUE(window->mnuRS->isEnabled());
    ui::Unload(opened);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MenusTest, WindowMenuListsTheOpenChildWindows) {
    auto* child = new QWidget;
    child->setWindowTitle("Patient List");
    window->mdiArea->addSubWindow(child)->show();
    Q_EMIT window->mnuWindow->aboutToShow();
    QStringList captions;
    for (QAction* item : window->mnuWindow->actions())
        if (!item->isSeparator()) captions << item->text();
    EXPECT_EQ(captions, QStringList{"&1 Patient List"});
}

TEST_F(MenusTest, ClaimFormGetsThePatientAndATitleEvenWithoutAnAdmission) {
    for (const QString& idNum : {QStringLiteral("A0001"), QString()}) {
        SelectedPatient.PatientIdNum = idNum;
        SelectedPatient.PatientFullName = QStringLiteral("DELA CRUZ, JUAN");
        QString title;
        ui::Script boxes{ui::Script::dialog("frmCF4Entry", [&title](QDialog& d) {
            title = d.windowTitle();
            return int(QDialog::Rejected);
        })};
        window->mnuCF4_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(title, "PhilHealth CF4 Entries  - DELA CRUZ, JUAN ( " + idNum + " )");
        ASSERT_NE(CF4Class, nullptr);
        EXPECT_EQ(CF4Class->IdNum, idNum);
        EXPECT_EQ(CF4Class->StationID, "TLM");
        EXPECT_EQ(CF4Class->EmployeeCode, "N0101");
        EXPECT_FALSE(CF4Class->ShowPrint);
    }
    SelectedPatient = {};
}
