// The chart's widgets: header across the top, the tabs on the left, the
// action buttons on the right, the function keys along the bottom.
#include "chart_header_values.h"
#include "frm_final.h"

#include "tabs/clinical_summary_page.h"
#include "tabs/nurses_notes_page.h"
#include "tabs/orders_page.h"
#include "tabs/page_widgets.h"
#include "tabs/profile_page.h"
#include "tabs/request_status_page.h"
#include "tabs/schedule_page.h"
#include "tabs/vital_signs_page.h"

#include "platform/ui/units.h"
#include "shared/errors.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <type_traits>

using chart::caption;
using chart::lockedBox;

// Builds the boxes the rest of the chart reads by name. buildTabs hands several of them to the
// pages as pointers, so this has to run first; a page made earlier would be given pointers not yet
// set.
void frmFinal::buildHeader() {
    frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(frame3);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);

    txtPatient = lockedBox(frame3, QStringLiteral("txtPatient"), 4200);
    txtDoctor2 = lockedBox(frame3, QStringLiteral("txtDoctor2"), 3000);
    txtDateAdmitted = lockedBox(frame3, QStringLiteral("txtDateAdmitted"), 2700);
    // The admission number in this box is what the order checks and the price lookup are asked
    // with, so its text must belong to the patient the chart is open for.
    txtId = lockedBox(frame3, QStringLiteral("txtId"), 1300);
    txtPno = lockedBox(frame3, QStringLiteral("txtPno"), 1300);
    txtRoom = lockedBox(frame3, QStringLiteral("txtRoom"), 900);
    txtDob = lockedBox(frame3, QStringLiteral("txtDob"), 1300);
    txtStatus = lockedBox(frame3, QStringLiteral("txtStatus"), 1300);
    txtAdiet = lockedBox(frame3, QStringLiteral("txtAdiet"), 2400);
    txtAge = lockedBox(frame3, QStringLiteral("txtAge"), 500);
    txtHt = lockedBox(frame3, QStringLiteral("txtHt"), 700);
    txtWt = lockedBox(frame3, QStringLiteral("txtWt"), 700);
    txtSex = lockedBox(frame3, QStringLiteral("txtSex"), 400);
    txtBloodType = lockedBox(frame3, QStringLiteral("txtBloodType"), 600);
    // QLineEdit applies the limit to text set by code as well as to typing, so a longer height or
    // weight is cut to its first six characters.
    txtHt->setMaxLength(6);
    txtWt->setMaxLength(6);
    // The three boxes under the frame's visible edge, with their labels: filled and copied by
    // name, never seen.
    txtDoctor1 = lockedBox(this, QStringLiteral("txtDoctor1"), 3000);
    txtDoctor3 = lockedBox(this, QStringLiteral("txtDoctor3"), 3000);
    txtDateDischarged = lockedBox(this, QStringLiteral("txtDateDischarged"), 2700);
    for (const auto& [text, box] : std::initializer_list<std::pair<QString, QLineEdit*>>{
             {QStringLiteral("Admitting Dr.:"), txtDoctor1},
             {QStringLiteral("Attending Dr.:"), txtDoctor3},
             {QStringLiteral("DCR. Date"), txtDateDischarged}}) {
        // Neither label nor box is put in a layout. Left alone they would appear in the chart's
        // corner when it is shown; hide() prevents that while their text stays readable, as
        // showStatementOfAccount needs for the discharge date.
        caption(text, this, box)->hide();
        box->hide();
    }

    txtDiagnosis = new QTextEdit(frame3);
    txtDiagnosis->setObjectName(QStringLiteral("txtDiagnosis"));
    txtDiagnosis->setReadOnly(true);
    // The box has a fixed height, so a long diagnosis has to be scrolled. Keeping the bar on also
    // keeps the lines from rewrapping as the text grows past the box.
    txtDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont small = font();
    small.setPointSizeF(6.75);
    txtDiagnosis->setFont(small);
    txtDiagnosis->setFixedHeight(ui::twipsToPixels(900));
    txtDiagnosis->setMinimumWidth(ui::twipsToPixels(2400));

    // Index 0 is the fixed caption and index 1 the value beside it. Only index 1 gets the object
    // name, the bold font and the blue colour, and the phic row below relies on the same order.
    lblPhilhealth = {new QLabel(QStringLiteral("PHIC TYPE "), frame3),
                     new QLabel(QStringLiteral(" "), frame3)};
    lblPhilhealth[1]->setObjectName(QStringLiteral("lblPhilhealth1"));
    QFont bold = font();
    bold.setBold(true);
    lblPhilhealth[1]->setFont(bold);
    lblPhilhealth[1]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    lblPhilhealth[1]->setMinimumWidth(ui::twipsToPixels(1800));

    // Row 0: who and when.
    g->addWidget(caption(QStringLiteral("Patient Name"), frame3, txtPatient), 0, 0);
    // The name covers columns 1 to 5, the width that row 1 gives to the admission, hospital and
    // room boxes with two of their captions. A column added there moves the spans in all three
    // rows.
    g->addWidget(txtPatient, 0, 1, 1, 5);
    g->addWidget(caption(QStringLiteral("Attending Dr.:"), frame3, txtDoctor2), 0, 6);
    g->addWidget(txtDoctor2, 0, 7, 1, 3);
    g->addWidget(caption(QStringLiteral("ADM. Date"), frame3, txtDateAdmitted), 0, 10);
    g->addWidget(txtDateAdmitted, 0, 11);
    // Row 1: the admission.
    g->addWidget(caption(QStringLiteral("Admission#"), frame3, txtId), 1, 0);
    g->addWidget(txtId, 1, 1);
    g->addWidget(caption(QStringLiteral("Hospital#"), frame3, txtPno), 1, 2);
    g->addWidget(txtPno, 1, 3);
    g->addWidget(caption(QStringLiteral("Room #"), frame3, txtRoom), 1, 4);
    g->addWidget(txtRoom, 1, 5);
    g->addWidget(caption(QStringLiteral("Birthdate"), frame3, txtDob), 1, 6);
    g->addWidget(txtDob, 1, 7);
    g->addWidget(caption(QStringLiteral("Status"), frame3, txtStatus), 1, 8);
    g->addWidget(txtStatus, 1, 9);
    g->addWidget(caption(QStringLiteral("Diet"), frame3, txtAdiet), 1, 10);
    g->addWidget(txtAdiet, 1, 11);
    // Row 2: the body and the membership.
    auto* measures = new QHBoxLayout;
    measures->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{
             caption(QStringLiteral("Ht."), frame3, txtHt), txtHt, new QLabel(QStringLiteral("cm."), frame3),
             caption(QStringLiteral("Wt."), frame3, txtWt), txtWt, new QLabel(QStringLiteral("kg."), frame3)})
        measures->addWidget(w);
    // Items 0 to 2 are the height's caption, box and unit, so index 3 falls just before "Wt.". The
    // gap has to go in after the loop has added the items, and its index changes if the height
    // group gains or loses a widget.
    measures->insertSpacing(3, 8);  // the weight apart from the height
    measures->addStretch();
    g->addWidget(caption(QStringLiteral("Age"), frame3, txtAge), 2, 0);
    g->addWidget(txtAge, 2, 1);
    // The whole group sits in one cell spanning columns 2 to 5, so its narrow boxes keep their own
    // widths instead of following the columns of the rows above.
    g->addLayout(measures, 2, 2, 1, 4);
    g->addWidget(caption(QStringLiteral("Sex"), frame3, txtSex), 2, 6);
    g->addWidget(txtSex, 2, 7);
    g->addWidget(caption(QStringLiteral("B.T."), frame3, txtBloodType), 2, 8);
    g->addWidget(txtBloodType, 2, 9);
    auto* phic = new QHBoxLayout;
    phic->addWidget(lblPhilhealth[0]);
    phic->addWidget(lblPhilhealth[1], 1);
    g->addLayout(phic, 2, 10, 1, 2);
    // The diagnosis beside all three rows.
    g->addWidget(caption(QStringLiteral("Diagnosis"), frame3, txtDiagnosis), 0, 12,
                 Qt::AlignRight | Qt::AlignTop);
    g->addWidget(txtDiagnosis, 0, 13, 3, 1);
    // Columns without a stretch keep to their natural width. What is left goes to these two, one
    // part to the admission date's column and two to the diagnosis, so 300 spare pixels divide
    // into about 100 and 200.
    g->setColumnStretch(11, 1);
    g->setColumnStretch(13, 2);

    // The history the admission may lack (diagnosis, complaint, diet), completed from the header.
    auto* missing = new QAction(QStringLiteral("Enter Missing Information..."), frame3);
    connect(missing, &QAction::triggered, this, [this] { openMissingInformation(); });
    for (QWidget* w : std::initializer_list<QWidget*>{frame3, txtAdiet, txtDiagnosis}) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addAction(missing);
    }
}

// Makes the pages, adds them as tabs, then connects them to the chart. The steps depend on each
// other: the pages need the header boxes, and reachPageControls needs the pages.
void frmFinal::buildTabs() {
    tabSSTab1 = new QTabWidget(this);
    tabSSTab1->setObjectName(QStringLiteral("tabSSTab1"));
    ordersPage = new chart::OrdersPage(tabSSTab1);
    requestStatusPage = new chart::RequestStatusPage(tabSSTab1, txtId);
    resultsPage = new chart::ResultsPage(tabSSTab1);
    // The pages receive the boxes, not a copy of their text, so what they read later is whatever
    // the header shows at that moment.
    const chart::HeaderBoxes header{txtId, txtPno, txtPatient, txtDateAdmitted, txtRoom, txtSex, txtAge};
    vitalSignsPage = new chart::VitalSignsPage(tabSSTab1, header);
    nursesNotesPage = new chart::NursesNotesPage(tabSSTab1, header);
    profilePage = new chart::ProfilePage(tabSSTab1, header);
    clinicalSummaryPage = new chart::ClinicalSummaryPage(tabSSTab1, header);
    schedulePage = new chart::SchedulePage(tabSSTab1, {txtId, txtPno, txtPatient});
    // The order here is the tab number. confirmLeaving selects the orders tab through
    // kSendRequests, so moving or inserting an entry means checking the code that picks a tab by
    // number.
    const std::initializer_list<std::pair<QWidget*, QString>> tabs{
        {ordersPage, QStringLiteral("&Send Requests")},
        {requestStatusPage, QStringLiteral("Nurses Activity Request")},
        {resultsPage, QStringLiteral("&View  Results")},
        {vitalSignsPage, QStringLiteral("Vita&L Signs")},
        {nursesNotesPage, QStringLiteral("&Nurses Notes")},
        {profilePage, QStringLiteral("Patient Pro&File")},
        {clinicalSummaryPage, QStringLiteral("&Clinical Summary")},
        {schedulePage, QStringLiteral("Schedule Operation")}};
    for (const auto& [page, text] : tabs) tabSSTab1->addTab(page, text);
    // A function rather than a stored record: the boxes are read each time the results page asks,
    // so it gets the patient then in the header. HeaderAddress comes from the chart itself, as it
    // has no box.
    resultsPage->chartPatient = [this] {
        return chart::ChartPatient{txtId->text(),   txtPno->text(),     txtPatient->text(),
                                   txtAge->text(),  txtSex->text(),     txtStatus->text(),
                                   txtRoom->text(), txtDoctor2->text(), HeaderAddress};
    };
    // Whatever the chart's own button does, the result pages' Exit does.
    resultsPage->exitChart = [this] { cmdExit->click(); };
    reachPageControls();
}

// Gives the chart handles to widgets that belong to the pages, so its other methods can use names
// such as mshflexOrders or cmdSave as if the widgets were its own. The page pointers are passed on
// here, so the pages must already exist.
void frmFinal::reachPageControls() {
    using chart::control;
    frame2 = control(ordersPage, &chart::OrdersPage::frame2);
    lstListLaboratory = control(ordersPage, &chart::OrdersPage::lstListLaboratory);
    lstListXray = control(ordersPage, &chart::OrdersPage::lstListXray);
    lstListUltra = control(ordersPage, &chart::OrdersPage::lstListUltra);
    lstListOthers = control(ordersPage, &chart::OrdersPage::lstListOthers);
    cmdLabMore = control(ordersPage, &chart::OrdersPage::cmdLabMore);
    cmdXrayMore = control(ordersPage, &chart::OrdersPage::cmdXrayMore);
    cmdUltraMore = control(ordersPage, &chart::OrdersPage::cmdUltraMore);
    mshflexOrders = control(ordersPage, &chart::OrdersPage::mshflexOrders);
    mshflexProfileList = control(ordersPage, &chart::OrdersPage::mshflexProfileList);
    cmdSave = control(ordersPage, &chart::OrdersPage::cmdSave);
    cmdDelete = control(ordersPage, &chart::OrdersPage::cmdDelete);

    // One array spread over two pages: index 3 is the grid on the vital signs page, the others
    // come from the request status page. Index 3 is answered before reach(), so asking for the
    // readings does not refresh the request lists.
    mshflexProcessed = chart::PageControlArray<ui::FlexGrid>([this](int index) {
        if (index == 3) return control(vitalSignsPage, &chart::VitalSignsPage::mshflexProcessed3).get();
        requestStatusPage->reach();
        return requestStatusPage->mshflexProcessed.value(index);
    });
    // The request lists are read when reached while out of date.
    const auto requestStatus = [this](auto member) {
        using W = std::remove_pointer_t<std::remove_reference_t<decltype(requestStatusPage->*member)>>;
        return chart::PageControl<W>([this, member] {
            requestStatusPage->reach();
            return requestStatusPage->*member;
        });
    };
    mshflexReports = requestStatus(&chart::RequestStatusPage::mshflexReports);
    fraList = requestStatus(&chart::RequestStatusPage::fraList);
    mshflexList = requestStatus(&chart::RequestStatusPage::mshflexList);
    txtMessage = requestStatus(&chart::RequestStatusPage::txtMessage);
    // The bar is looked up when progress is reported, not now. buildStatusBar may therefore run
    // after this method, as long as it has run before the first load reports.
    requestStatusPage->onProgress = [this](int percent) { ProgressBarMeter->setValue(percent); };
    // The 3 is the same index under which mshflexProcessed hands out this grid; the two have to
    // change together.
    vitalSignsPage->onReadingsDblClick = [this] { mshflexProcessed_DblClick(3); };

    tabSSTab2 = control(resultsPage, &chart::ResultsPage::tabSSTab2);
    mshflexXray = control(resultsPage, &chart::ResultsPage::mshflexXray);
    mshflexUltra = control(resultsPage, &chart::ResultsPage::mshflexUltra);
    mshflexCT = control(resultsPage, &chart::ResultsPage::mshflexCT);
    mshflexLab = control(resultsPage, &chart::ResultsPage::mshflexLab);
    mshflexHeart = control(resultsPage, &chart::ResultsPage::mshflexHeart);
    mshflexPT = control(resultsPage, &chart::ResultsPage::mshflexPT);
    mshflexNuclear = control(resultsPage, &chart::ResultsPage::mshflexNuclear);
    mshflexPulmo = control(resultsPage, &chart::ResultsPage::mshflexPulmo);
    mshflexNeuro = control(resultsPage, &chart::ResultsPage::mshflexNeuro);
    // Takes the member that holds the buttons rather than the buttons, because they may not exist
    // yet: ensureBuilt() runs first and the vector is read after it. An index outside the vector
    // gives a null pointer, which the caller has to expect.
    const auto viewButton = [this](QVector<QPushButton*> chart::ResultsPage::*array) {
        return chart::PageControlArray<QPushButton>([this, array](int index) {
            resultsPage->ensureBuilt();
            return (resultsPage->*array).value(index);
        });
    };
    cmdResultX = viewButton(&chart::ResultsPage::cmdResultX);
    cmdResultU = viewButton(&chart::ResultsPage::cmdResultU);
    cmdCTExit = viewButton(&chart::ResultsPage::cmdCTExit);

    txtADMDiagnosis = control(profilePage, &chart::ProfilePage::txtADMDiagnosis);
    txtChiefComplaints = control(profilePage, &chart::ProfilePage::txtChiefComplaints);
    txtImpression = control(profilePage, &chart::ProfilePage::txtImpression);
    txtMannerOfAdmission = control(profilePage, &chart::ProfilePage::txtMannerOfAdmission);
    profilePage->setReloadHeader([this] { Trapped([this] { Load_PatientHeader(); }); });
    clinicalSummaryPage->setProgress([this](int percent) { ProgressBarMeter->setValue(percent); });

    MonthView1 = control(schedulePage, &chart::SchedulePage::MonthView1);
}

// A caption's position is the button's number: it names the widget and is what
// cmdNextPatient_Click receives. "Post Charges" is 5, so it becomes cmdNextPatient5 and calls
// cmdNextPatient_Click(5). Inserting a caption in the middle renumbers those after it.
void frmFinal::buildActionButtons() {
    const QStringList captions{QStringLiteral("Height and Weight"),
                               QStringLiteral("&Pharmacy"),
                               QStringLiteral("Cen&tral Supply"),
                               QStringLiteral("Change &Diet"),
                               QStringLiteral("Discharge Patient / Room Transfer"),
                               QStringLiteral("Post Charges"),
                               QStringLiteral("Send Clearance"),
                               QStringLiteral("CASH Assessment Entry"),
                               QStringLiteral("Notification for Hemo"),
                               QStringLiteral("Entry for Medicines Administered"),
                               QStringLiteral("Add Additional Doctor's"),
                               QStringLiteral("Clinical Assessment")};
    QFont bold = font();
    bold.setBold(true);
    // The column is as wide as its longest caption, so no caption is cut.
    int widest = ui::twipsToPixels(2700);
    // Measured in bold because the buttons are bold, and without the "&", which marks the shortcut
    // letter and is not drawn. The 24 pixels leave room for the button's edges: a longest caption
    // of 230 pixels gives 254, unless the starting width is larger.
    for (const QString& text : captions)
        widest = std::max(widest,
                          QFontMetrics(bold).horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 24);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("cmdNextPatient%1").arg(i));
        button->setFont(bold);
        button->setMinimumHeight(ui::twipsToPixels(600));
        button->setMinimumWidth(widest);
        // The number is captured by value; by reference, the buttons would share a loop variable
        // that is gone by the time one is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdNextPatient_Click(i); });
        cmdNextPatient.append(button);
    }
    // Hidden instead of left out of the list, so the buttons after it keep the numbers 9 to 11.
    cmdNextPatient[8]->hide();  // its only opener is never visible
    // Stands outside cmdNextPatient and has its own handler. The results page's Exit clicks this
    // button, so disabling it would stop that way out too.
    cmdExit = new QPushButton(QStringLiteral("&Back to Patient List"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setFont(bold);
    cmdExit->setMinimumHeight(ui::twipsToPixels(600));
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// The panels are plain labels. The keys act through Form_KeyDown, so a key given another task
// there needs its text changed here. F5 is handled there as well but has no panel.
void frmFinal::buildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    for (const QString& panel :
         {QStringLiteral("Shortcut Keys"), QStringLiteral("F6 - Pharmacy Request"),
          QStringLiteral("F7 - CSR Request"), QStringLiteral("F8 - Discharge/Transfer"),
          QStringLiteral("F9 - Processing Sheet"), QStringLiteral("F10 - ICD 10"),
          QStringLiteral("F11 - Statement of Account")}) {
        auto* label = new QLabel(panel, StatusBar1);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(6, 0, 6, 0);
        StatusBar1->addWidget(label, 1);
    }

    // The meter floats over the chart while the longer loads run.
    pctMeter = new QFrame(this);
    pctMeter->setObjectName(QStringLiteral("pctMeter"));
    pctMeter->setFrameShape(QFrame::Box);
    pctMeter->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(pctMeter);
    lblMeter = new QLabel(QStringLiteral("Loading Patient Records"), pctMeter);
    ProgressBarMeter = new QProgressBar(pctMeter);
    // With both ends at 0 Qt draws a busy bar that shows no share of the work done; a percentage
    // can be seen only once a real range is set.
    ProgressBarMeter->setRange(0, 0);
    v->addWidget(lblMeter);
    v->addWidget(ProgressBarMeter);
    pctMeter->resize(ui::twipsToPixels(4500), ui::twipsToPixels(900));
    pctMeter->hide();
}
