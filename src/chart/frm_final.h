// frmFinal: the patient chart, the one window in which the nurse works on one
// admission. Its key is the admission id in txtId (and the hospital number in
// txtPno); every tab, button and key of the chart works on that admission.
//
// Opening it (what the patient list does):
//   auto* chart = ui::forms().get<frmFinal>();   // first reference: Form_Load runs here
//   ...set the reload flags (shared/reload_flags.h)...
//   chart->OpenAdmission(hospNum, idNum, tab);    // writes txtPno/txtId, picks the tab, shows it
// The header loads on the next timer tick, for every admission handed over.
#pragma once

#include "chart_windows.h"
#include "platform/ui/form.h"
#include "shared/approval_scope.h"
#include "tabs/chart_page.h"
#include "tabs/results_page.h"
#include "tabs/text_box.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

class QCalendarWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace ui {
class CheckList;
class FlexGrid;
}  // namespace ui

namespace inhouse {
class clsAdmission;
}

class ExamPicker;

namespace chart {
struct PickDepartment;
struct OtherDepartment;
struct PickGates;
class ClinicalSummaryPage;
class NursesNotesPage;
class OrdersPage;
class ProfilePage;
class RequestStatusPage;
class SchedulePage;
class VitalSignsPage;
}  // namespace chart

class frmFinal : public ui::Form {
    Q_OBJECT
public:
    explicit frmFinal(QWidget* parent = nullptr);
    ~frmFinal() override;

    // Tabs of tabSSTab1 and sub-tabs of tabSSTab2, by the index the chart's code uses.
    enum Tab {
        kSendRequests,
        kRequestStatus,
        kResults,
        kVitalSigns,
        kNursesNotes,
        kProfile,
        kClinicalSummary,
        kSchedule
    };
    using enum chart::ResultsPage::ResultTab;

    // Hands an admission to the chart: writes txtPno and txtId, selects the tab
    // (its load runs under its reload flag), switches Timer1 on so the header
    // of this admission loads at the next tick, and shows the chart modeless
    // in front. Safe to call while the chart already shows another admission:
    // orders picked for that one and not sent are asked about first, as on the
    // way back to the list, and the chart stays on it when the nurse says No.
    // False when the chart stayed.
    bool OpenAdmission(const QString& hospNum, const QString& idNum, int tab);

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The orders reset: a fresh batch of orders, every exam list refilled unticked.
    void Form_Initialize();
    // Form_Initialize without the station reports: settings, exam lists, the orders grid.
    void resetOrders();

    // --- the orders (frm_final_orders.cpp, frm_final_send.cpp)
    // The supervisor's by-pass of cash basis given for this batch of orders
    // (a window opened under it put rows in): the send notes it for each row,
    // and it ends with the batch, sent or dropped.
    Approval ordersByPass;
    void lstListLaboratory_Click();
    void lstListXray_Click();
    void lstListUltra_Click();
    // The other departments' lines: the gate, then the department's window.
    void lstListOthers_Click();
    // A department picker's tick or untick, and its Close.
    void pickerLineClicked(ExamPicker& picker);
    void closePicker(ExamPicker& picker);
    void mshflexOrders_DblClick();
    void cmdDelete_Click();
    void cmdSave_Click();
    // The list of posted laboratory exams of this admission, to print a form again.
    void cmdReprintLabForm_Click();
    // The search buttons under the three lists open the typed request entry
    // (frm_final_request_entry.cpp) after the lists' own gates.
    void cmdLabMore_Click();
    void cmdXrayMore_Click();
    void cmdUltraMore_Click();
    // The list a row of the orders grid came from, by the name in its LIST
    // column (a picker's list loads its window); nullptr for any other name.
    ui::CheckList* examListNamed(const QString& listName);

    void Timer1_Timer();
    void Load_PatientHeader();
    void Set_DepartmentAccess();
    void tabSSTab1_Click(int previousTab);
    void tabSSTab2_Click(int previousTab);

    // The action buttons, by index (frm_final_actions.cpp), and the gates
    // before the windows that charge the account.
    void cmdNextPatient_Click(int index);
    void Open_PostCharges();
    void Open_PharmacyEntry();
    void Open_CashAssessment();

    // The function keys, apostrophes and the way back to the patient list
    // (frm_final_keys.cpp). Form_KeyDown clears the key code it was given.
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyPress(int& keyAscii);
    void cmdExit_Click();

    // Public operations other windows call.
    void CSR();
    void Get_CanPenProc();
    // The revoke of a pending request; on the other lists (the vital signs'
    // too) a double-click with the right refreshes the request lists.
    void mshflexProcessed_DblClick(int index);
    void Get_VitalSigns();
    void Get_HeartResults();
    void Get_PTResults();
    void Get_NuclearResults();

    // Loaders of the tabs, run by the tab clicks.
    void Get_XrayResults();
    void Get_UltrasoundResults();
    void Get_CTResults();
    void Get_LabResults();
    void Get_PulmonaryResults();
    void Get_NeuroResults();
    void Load_NursesNotes();
    void Load_PatientProfile();
    void Load_PreviousConfinements();
    void Load_ORRooms();
    void Reset_ORScheduleEntry();

    // Action button 10, "Add Additional Doctor's": the admission's doctors,
    // then the header again so its doctor boxes show what was saved.
    void showPatientDoctors();

    // Points the shared patient object at this chart's admission (txtId) and
    // re-reads it: the patient list may have pointed it at another patient.
    // False when the admission is not found.
    bool PointPatientSearchAtChart();

    // The caption without the status tags the header load appends.
    QString baseCaption() const { return baseCaption_; }

    // --- header frame
    QFrame* frame3;
    QLineEdit* txtPatient;
    QLineEdit* txtDoctor1;  // admitting; below the visible edge
    QLineEdit* txtDoctor2;  // first attending
    QLineEdit* txtDoctor3;  // second attending; below the visible edge
    QLineEdit* txtId;
    QLineEdit* txtPno;
    QLineEdit* txtDateAdmitted;
    QLineEdit* txtDateDischarged;  // below the visible edge
    QLineEdit* txtDob;
    QLineEdit* txtRoom;
    QLineEdit* txtAge;
    QLineEdit* txtSex;
    QLineEdit* txtBloodType;
    QLineEdit* txtStatus;
    QLineEdit* txtAdiet;
    QLineEdit* txtHt;
    QLineEdit* txtWt;
    QTextEdit* txtDiagnosis;
    QVector<QLabel*> lblPhilhealth;  // (0) "PHIC TYPE ", (1) the type

    // --- tabs
    QTabWidget* tabSSTab1;

    // The pages of tabSSTab1, each built when first shown; the controls
    // below reach into them under the names the chart's code uses.
    chart::OrdersPage* ordersPage;
    chart::RequestStatusPage* requestStatusPage;
    chart::ResultsPage* resultsPage;
    chart::VitalSignsPage* vitalSignsPage;
    chart::NursesNotesPage* nursesNotesPage;
    chart::ProfilePage* profilePage;
    chart::ClinicalSummaryPage* clinicalSummaryPage;
    chart::SchedulePage* schedulePage;

    // tab 0: orders
    chart::PageControl<QGroupBox> frame2;
    chart::PageControl<ui::CheckList> lstListLaboratory;
    chart::PageControl<ui::CheckList> lstListXray;
    chart::PageControl<ui::CheckList> lstListUltra;
    chart::PageControl<ui::CheckList> lstListOthers;
    chart::PageControl<QPushButton> cmdLabMore;
    chart::PageControl<QPushButton> cmdXrayMore;
    chart::PageControl<QPushButton> cmdUltraMore;
    chart::PageControl<ui::FlexGrid> mshflexOrders;
    chart::PageControl<ui::FlexGrid> mshflexProfileList;  // never shown
    chart::PageControl<QPushButton> cmdSave;
    chart::PageControl<QPushButton> cmdDelete;

    // tab 1: request status (0 processed, 1 pending, 2 cancelled), the
    // assessments entered and the reports; mshflexProcessed(3) is the
    // vital-signs grid of tab 3
    chart::PageControlArray<ui::FlexGrid> mshflexProcessed;
    chart::PageControl<ui::FlexGrid> mshflexReports;
    chart::PageControl<QGroupBox> fraList;
    chart::PageControl<ui::FlexGrid> mshflexList;
    chart::PageControl<QLineEdit> txtMessage;

    // tab 2: results
    chart::PageControl<QTabWidget> tabSSTab2;
    chart::PageControl<ui::FlexGrid> mshflexXray;
    chart::PageControl<ui::FlexGrid> mshflexUltra;
    chart::PageControl<ui::FlexGrid> mshflexCT;
    chart::PageControl<ui::FlexGrid> mshflexLab;
    chart::PageControl<ui::FlexGrid> mshflexHeart;
    chart::PageControl<ui::FlexGrid> mshflexPT;
    chart::PageControl<ui::FlexGrid> mshflexNuclear;
    chart::PageControl<ui::FlexGrid> mshflexPulmo;
    chart::PageControl<ui::FlexGrid> mshflexNeuro;
    chart::PageControlArray<QPushButton> cmdResultX;  // (0) Refresh, (2) View
    chart::PageControlArray<QPushButton> cmdResultU;  // (0) Refresh, (1) Exit, (2) View
    chart::PageControlArray<QPushButton> cmdCTExit;   // (0) Refresh, (1) Exit, (2) View

    // tab 5: the admitting boxes the header load fills
    chart::PageControl<chart::TextBox> txtADMDiagnosis;
    chart::PageControl<chart::TextBox> txtChiefComplaints;
    chart::PageControl<chart::TextBox> txtImpression;
    chart::PageControl<QLineEdit> txtMannerOfAdmission;

    // tab 7
    chart::PageControl<QCalendarWidget> MonthView1;

    // --- action buttons, exit, meter, status bar
    QVector<QPushButton*> cmdNextPatient;  // 0..11
    QPushButton* cmdExit;
    QTimer* Timer1;
    QFrame* pctMeter;
    QProgressBar* ProgressBarMeter;
    QLabel* lblMeter;
    QStatusBar* StatusBar1;

Q_SIGNALS:
    // The nurse went back to the patient list: the chart is unloaded.
    void backToPatientList();

private:
    // --- the orders
    void pickExam(const chart::PickDepartment& department, ui::CheckList* list);
    void putBackUnticked(ui::CheckList* list);
    // The gates of the department's list and search button, over the chart's admission.
    chart::PickGates pickGates(const chart::PickDepartment& department);
    void openRemarks(const chart::PickDepartment& department, const QString& examCode);
    QString priceOf(const QString& dept, const QString& examCode);
    void Remove_OrderByCode();
    void Check_ExamInOrders();
    void Check_RoomTransferred();
    // True when the orders were sent (committed), whatever became of the laboratory form.
    bool Send_Requests();
    void Save_LabRequestForm();
    void Print_LabRequestForm(const QString& stat, const QString& sectionID);
    void endOfBatch();
    void endOfSentBatch();
    void wireOrders();
    void openOtherDepartment(const chart::OtherDepartment& department, ExamPicker* picker);
    std::optional<bool> chargesOtherDepartment(const chart::OtherDepartment& department,
                                               QString& departmentName);

    QString SelectedExamCode;
    QString SelectedExamLine;
    bool IsExamInOrders = false;
    bool IsRoomTransferred = false;

    void openCentralSupplyEntry();
    void openRequestEntry(const chart::PickDepartment& department);
    void showRequestEntry(const chart::PickDepartment& department);
    void showRequestStatus();
    void buildHeader();
    void buildTabs();
    void reachPageControls();
    void setDepartmentAccess(bool pointAtChart);
    void loadSchedule();
    void buildActionButtons();
    void buildStatusBar();
    void setCaptionFromPackage(const QString& idNum);
    void setChartCaption(const QString& caption);
    void updateSelectedPatient(const QString& idNum);
    // The boxes the header's load writes for the admission (all but its two numbers).
    QVector<QLineEdit*> patientBoxes() const;
    // Empties those boxes and the values the load gives the other windows.
    void clearHeader();
    // Empties the header, the values its load gave the other windows and the
    // patient object, unless they are of idNum already.
    void forgetHeaderUnlessOf(const QString& idNum);
    // The read mark and the admission of the chart window: a window opened
    // (or closed) leaves nothing read for any admission.
    static void forgetChartWindow();
    // The refusal of a window that copies the header while it is not read for this admission.
    bool refuseUnreadHeader() const;

    // frm_final_actions.cpp
    void requestPharmacy();
    void requestCentralSupply();
    void changeDiet();
    void dischargeOrTransfer();
    void sendClearance();
    void openClinicalAssessment();
    void openMissingInformation();
    bool refuseWithoutRight(const QString& right, const QString& task);
    // The rights of the Pharmacy, Central Supply, Discharge/Transfer and Send
    // Clearance buttons, which F6 to F9 check too: the keys skip the buttons'
    // other checks, never a right.
    bool refuseMedicineRequests();
    bool refuseSupplyRequests();
    bool refuseDischargeOrTransfer();
    bool refuseClearance();
    // The patient object re-read for this chart's admission; True when its account is closed.
    bool refreshedAccountClosed();
    // Every box of the header, and what a window charging by department is handed.
    QVector<QPair<QString, QString>> headerBoxes() const;
    chart::WindowHandOver departmentsHandOver(const QString& departmentsQuery, const QString& caption) const;

    // frm_final_keys.cpp
    void installFunctionKeys();
    void showStatementOfAccount();
    void presetDischargeMenu();
    bool holdsUnsentOrders();
    // The unsent-orders prompt (and the send on YES), then whether to leave
    // this patient; true on Yes.
    bool confirmLeaving();

    QString baseCaption_;
    int previousTab_ = 0;
    // The opening that asked for the tick met another station's lock and told
    // the nurse so: the tick's read gives up at once on it, without a word.
    bool openingMetLock_ = false;
};
