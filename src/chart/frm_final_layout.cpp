// The chart's widgets: header across the top, the tabs on the left, the
// action buttons on the right, the function keys along the bottom.
#include "frm_final.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* lockedBox(QWidget* parent, const QString& name, int twips) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMinimumWidth(ui::twipsToPixels(twips));
    return box;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

ui::FlexGrid* grid(QWidget* parent, const QString& name) {
    auto* g = new ui::FlexGrid(parent);
    g->setObjectName(name);
    g->setSelectionByRow(true);
    return g;
}

QListWidget* examList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSortingEnabled(true);
    return list;
}

// A tab whose work arrives later: its frame with a caption, ready for its controls.
QGroupBox* framed(const QString& title, QWidget* page) {
    auto* box = new QGroupBox(title, page);
    return box;
}

}  // namespace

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
    txtHt->setMaxLength(6);
    txtWt->setMaxLength(6);
    // The three boxes under the frame's visible edge: filled and copied by name, never seen.
    txtDoctor1 = lockedBox(this, QStringLiteral("txtDoctor1"), 3000);
    txtDoctor3 = lockedBox(this, QStringLiteral("txtDoctor3"), 3000);
    txtDateDischarged = lockedBox(this, QStringLiteral("txtDateDischarged"), 2700);
    for (QLineEdit* hidden : {txtDoctor1, txtDoctor3, txtDateDischarged}) hidden->hide();

    txtDiagnosis = new QTextEdit(frame3);
    txtDiagnosis->setObjectName(QStringLiteral("txtDiagnosis"));
    txtDiagnosis->setReadOnly(true);
    txtDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont small = font();
    small.setPointSizeF(6.75);
    txtDiagnosis->setFont(small);
    txtDiagnosis->setFixedHeight(ui::twipsToPixels(900));
    txtDiagnosis->setMinimumWidth(ui::twipsToPixels(3600));

    lblPhilhealth = {new QLabel(QStringLiteral("PHIC TYPE "), frame3),
                     new QLabel(QStringLiteral(" "), frame3)};
    lblPhilhealth[1]->setObjectName(QStringLiteral("lblPhilhealth1"));
    QFont bold = font();
    bold.setBold(true);
    lblPhilhealth[1]->setFont(bold);
    lblPhilhealth[1]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    lblPhilhealth[1]->setMinimumWidth(ui::twipsToPixels(3600));

    // Row 0: who and when.
    g->addWidget(caption(QStringLiteral("Patient Name"), frame3), 0, 0);
    g->addWidget(txtPatient, 0, 1, 1, 5);
    g->addWidget(caption(QStringLiteral("Attending Dr.:"), frame3), 0, 6);
    g->addWidget(txtDoctor2, 0, 7, 1, 3);
    g->addWidget(caption(QStringLiteral("ADM. Date"), frame3), 0, 10);
    g->addWidget(txtDateAdmitted, 0, 11);
    // Row 1: the admission.
    g->addWidget(caption(QStringLiteral("Admission#"), frame3), 1, 0);
    g->addWidget(txtId, 1, 1);
    g->addWidget(caption(QStringLiteral("Hospital#"), frame3), 1, 2);
    g->addWidget(txtPno, 1, 3);
    g->addWidget(caption(QStringLiteral("Room #"), frame3), 1, 4);
    g->addWidget(txtRoom, 1, 5);
    g->addWidget(caption(QStringLiteral("Birthdate"), frame3), 1, 6);
    g->addWidget(txtDob, 1, 7);
    g->addWidget(caption(QStringLiteral("Status"), frame3), 1, 8);
    g->addWidget(txtStatus, 1, 9);
    g->addWidget(caption(QStringLiteral("Diet"), frame3), 1, 10);
    g->addWidget(txtAdiet, 1, 11);
    // Row 2: the body and the membership.
    auto* measures = new QHBoxLayout;
    measures->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("Ht."), frame3), txtHt, new QLabel(QStringLiteral("cm."), frame3),
             new QLabel(QStringLiteral("  Wt."), frame3), txtWt, new QLabel(QStringLiteral("kg."), frame3)})
        measures->addWidget(w);
    measures->addStretch();
    g->addWidget(caption(QStringLiteral("Age"), frame3), 2, 0);
    g->addWidget(txtAge, 2, 1);
    g->addLayout(measures, 2, 2, 1, 4);
    g->addWidget(caption(QStringLiteral("Sex"), frame3), 2, 6);
    g->addWidget(txtSex, 2, 7);
    g->addWidget(caption(QStringLiteral("B.T."), frame3), 2, 8);
    g->addWidget(txtBloodType, 2, 9);
    auto* phic = new QHBoxLayout;
    phic->addWidget(lblPhilhealth[0]);
    phic->addWidget(lblPhilhealth[1], 1);
    g->addLayout(phic, 2, 10, 1, 2);
    // The diagnosis beside all three rows.
    g->addWidget(caption(QStringLiteral("Diagnosis"), frame3), 0, 12, Qt::AlignRight | Qt::AlignTop);
    g->addWidget(txtDiagnosis, 0, 13, 3, 1);
    g->setColumnStretch(11, 1);
    g->setColumnStretch(13, 2);
}

void frmFinal::buildTabs() {
    tabSSTab1 = new QTabWidget(this);
    tabSSTab1->setObjectName(QStringLiteral("tabSSTab1"));
    const QStringList captions{QStringLiteral("&Send Requests"),    QStringLiteral("Nurses Activity Request"),
                               QStringLiteral("&View  Results"),    QStringLiteral("Vita&L Signs"),
                               QStringLiteral("&Nurses Notes"),     QStringLiteral("Patient Pro&File"),
                               QStringLiteral("&Clinical Summary"), QStringLiteral("Schedule Operation")};
    for (const QString& text : captions) tabSSTab1->addTab(new QWidget(tabSSTab1), text);
    buildOrdersTab(tabSSTab1->widget(kSendRequests));
    buildRequestStatusTab(tabSSTab1->widget(kRequestStatus));
    buildResultsTab(tabSSTab1->widget(kResults));
    buildDocumentationTabs();
}

void frmFinal::buildOrdersTab(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    frame2 = new QGroupBox(QStringLiteral("Common Diagnostic Exams"), page);
    frame2->setObjectName(QStringLiteral("frame2"));
    outer->addWidget(frame2);
    auto* g = new QGridLayout(frame2);

    lstListLaboratory = examList(frame2, QStringLiteral("lstListLaboratory"));
    lstListXray = examList(frame2, QStringLiteral("lstListXray"));
    lstListUltra = examList(frame2, QStringLiteral("lstListUltra"));
    lstListOthers = examList(frame2, QStringLiteral("lstListOthers"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9.75);
    for (QListWidget* list : {lstListLaboratory, lstListXray, lstListUltra}) list->setFont(fixed);
    cmdLabMore = new QPushButton(QStringLiteral("Search Laboratory Exams"), frame2);
    cmdXrayMore = new QPushButton(QStringLiteral("Search Xray Exams"), frame2);
    cmdUltraMore = new QPushButton(QStringLiteral("Search Ultrasound Exams"), frame2);

    const auto column = [&](int col, const QString& title, QListWidget* list, QPushButton* more) {
        g->addWidget(new QLabel(title, frame2), 0, col);
        g->addWidget(list, 1, col);
        if (more != nullptr) g->addWidget(more, 2, col);
    };
    column(0, QStringLiteral("Laboratory"), lstListLaboratory, cmdLabMore);
    column(1, QStringLiteral("X-ray"), lstListXray, cmdXrayMore);
    column(2, QStringLiteral("Ultrasound"), lstListUltra, cmdUltraMore);
    column(3, QStringLiteral("Other Departments"), lstListOthers, nullptr);
    for (int c = 0; c < 4; ++c) g->setColumnStretch(c, c == 3 ? 2 : 3);

    mshflexOrders = grid(frame2, QStringLiteral("mshflexOrders"));
    g->addWidget(mshflexOrders, 3, 0, 1, 4);
    g->setRowStretch(1, 3);
    g->setRowStretch(3, 2);
    mshflexProfileList = grid(page, QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), frame2);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), frame2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    g->addLayout(buttons, 4, 0, 1, 4);
}

void frmFinal::buildRequestStatusTab(QWidget* page) {
    auto* g = new QGridLayout(page);
    const QStringList titles{QStringLiteral("Processed Requests"), QStringLiteral("Pending Requests"),
                             QStringLiteral("Cancelled Requests")};
    for (int i = 0; i < 3; ++i) {
        mshflexProcessed.append(grid(page, QStringLiteral("mshflexProcessed%1").arg(i)));
        auto* box = framed(titles[i], page);
        (new QVBoxLayout(box))->addWidget(mshflexProcessed[i]);
        g->addWidget(box, i, 0);
    }
    auto* reports = framed(QStringLiteral("Station Reports"), page);
    mshflexReports = grid(reports, QStringLiteral("mshflexReports"));
    auto* r = new QVBoxLayout(reports);
    r->addWidget(mshflexReports);
    for (const QString& link : {QStringLiteral("Pending Requests Current Station"),
                                QStringLiteral("Pending Requests All Station")}) {
        auto* label = new QLabel(QStringLiteral("<u>%1</u>").arg(link), reports);
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        r->addWidget(label);
    }
    g->addWidget(reports, 0, 1, 3, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);
}

void frmFinal::buildResultsTab(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    tabSSTab2 = new QTabWidget(page);
    tabSSTab2->setObjectName(QStringLiteral("tabSSTab2"));
    v->addWidget(tabSSTab2);
    struct Sub {
        QString caption;
        ui::FlexGrid** grid;
        QString name;
    };
    const std::initializer_list<Sub> subs{
        {QStringLiteral("&X-ray"), &mshflexXray, QStringLiteral("mshflexXray")},
        {QStringLiteral("&Ultrasound"), &mshflexUltra, QStringLiteral("mshflexUltra")},
        {QStringLiteral("CT-Scan"), &mshflexCT, QStringLiteral("mshflexCT")},
        {QStringLiteral("&Laboratory"), &mshflexLab, QStringLiteral("mshflexLab")},
        {QStringLiteral("Heart Station"), &mshflexHeart, QStringLiteral("mshflexHeart")},
        {QStringLiteral("Rehab. Medicine"), &mshflexPT, QStringLiteral("mshflexPT")},
        {QStringLiteral("Nuclear"), &mshflexNuclear, QStringLiteral("mshflexNuclear")},
        {QStringLiteral("Pulmonary"), &mshflexPulmo, QStringLiteral("mshflexPulmo")},
        {QStringLiteral("Neurology"), &mshflexNeuro, QStringLiteral("mshflexNeuro")}};
    // The "View" buttons are index 2 of their arrays, as the result tab numbers them.
    const auto viewButtons = [](QWidget* parent) {
        return QVector<QPushButton*>{nullptr, nullptr, new QPushButton(QStringLiteral("View"), parent)};
    };
    int index = 0;
    for (const Sub& sub : subs) {
        auto* tab = new QWidget(tabSSTab2);
        auto* layout = new QVBoxLayout(tab);
        *sub.grid = grid(tab, sub.name);
        layout->addWidget(*sub.grid);
        QVector<QPushButton*>* view = index == kXray         ? &cmdResultX
                                      : index == kUltrasound ? &cmdResultU
                                      : index == kCTScan     ? &cmdCTexit
                                                             : nullptr;
        if (view != nullptr) {
            *view = viewButtons(tab);
            auto* row = new QHBoxLayout;
            row->addStretch();
            row->addWidget((*view)[2]);
            layout->addLayout(row);
        }
        tabSSTab2->addTab(tab, sub.caption);
        ++index;
    }
}

void frmFinal::buildDocumentationTabs() {
    const auto page = [&](int tab) { return tabSSTab1->widget(tab); };
    const std::initializer_list<std::pair<int, QString>> frames{
        {kVitalSigns, QStringLiteral("Vital Signs")},
        {kNursesNotes, QStringLiteral("Nurses Notes")},
        {kClinicalSummary, QStringLiteral("Previous Confinements")}};
    for (const auto& [tab, title] : frames) {
        auto* v = new QVBoxLayout(page(tab));
        auto* box = framed(title, page(tab));
        v->addWidget(box);
        auto* inner = new QVBoxLayout(box);
        if (tab == kVitalSigns) {
            mshflexProcessed.append(grid(box, QStringLiteral("mshflexProcessed3")));
            inner->addWidget(mshflexProcessed[3]);
        } else {
            inner->addStretch();
        }
    }

    // The profile's "Admiting Information", whose four boxes the header load fills.
    auto* profile = framed(QStringLiteral("Admiting Information"), page(kProfile));
    (new QVBoxLayout(page(kProfile)))->addWidget(profile);
    auto* form = new QGridLayout(profile);
    txtADMDiagnosis = lockedBox(profile, QStringLiteral("txtADMDiagnosis"), 6000);
    txtChiefComplaints = lockedBox(profile, QStringLiteral("txtChiefComplaints"), 6000);
    txtImpression = lockedBox(profile, QStringLiteral("txtImpression"), 6000);
    txtMannerOfAdmission = lockedBox(profile, QStringLiteral("txtMannerOfAdmission"), 3000);
    int row = 0;
    for (const auto& [text, box] : std::initializer_list<std::pair<QString, QLineEdit*>>{
             {QStringLiteral("Adm. Diagnosis:"), txtADMDiagnosis},
             {QStringLiteral("Chief Complaints:"), txtChiefComplaints},
             {QStringLiteral("Impression:"), txtImpression},
             {QStringLiteral("Manner of ADM:"), txtMannerOfAdmission}}) {
        form->addWidget(caption(text, profile), row, 0);
        form->addWidget(box, row++, 1);
    }
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);

    auto* schedule = framed(QStringLiteral("Operating Room Schedule"), page(kSchedule));
    (new QVBoxLayout(page(kSchedule)))->addWidget(schedule);
    MonthView1 = new QCalendarWidget(schedule);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    auto* s = new QHBoxLayout(schedule);
    s->addWidget(MonthView1, 0, Qt::AlignTop);
    s->addStretch();
}

void frmFinal::buildActionButtons() {
    const QStringList captions{QStringLiteral("Height and Weight"),
                               QStringLiteral("&Pharmacy"),
                               QStringLiteral("&Central Supply"),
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
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("cmdNextPatient%1").arg(i));
        button->setFont(bold);
        button->setMinimumHeight(ui::twipsToPixels(600));
        button->setMinimumWidth(ui::twipsToPixels(2700));
        cmdNextPatient.append(button);
    }
    cmdNextPatient[8]->hide();  // its only opener is never visible
    cmdExit = new QPushButton(QStringLiteral("&Back to Patient List"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setFont(bold);
    cmdExit->setMinimumHeight(ui::twipsToPixels(600));
}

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
    ProgressBarMeter->setRange(0, 0);
    v->addWidget(lblMeter);
    v->addWidget(ProgressBarMeter);
    pctMeter->resize(ui::twipsToPixels(4500), ui::twipsToPixels(900));
    pctMeter->hide();
}
