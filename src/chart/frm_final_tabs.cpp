// The chart's tab switches, each loading its tab under its user right and
// its one-shot reload flag, and the layouts of the grids the tabs hold.
#include "frm_final.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/exam_checks.h"
#include "shared/globals.h"
#include "shared/patient_status.h"
#include "shared/reload_flags.h"
#include "shared/user_rights.h"

#include <QListWidget>
#include <QTabWidget>
#include <cmath>

namespace {

// VB's CLng: to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

// A list grid as every load leaves it before its rows: cleared, its columns
// and titles, two rows (the titles and one blank row).
void layOut(ui::FlexGrid* grid, const QString& format) {
    grid->Clear();
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFormatString(format);
    grid->setRows(2);
    grid->setColWidth(0, 1);
}

const QString kEmptyRequests = QStringLiteral(
    " |<ITEM DESCRIPTION                                     |QTY|DEPT|<DATE/TIME                     "
    "|<Code");
const QString kEmptyResults = QStringLiteral(
    " |<EXAM                                        |<REQUEST DATE/TIME   |<RESULT DATE/TIME    |<STATUS");

// Right granted, or the refusal and back to the first tab.
bool rightOrBack(QTabWidget* tabs, const QString& right, const QString& refusal) {
    if (Check_UserRight(right)) return true;
    ui::MsgBox(refusal, ui::vbInformation, QStringLiteral("Message"));
    tabs->setCurrentIndex(frmFinal::kSendRequests);
    return false;
}

}  // namespace

void frmFinal::tabSSTab1_Click(int previousTab) {
    (void)previousTab;
    try {
        if (tabSSTab1->currentIndex() == kResults) {
            if (!rightOrBack(tabSSTab1, QStringLiteral("10"),
                             QStringLiteral("Sorry you don't have access right to View Results.")))
                return;
            AllowReportPrint = Check_UserRight(QStringLiteral("16"));
            if (ReloadXRay) {
                Get_XrayResults();
                ReloadXRay = false;
            }
        }
        if (tabSSTab1->currentIndex() == kVitalSigns && ReloadVitalSigns) {
            Get_VitalSigns();
            ReloadVitalSigns = false;
        }
        if (tabSSTab1->currentIndex() == kNursesNotes) Load_NursesNotes();
        if (tabSSTab1->currentIndex() == kProfile) {
            if (!rightOrBack(tabSSTab1, QStringLiteral("11"),
                             QStringLiteral("Sorry you don't have access right to Update Patient Profile.")))
                return;
            Load_PatientProfile();
        }
        if (tabSSTab1->currentIndex() == kClinicalSummary && ReloadConfinements) {
            Load_PreviousConfinements();
            ReloadConfinements = false;
        }
        if (tabSSTab1->currentIndex() == kSchedule) {
            if (!rightOrBack(tabSSTab1, QStringLiteral("12"),
                             QStringLiteral("Sorry you don't have access right to Schedule Operation.")))
                return;
            if (ReloadORSchedule) {
                Load_ORRooms();
                Reset_ORScheduleEntry();
                ReloadORSchedule = false;
            }
        }
    } catch (const std::exception& error) {
        Show_Error(error);
    }
}

void frmFinal::tabSSTab2_Click(int previousTab) {
    (void)previousTab;
    struct SubTab {
        bool* flag;
        void (frmFinal::*load)();
    };
    static const SubTab kSubTabs[] = {{nullptr, nullptr},
                                      {&ReloadUltrasound, &frmFinal::Get_UltrasoundResults},
                                      {&ReloadCTScan, &frmFinal::Get_CTResults},
                                      {&ReloadLaboratory, &frmFinal::Get_LabResults},
                                      {&ReloadHeart, &frmFinal::Get_HeartResults},
                                      {&ReloadPT, &frmFinal::Get_PTResults},
                                      {&ReloadNuclear, &frmFinal::Get_NuclearResults},
                                      {&ReloadPulmonary, &frmFinal::Get_PulmonaryResults},
                                      {&ReloadNeuro, &frmFinal::Get_NeuroResults}};
    const int tab = tabSSTab2->currentIndex();
    if (tab <= kXray || tab > kNeurology) return;
    const SubTab& sub = kSubTabs[tab];
    if (!*sub.flag) return;
    try {
        (this->*sub.load)();
        *sub.flag = false;
    } catch (const std::exception& error) {
        Show_Error(error);
    }
}

void frmFinal::Form_Initialize() {
    // Before the chart is first shown the grid has no width of its own yet: take the designed one.
    constexpr int kDesignedOrdersWidth = 11400;
    const int w =
        mshflexOrders->isVisible() ? ui::pixelsToTwips(mshflexOrders->width()) : kDesignedOrdersWidth;
    const int a = roundHalfEven(w / 13.0 + 500);
    layOut(mshflexOrders, QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
                              QStringLiteral("|QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|"
                                             "TRANSPLANT|DIALYSIS"));
    mshflexOrders->setCols(17);
    const int widths[17] = {
        1, a, a, 1 + 4000, a, IsShowAmount ? a : 0, a, a, roundHalfEven(w / 13.0 + 3000), 0, 0, 0,
        0, 0, 0, 0,        0};
    for (int col = 0; col < 17; ++col) mshflexOrders->setColWidth(col, widths[col]);

    layOut(mshflexProfileList, QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
                                   QStringLiteral("|<ProfileID|<ProfileName") +
                                   QString(22, QLatin1Char(' ')));
    int col = 0;
    for (int width : {1, 700, 2000, 700, 2000}) mshflexProfileList->setColWidth(col++, width);

    mshflexReports->Clear();
    mshflexReports->setCols(4);
    mshflexReports->setRows(2);
    mshflexReports->setFixedRows(1);
    mshflexReports->setTextMatrix(0, 1, QString());
    mshflexReports->setTextMatrix(0, 2, QString());
    mshflexReports->setTextMatrix(0, 3, QStringLiteral("Report Name"));
    col = 0;
    for (int width : {0, 0, 350, 4800}) mshflexReports->setColWidth(col++, width);

    for (QListWidget* list : {lstListLaboratory, lstListXray, lstListUltra, lstListOthers}) list->clear();
    RequestedMsgHead = QStringLiteral("The same exam had been requested at...");
    RequestedMsgTail = QStringLiteral("   and it is Pending...");
    SpecimenCode = TransplantID = DialysisID = QStringLiteral("0");
}

void frmFinal::Get_CanPenProc() {
    for (int i = 0; i < 3; ++i) {
        layOut(mshflexProcessed[i], kEmptyRequests);
        mshflexProcessed[i]->setEnabled(false);
    }
}

void frmFinal::CSR() {}

void frmFinal::Get_VitalSigns() {
    layOut(mshflexProcessed[3],
           QStringLiteral("  |<Date / Time         |<Blood Pressure        |<Temperature |<R.R |<P.R  "
                          "|<O.S. |<Encoder |< |< |< |< |<ScheduleTime"));
}

void frmFinal::Get_XrayResults() {
    layOut(mshflexXray, kEmptyResults);
}
void frmFinal::Get_UltrasoundResults() {
    layOut(mshflexUltra, kEmptyResults);
}
void frmFinal::Get_CTResults() {
    layOut(mshflexCT, kEmptyResults);
}
void frmFinal::Get_LabResults() {
    layOut(mshflexLab, kEmptyResults);
}
void frmFinal::Get_HeartResults() {
    layOut(mshflexHeart, kEmptyResults);
}
void frmFinal::Get_PTResults() {
    layOut(mshflexPT, kEmptyResults);
}
void frmFinal::Get_NuclearResults() {
    layOut(mshflexNuclear, kEmptyResults);
}
void frmFinal::Get_PulmonaryResults() {
    layOut(mshflexPulmo, kEmptyResults);
}
void frmFinal::Get_NeuroResults() {
    layOut(mshflexNeuro, kEmptyResults);
}

// The documentation tabs' own loaders fill their controls; the frame keeps
// them empty until then.
void frmFinal::Load_NursesNotes() {}
void frmFinal::Load_PatientProfile() {}
void frmFinal::Load_PreviousConfinements() {}
void frmFinal::Load_ORRooms() {}
void frmFinal::Reset_ORScheduleEntry() {}
