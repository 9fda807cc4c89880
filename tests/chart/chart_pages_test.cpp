#include "chart_fixture.h"

#include "chart/tabs/clinical_summary_page.h"
#include "chart/tabs/nurses_notes_page.h"
#include "chart/tabs/orders_page.h"
#include "chart/tabs/profile_page.h"
#include "chart/tabs/request_status_page.h"
#include "chart/tabs/schedule_page.h"
#include "chart/tabs/vital_signs_page.h"
#include "platform/ui/flex_grid.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include "platform/ui/check_list.h"

using ChartPagesTest = ChartTest;

TEST_F(ChartPagesTest, APageIsBuiltWhenFirstShownOrReachedByName) {
    frmFinal* chart = open("A0001", "H0001");
    EXPECT_TRUE(chart->ordersPage->built()) << "the tab the chart opened on";
    for (chart::ChartPage* page : std::initializer_list<chart::ChartPage*>{
             chart->requestStatusPage, chart->resultsPage, chart->vitalSignsPage, chart->nursesNotesPage,
             chart->profilePage, chart->clinicalSummaryPage, chart->schedulePage})
        EXPECT_FALSE(page->built())
            << chart->tabSSTab1->tabText(chart->tabSSTab1->indexOf(page)).toStdString();

    chart->resize(1300, 700);
    QCoreApplication::processEvents();
    chart->tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
    ASSERT_TRUE(chart->vitalSignsPage->built());
    ui::FlexGrid* vitalSigns = chart->mshflexProcessed[3];
    EXPECT_TRUE(vitalSigns->isVisible()) << "controls built on a page already on screen show";
    EXPECT_GT(vitalSigns->width(), 800) << "with their size, before the tab's load fills them";
    EXPECT_EQ(vitalSigns->horizontalScrollBar()->value(), 0) << "so the first columns stay in view";
    EXPECT_EQ(vitalSigns->Cols(), 13) << "and the tab's load laid them out";

    EXPECT_FALSE(chart->schedulePage->built());
    EXPECT_EQ(chart->MonthView1->selectedDate(), kServerNow.date());
    EXPECT_TRUE(chart->schedulePage->built());
}

TEST_F(ChartPagesTest, WhatTheHeaderWroteReachesAPageBuiltLater) {
    frmFinal* chart = open("A0002", "H0002");  // laboratory on cash basis
    ASSERT_FALSE(chart->profilePage->built());
    EXPECT_EQ(chart->txtADMDiagnosis->text(), "PNEUMONIA");
    EXPECT_EQ(chart->txtChiefComplaints->text(), "COUGH");
    EXPECT_FALSE(chart->lstListLaboratory->isEnabled());
    EXPECT_TRUE(chart->lstListXray->isEnabled());
    EXPECT_FALSE(chart->mshflexProcessed[1]->isEnabled()) << "the request lists as the header left them";
}

TEST_F(ChartPagesTest, HeaderStatementsRunOnceEachPerOpen) {
    select("A0001", "H0001");  // the list's click points the patient object at the admission
    frmFinal* chart = ui::forms().get<frmFinal>();
    connection().clearStatementLog();
    chart->OpenAdmission("H0001", "A0001", frmFinal::kSendRequests);
    tick(chart);
    const QStringList log = connection().statementLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.filter("FROM PATIENT_DATA..tbPatient P ").size(), 1) << log.join("\n").toStdString();
    EXPECT_EQ(log.filter("FROM PATIENT_DATA..tbMaster WHERE").size(), 1);
    EXPECT_EQ(QSet<QString>(log.begin(), log.end()).size(), log.size()) << log.join("\n").toStdString();
}

TEST_F(ChartPagesTest, EveryHeaderBoxHasItsLabelThoseBelowTheEdgeIncluded) {
    frmFinal* chart = open("A0001", "H0001");
    const struct {
        QWidget* box;
        const char* label;
        bool seen;
    } cases[] = {
        {chart->txtPatient, "Patient Name", true},
        {chart->txtDoctor2, "Attending Dr.:", true},
        {chart->txtDateAdmitted, "ADM. Date", true},
        {chart->txtId, "Admission#", true},
        {chart->txtPno, "Hospital#", true},
        {chart->txtRoom, "Room #", true},
        {chart->txtDob, "Birthdate", true},
        {chart->txtStatus, "Status", true},
        {chart->txtAdiet, "Diet", true},
        {chart->txtAge, "Age", true},
        {chart->txtHt, "Ht.", true},
        {chart->txtWt, "Wt.", true},
        {chart->txtSex, "Sex", true},
        {chart->txtBloodType, "B.T.", true},
        {chart->txtDiagnosis, "Diagnosis", true},
        {chart->txtDoctor1, "Admitting Dr.:", false},
        {chart->txtDoctor3, "Attending Dr.:", false},
        {chart->txtDateDischarged, "DCR. Date", false},
    };
    const QList<QLabel*> labels = chart->findChildren<QLabel*>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const auto label =
            std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == c.box; });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->text(), c.label);
        EXPECT_EQ((*label)->isHidden(), !c.seen);
        EXPECT_EQ(c.box->isHidden(), !c.seen);
    }
}

TEST_F(ChartPagesTest, RequestStatusTabListsTheAssessmentsEntered) {
    hospital.insert("BILLING..tbCashAssessment",
                    {{"Refnum", "SU0001"}, {"IDNum", "A0001"}, {"RevenueID", "LB"}});
    frmFinal* chart = open("A0001", "H0001", frmFinal::kRequestStatus);
    QGroupBox* frame = chart->fraList;
    EXPECT_EQ(frame->title(), "List of Assessment Entered");
    EXPECT_TRUE(frame->font().bold());
    EXPECT_TRUE(chart->requestStatusPage->isAncestorOf(frame));
    EXPECT_TRUE(frame->isAncestorOf(chart->mshflexList));
    EXPECT_EQ(chart->mshflexList->Cols(), 12);
    EXPECT_EQ(chart->txtMessage->text(), "No Assessment Entered........");
    EXPECT_TRUE(chart->txtMessage->isHidden());
    EXPECT_TRUE(chart->txtMessage->isReadOnly());
}

// The ledger prints the dates as the list wrote them, whichever screen wrote last.
TEST_F(ChartPagesTest, AdmissionDatesKeepTheListsTextForm) {
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2024-03-04 14:05:00', DischDate = '2024-03-09 "
        "09:30:00' "
        "WHERE IDNum = 'A0001'");
    select("A0001", "H0001");
    open("A0001", "H0001");
    EXPECT_EQ(SelectedPatient.AdmissionDate, "3/4/2024 2:05:00 PM");
    EXPECT_EQ(SelectedPatient.DischargeDate, "3/9/2024 9:30:00 AM");
    EXPECT_EQ(ui::forms().get<frmFinal>()->txtDateAdmitted->text(), "03/04/2024 02:05:00 PM")
        << "the header box keeps its own form";
}
