// The chart's tab switches: each tab's load runs under its user right and its
// one-shot reload flag; the loads themselves belong to the pages.
#include "frm_final.h"

#include "platform/db/lock_wait.h"
#include "platform/ui/msgbox.h"
#include "shared/errors.h"
#include "shared/exam_checks.h"
#include "shared/globals.h"
#include "shared/patient_status.h"
#include "shared/reload_flags.h"
#include "shared/user_rights.h"
#include "tabs/clinical_summary_page.h"
#include "tabs/nurses_notes_page.h"
#include "tabs/orders_page.h"
#include "tabs/profile_page.h"
#include "tabs/request_status_page.h"
#include "tabs/schedule_page.h"
#include "tabs/vital_signs_page.h"

#include <QTabWidget>

namespace {

// What a switch to a tab of tabSSTab1 does, by the tab's index.
struct TabSwitch {
    const QString* right;  // nullptr: every user
    const char* refusal;   // shown when the right is refused; then back to the first tab
    bool* reload;          // nullptr: loads at every visit
    void (frmFinal::*load)();
};

}  // namespace

void frmFinal::tabSSTab1_Click(int previousTab) {
    (void)previousTab;
    static const TabSwitch kTabSwitches[] = {
        {nullptr, nullptr, nullptr, nullptr},  // orders: loaded by the header and the exam lists
        {nullptr, nullptr, nullptr, &frmFinal::showRequestStatus},  // read when out of date
        {&rights::ViewResults, "Sorry you don't have access right to View Results.", &ReloadXRay,
         &frmFinal::Get_XrayResults},
        {nullptr, nullptr, &ReloadVitalSigns, &frmFinal::Get_VitalSigns},
        {nullptr, nullptr, nullptr, &frmFinal::Load_NursesNotes},
        {&rights::UpdatePatientProfile, "Sorry you don't have access right to Update Patient Profile.",
         nullptr, &frmFinal::Load_PatientProfile},
        {nullptr, nullptr, &ReloadConfinements, &frmFinal::Load_PreviousConfinements},
        {&rights::ScheduleOperation, "Sorry you don't have access right to Schedule Operation.",
         &ReloadORSchedule, &frmFinal::loadSchedule},
    };
    const int tab = tabSSTab1->currentIndex();
    if (tab < 0 || tab >= int(std::size(kTabSwitches))) return;
    const TabSwitch& on = kTabSwitches[tab];
    // A tab's load reads what it shows, nothing written: a lock held elsewhere
    // only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    Trapped([&] {
        if (on.right != nullptr && !Check_UserRight(*on.right)) {
            ui::MsgBox(QLatin1String(on.refusal), ui::vbInformation, QStringLiteral("Message"));
            tabSSTab1->setCurrentIndex(kSendRequests);
            return;
        }
        // The print right is read at every visit: it may have been withdrawn meanwhile.
        if (tab == kResults) AllowReportPrint = Check_UserRight(rights::PrintResults);
        if (on.load == nullptr || (on.reload != nullptr && !*on.reload)) return;
        (this->*on.load)();
        if (on.reload != nullptr) *on.reload = false;
    });
}

void frmFinal::tabSSTab2_Click(int previousTab) {
    (void)previousTab;
    resultsPage->tabSSTab2_Click();
}

// The public operations and loads under the names other windows call; each
// runs on its page.
void frmFinal::Get_CanPenProc() {
    requestStatusPage->Get_CanPenProc();
}
void frmFinal::mshflexProcessed_DblClick(int index) {
    requestStatusPage->mshflexProcessed_DblClick(index);
}
void frmFinal::showRequestStatus() {
    requestStatusPage->reach();
}
void frmFinal::Get_VitalSigns() {
    vitalSignsPage->Get_VitalSigns();
}
void frmFinal::Get_XrayResults() {
    resultsPage->Get_XrayResults();
}
void frmFinal::Get_UltrasoundResults() {
    resultsPage->Get_UltrasoundResults();
}
void frmFinal::Get_CTResults() {
    resultsPage->Get_CTResults();
}
void frmFinal::Get_LabResults() {
    resultsPage->Get_LabResults();
}
void frmFinal::Get_HeartResults() {
    resultsPage->Get_HeartResults();
}
void frmFinal::Get_PTResults() {
    resultsPage->Get_PTResults();
}
void frmFinal::Get_NuclearResults() {
    resultsPage->Get_NuclearResults();
}
void frmFinal::Get_PulmonaryResults() {
    resultsPage->Get_PulmonaryResults();
}
void frmFinal::Get_NeuroResults() {
    resultsPage->Get_NeuroResults();
}
void frmFinal::Load_NursesNotes() {
    nursesNotesPage->Load_NursesNotes();
}
void frmFinal::Load_PatientProfile() {
    profilePage->Load_PatientProfile();
}
void frmFinal::Load_PreviousConfinements() {
    clinicalSummaryPage->Load_PreviousConfinements();
}
void frmFinal::Load_ORRooms() {
    schedulePage->Load_ORRooms();
}
void frmFinal::Reset_ORScheduleEntry() {
    schedulePage->Reset_ORScheduleEntry();
}
void frmFinal::loadSchedule() {
    Load_ORRooms();
    Reset_ORScheduleEntry();
}
