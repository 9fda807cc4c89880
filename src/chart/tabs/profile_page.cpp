/*
 * Shows a patient's nursing profile on two tabs, lets the nurse edit it and saves it back. The
 * header's number boxes say whose profile it is: Load_PatientProfile reads by them and entry()
 * copies them into what is saved. Admitting details come separately through showAdmitting, which
 * keeps them until the widgets exist. An edit runs from cmdUpdate_Click, which unlocks the boxes,
 * through cmdSaveprofile_Click, which snapshots the page, validates the user and calls saveEntry,
 * to lockEditing. Registrations differ from admissions throughout: they have no admission history
 * to read, unlock or update.
 */
#include "profile_page.h"

#include "clinical_summary_print.h"
#include "page_widgets.h"
#include "text_box.h"

#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace chart {

namespace {

QString field(const db::Recordset& row, const char* name) {
    return ui::Nz(row[QLatin1String(name)]);
}

// Reads numbered columns counted from 1: prefix "AllergyID" and count 5 read AllergyID1 to
// AllergyID5. The list has exactly count entries, because an empty slot still adds its text.
QStringList fields(const db::Recordset& row, const char* prefix, int count) {
    QStringList values;
    for (int i = 1; i <= count; ++i) values << ui::Nz(row[QLatin1String(prefix) + QString::number(i)]);
    return values;
}

// Keeps the order of the boxes, which checkGroup made in caption order, so position i here is
// entry i of the group when fillSlots reads it.
QVector<bool> tickedOf(const QVector<QCheckBox*>& boxes) {
    QVector<bool> ticked;
    for (const QCheckBox* box : boxes) ticked << box->isChecked();
    return ticked;
}

void untickAll(const QVector<QCheckBox*>& boxes) {
    for (QCheckBox* box : boxes) box->setChecked(false);
}

// The width is a minimum, so a long caption such as "View Clinical Summary" can still widen its
// button.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(ui::twipsToPixels(1500));
    return b;
}

}  // namespace

// Creates every widget of the page, so nothing may touch the member pointers before it has run;
// Load_PatientProfile calls ensureBuilt and showAdmitting asks built() for that reason. The two
// tab builders go first because the locking and length limits below need their text boxes.
void ProfilePage::build() {
    tabPatientProfile = new QTabWidget(this);
    tabPatientProfile->setObjectName(QStringLiteral("tabPatientProfile"));
    auto* admitting = new QWidget(tabPatientProfile);
    auto* examination = new QWidget(tabPatientProfile);
    buildAdmitting(admitting);
    buildExamination(examination);
    tabPatientProfile->addTab(admitting, QStringLiteral("Admiting Information"));
    tabPatientProfile->addTab(examination, QStringLiteral("Physical Examination"));

    cmdProfileRefresh = button(QStringLiteral("Refresh"), QStringLiteral("cmdProfileRefresh"), this);
    cmdUpdate = button(QStringLiteral("&Edit"), QStringLiteral("cmdUpdate"), this);
    cmdSaveprofile = button(QStringLiteral("S&ave"), QStringLiteral("cmdSaveprofile"), this);
    cmdViewSummary = button(QStringLiteral("View Clinical Summary"), QStringLiteral("cmdViewSummary"), this);
    // Only cmdUpdate_Click enables Save, and a successful save disables it again.
    cmdSaveprofile->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdProfileRefresh, cmdUpdate, cmdSaveprofile, cmdViewSummary})
        buttons->addWidget(b);
    connect(cmdProfileRefresh, &QPushButton::clicked, this, [this] { cmdProfileRefresh_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdSaveprofile, &QPushButton::clicked, this, [this] { cmdSaveprofile_Click(); });
    connect(cmdViewSummary, &QPushButton::clicked, this, [this] { cmdViewSummary_Click(); });

    auto* page = new QVBoxLayout(this);
    page->addWidget(tabPatientProfile, 1);
    page->addLayout(buttons);

    // Until "&Edit" nothing is saved; these boxes wait for it to be typed in at all.
    for (TextBox* box : {txtBriefHistory, txtADMDiagnosis, txtChiefComplaints, txtImpression})
        box->setLocked(true);
    // Limits typing to the database column widths, for the boxes that entry() reads. txtImpression
    // has none here because entry() does not carry it into the save.
    const std::initializer_list<std::pair<TextBox*, int>> limits{
        {txtADMDiagnosis, db::width::kAdmittingDiagnosis}, {txtChiefComplaints, db::width::kChiefComplaint},
        {txtBriefHistory, db::width::kBriefHistory},       {txtAllergyOthers, db::width::kAllergyOthers},
        {txtFMOthers, db::width::kFamilyHistoryOthers},    {txtOtherPE, db::width::kOtherPhysicalExam}};
    for (const auto& [box, width] : limits) ui::limitLength(box, width);
    for (TextBox* box : {txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes,
                         txtGenitalia, txtRectal, txtNeurological})
        ui::limitLength(box, db::width::kPhysicalExamRegion);
    // showAdmitting may have been called before the page was built; what it stored is put into the
    // new boxes now.
    applyAdmitting();
    ui::freeTextBoxes(this);
}

// Makes one box per caption, named by its index (chkPH0, chkPH1 and so on). The index is also what
// the click handler receives, so it must stay equal to the position in the returned vector. A null
// click leaves the group unconnected, as for chkPSH.
QVector<QCheckBox*> ProfilePage::checkGroup(const CheckGroup& group, const QString& name, QWidget* parent,
                                            void (ProfilePage::*click)(int)) {
    QVector<QCheckBox*> boxes;
    for (int i = 0; i < group.captions.size(); ++i) {
        auto* box = new QCheckBox(group.captions[i], parent);
        box->setObjectName(QStringLiteral("%1%2").arg(name).arg(i));
        // toggled also fires when code changes a box, so the handlers run during a load and when
        // enforceLimit takes a tick back, not just on a mouse click.
        if (click != nullptr)
            connect(box, &QCheckBox::toggled, this, [this, click, i] { (this->*click)(i); });
        boxes << box;
    }
    return boxes;
}

namespace {

// The group's boxes in `columns` columns, then the box for other entries when there is one.
QGroupBox* groupFrame(const QString& title, const QVector<QCheckBox*>& boxes, int columns, QWidget* others,
                      QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(1);
    // Rounds up, so the last column may be shorter. Seven boxes in three columns give (7 + 2) / 3
    // = 3 rows, and box 4 lands in row 1, column 1. With no boxes the result is 0, but the loop
    // that divides by it does not run.
    const int perColumn = int((boxes.size() + columns - 1) / columns);
    // Fills down each column before starting the next. Adding a box to the frame's layout also
    // moves it from the page to the frame as its parent.
    for (int i = 0; i < boxes.size(); ++i) grid->addWidget(boxes[i], i % perColumn, i / perColumn);
    if (others != nullptr) {
        others->setParent(frame);
        others->setMaximumHeight(ui::twipsToPixels(700));
        // Row perColumn is the first one below the boxes, and the entry box spans all the columns.
        grid->addWidget(others, perColumn, 0, 1, columns);
    }
    return frame;
}

}  // namespace

// The text boxes and check groups are made first, since the layouts below only place them. The
// left half pairs captions with boxes; the right half holds the four check groups.
void ProfilePage::buildAdmitting(QWidget* page) {
    txtADMDiagnosis = new TextBox(page, QStringLiteral("txtADMDiagnosis"));
    txtChiefComplaints = new TextBox(page, QStringLiteral("txtChiefComplaints"));
    txtImpression = new TextBox(page, QStringLiteral("txtImpression"));
    txtMannerOfAdmission = lockedBox(page, QStringLiteral("txtMannerOfAdmission"), 3000);
    txtBriefHistory = new TextBox(page, QStringLiteral("txtBriefHistory"));
    txtAllergyOthers = new TextBox(page, QStringLiteral("txtAllergyOthers"));
    txtFMOthers = new TextBox(page, QStringLiteral("txtFMOthers"));

    chkAllergy =
        checkGroup(allergyGroup(), QStringLiteral("chkAllergy"), page, &ProfilePage::chkAllergy_Click);
    chkFH = checkGroup(familyHistoryGroup(), QStringLiteral("chkFH"), page, &ProfilePage::chkFH_Click);
    chkPSH = checkGroup(socialHistoryGroup(), QStringLiteral("chkPSH"), page, nullptr);
    chkPH = checkGroup(pastHistoryGroup(), QStringLiteral("chkPH"), page, &ProfilePage::chkPH_Click);

    auto* left = new QGridLayout;
    int row = 0;
    for (const auto& [text, box] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral("Adm. Diagnosis:"), txtADMDiagnosis},
             {QStringLiteral("Chief Complaints:"), txtChiefComplaints},
             {QStringLiteral("Impression:"), txtImpression},
             {QStringLiteral("Manner of ADM:"), txtMannerOfAdmission},
             {QStringLiteral("Brief History:"), txtBriefHistory}}) {
        QLabel* label = caption(text, page, box);
        // Overrides the centring that caption() sets, so the label stays level with the first line
        // of a tall box.
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        left->addWidget(label, row, 0);
        left->addWidget(box, row, 1);
        // Spare height goes three parts to the brief history and one part to each other text box;
        // the single-line manner of admission gets none.
        left->setRowStretch(row++, box == txtBriefHistory ? 3 : box == txtMannerOfAdmission ? 0 : 1);
    }
    left->setColumnStretch(1, 1);

    // The doubled ampersand shows as one; a single one would be taken as a shortcut marker.
    auto* social = new QGroupBox(QStringLiteral("Personal && Social History"), page);
    auto* socialColumn = new QVBoxLayout(social);
    for (QCheckBox* box : chkPSH) socialColumn->addWidget(box);

    auto* right = new QGridLayout;
    right->addWidget(groupFrame(QStringLiteral("Allergies:"), chkAllergy, 2, txtAllergyOthers, page), 0, 0);
    right->addWidget(groupFrame(QStringLiteral("Family History:"), chkFH, 2, txtFMOthers, page), 0, 1);
    right->addWidget(groupFrame(QStringLiteral("Past History:"), chkPH, 3, nullptr, page), 1, 0);
    right->addWidget(social, 1, 1, Qt::AlignTop);
    right->setRowStretch(2, 1);  // the groups keep their own height; the page's foot stays empty

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right);
}

void ProfilePage::buildExamination(QWidget* page) {
    auto* grid = new QGridLayout(page);
    // Holds the address of the member pointer, not its value, so the loop can store each new box
    // in its member.
    struct Region {
        TextBox** box;
        const char* name;
        const char* caption;
    };
    const Region regions[] = {{&txtSkin, "txtSkin", "Skin"},
                              {&txtHeadNeck, "txtHeadNeck", "Head/ Neck"},
                              {&txtThorax, "txtThorax", "Thorax"},
                              {&txtAbdomen, "txtAbdomen", "Abdo- men"},
                              {&txtExtremeties, "txtExtremeties", "Extre- meties"},
                              {&txtLympNodes, "txtLympNodes", "Lymp Nodes"},
                              {&txtGenitalia, "txtGenitalia", "Genitalia"},
                              {&txtRectal, "txtRectal", "Rectal"},
                              {&txtNeurological, "txtNeurological", "Neuro Exam"}};
    int index = 0;
    for (const Region& region : regions) {
        *region.box = new TextBox(page, QLatin1String(region.name));
        QLabel* label = caption(QLatin1String(region.caption), page, *region.box);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Five regions to a column pair, label then box. Index 7 (Rectal) goes to row 2, columns 2
        // and 3. The ninth region ends at row 3, which leaves row 4 of the right pair free for the
        // other examination data; a tenth region would land on that cell.
        const int row = index % 5, col = (index / 5) * 2;
        grid->addWidget(label, row, col);
        grid->addWidget(*region.box, row, col + 1);
        ++index;
    }
    txtOtherPE = new TextBox(page, QStringLiteral("txtOtherPE"));
    auto* other = new QVBoxLayout;
    other->addWidget(new QLabel(QStringLiteral("Other Physical Examination Data"), page));
    other->addWidget(txtOtherPE, 1);
    grid->addLayout(other, 4, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Enter in the lymph-node box moves on instead of starting a line.
    txtLympNodes->installEventFilter(this);
}

// The Tab is sent straight to the box and passes through this filter too, but it is not an Enter
// key and so goes on to the box. Returning true swallows the Enter, which would otherwise start a
// line. sendEvent finishes before it returns, so the event can live on the stack.
bool ProfilePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtLympNodes && event->type() == QEvent::KeyPress &&
        ui::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(txtLympNodes, &tab);
        return true;
    }
    return ChartPage::eventFilter(watched, event);
}

// The copy is kept even when the page is not built yet, and build() applies it later.
void ProfilePage::showAdmitting(const AdmittingInformation& admitting) {
    admitting_ = admitting;
    if (built()) applyAdmitting();
}

void ProfilePage::applyAdmitting() {
    txtADMDiagnosis->setText(admitting_.diagnosis);
    txtChiefComplaints->setText(admitting_.chiefComplaints);
    txtImpression->setText(admitting_.impression);
    txtMannerOfAdmission->setText(admitting_.mannerOfAdmission);
}

// --- the load

void ProfilePage::tick(const CheckGroup& group, const QVector<QCheckBox*>& boxes, const QStringList& codes) {
    // A code for which boxOfCode gives a negative index is skipped, so it ticks nothing.
    for (const QString& code : codes)
        if (const int box = boxOfCode(group, code); box >= 0) boxes[box]->setChecked(true);
}

// Empties the page first and then fills it from up to three queries, so a patient without a row
// shows blanks instead of the previous patient's entries. Allergies are read by hospital number
// alone, the nurse's profile by both numbers, and the admission history by the admission number
// alone.
void ProfilePage::Load_PatientProfile() {
    ensureBuilt();
    const QString hospNum = header_.txtPno->text();
    const QString idNum = header_.txtId->text();
    tabPatientProfile->setCurrentIndex(0);
    for (const QVector<QCheckBox*>* group : {&chkAllergy, &chkPH, &chkFH, &chkPSH}) untickAll(*group);
    // The same boxes as nurseBoxes(). The admitting boxes are not touched, as applyAdmitting fills
    // them from admitting_.
    for (TextBox* box :
         {txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes,
          txtGenitalia, txtRectal, txtNeurological, txtOtherPE, txtAllergyOthers, txtFMOthers})
        box->clear();

    db::Recordset allergies = hospital_query::Ask(profile_queries::allergies(hospNum));
    if (!allergies.eof()) {
        tick(allergyGroup(), chkAllergy, fields(allergies, "AllergyID", 5));
        txtAllergyOthers->setText(field(allergies, "Others"));
    }

    // Stay empty when there is no profile row, and the ticking at the end then does nothing.
    QStringList pastHistory, familyHistory, socialHistory;
    db::Recordset profile = hospital_query::Ask(profile_queries::nurseProfile(hospNum, idNum));
    if (!profile.eof()) {
        pastHistory = fields(profile, "PH", 4);
        familyHistory = fields(profile, "FH", 4);
        socialHistory = fields(profile, "PSH", 3);
        txtBriefHistory->setText(field(profile, "BriefHistory"));
        txtSkin->setText(field(profile, "PEskin"));
        txtHeadNeck->setText(field(profile, "PEheadneck"));
        txtThorax->setText(field(profile, "PEthorax"));
        txtAbdomen->setText(field(profile, "PEabdomen"));
        txtExtremeties->setText(field(profile, "PEextremeties"));
        txtLympNodes->setText(field(profile, "PElympnodes"));
        txtGenitalia->setText(field(profile, "PEgenitalia"));
        txtRectal->setText(field(profile, "PErectal"));
        txtNeurological->setText(field(profile, "PEneurological"));
        txtOtherPE->setText(field(profile, "PEOthers"));
        txtFMOthers->setText(field(profile, "Others"));
    }
    // The hospital's own history of an admission stands over the nurse's copy.
    if (!isRegistrationId(idNum)) {
        // Must come after the nurse's profile, because it overwrites two boxes filled there.
        // Without a history row the nurse's text remains.
        db::Recordset history = hospital_query::Ask(profile_queries::admissionHistory(idNum));
        if (!history.eof()) {
            txtBriefHistory->setText(field(history, "BriefHistory"));
            txtOtherPE->setText(field(history, "PhysicalExamination"));
        }
    }
    tick(pastHistoryGroup(), chkPH, pastHistory);
    tick(familyHistoryGroup(), chkFH, familyHistory);
    tick(socialHistoryGroup(), chkPSH, socialHistory);
}

void ProfilePage::cmdProfileRefresh_Click() {
    TrappedRead([this] { Load_PatientProfile(); });
}

// Hands over only the trimmed number, so text typed on the page but not yet saved is not passed to
// the print.
void ProfilePage::cmdViewSummary_Click() {
    Trapped([this] { PrintClinicalSummary(ui::Trim(header_.txtId->text())); });
}

// --- the limits

void ProfilePage::enforceLimit(const CheckGroup& group, QVector<QCheckBox*>& boxes, int index) {
    // Runs after the box has changed, so the count already includes the new tick. Unticking also
    // comes through here, with a lower count.
    int ticked = 0;
    for (const QCheckBox* box : boxes) ticked += box->isChecked() ? 1 : 0;
    if (!exceedsLimit(group, ticked)) return;
    ui::MsgBox(group.refusal);
    // Takes back the tick that went over the limit and leaves the earlier ones. This fires toggled
    // again, and that nested call counts one tick fewer.
    boxes[index]->setChecked(false);
}

void ProfilePage::chkAllergy_Click(int index) {
    enforceLimit(allergyGroup(), chkAllergy, index);
}

void ProfilePage::chkPH_Click(int index) {
    enforceLimit(pastHistoryGroup(), chkPH, index);
}

void ProfilePage::chkFH_Click(int index) {
    enforceLimit(familyHistoryGroup(), chkFH, index);
}

// --- edit and save

QVector<TextBox*> ProfilePage::nurseBoxes() const {
    // The boxes that lock and unlock together for every patient. The diagnosis and chief
    // complaints are left out because their lock depends on the kind of number.
    return {txtBriefHistory,  txtSkin,      txtHeadNeck,  txtThorax, txtAbdomen,
            txtExtremeties,   txtLympNodes, txtGenitalia, txtRectal, txtNeurological,
            txtAllergyOthers, txtOtherPE,   txtFMOthers};
}

void ProfilePage::cmdUpdate_Click() {
    for (TextBox* box : nurseBoxes()) box->setLocked(false);
    // A registration has no admission history of its own to correct.
    const bool registration = isRegistrationId(header_.txtId->text());
    // For a registration these two stay locked, matching saveEntry, which skips the admission
    // update for the same numbers. txtImpression stays locked in both cases.
    txtADMDiagnosis->setLocked(registration);
    txtChiefComplaints->setLocked(registration);
    cmdSaveprofile->setEnabled(true);
}

void ProfilePage::lockEditing() {
    for (TextBox* box : nurseBoxes()) box->setLocked(true);
    txtADMDiagnosis->setLocked(true);
    txtChiefComplaints->setLocked(true);
}

// Takes a plain copy of the page, so later steps work from values and not from widgets. The
// impression and the manner of admission are shown but not carried. A new field needs a line here
// as well as one in the load.
ProfileEntry ProfilePage::entry() const {
    ProfileEntry e;
    e.hospNum = header_.txtPno->text();
    e.idNum = header_.txtId->text();
    e.briefHistory = txtBriefHistory->text();
    e.skin = txtSkin->text();
    e.headNeck = txtHeadNeck->text();
    e.thorax = txtThorax->text();
    e.abdomen = txtAbdomen->text();
    e.extremeties = txtExtremeties->text();
    e.lympNodes = txtLympNodes->text();
    e.genitalia = txtGenitalia->text();
    e.rectal = txtRectal->text();
    e.neurological = txtNeurological->text();
    e.familyOthers = txtFMOthers->text();
    e.otherFindings = txtOtherPE->text();
    e.allergyOthers = txtAllergyOthers->text();
    e.admittingDiagnosis = txtADMDiagnosis->text();
    e.chiefComplaints = txtChiefComplaints->text();
    e.allergies = fillSlots(allergyGroup(), tickedOf(chkAllergy));
    e.pastHistory = fillSlots(pastHistoryGroup(), tickedOf(chkPH));
    e.socialHistory = fillSlots(socialHistoryGroup(), tickedOf(chkPSH));
    e.familyHistory = fillSlots(familyHistoryGroup(), tickedOf(chkFH));
    return e;
}

// The entry is taken before the user is validated, so what gets saved is the page as it stood at
// the click. If validation is given up, nothing changes and editing stays open.
void ProfilePage::cmdSaveprofile_Click() {
    const ProfileEntry profile = entry();
    if (!ValidateUserUntilGivenUp(QStringLiteral("Unable to continue this transaction! \r\n"
                                                 "Are you sure you want to update the Patient Profile?")))
        return;
    try {
        saveEntry(profile);
    } catch (const std::exception& error) {
        // Nothing of the save is kept, and "S&ave" stays for another try.
        ui::MsgBox(QStringLiteral("Error While Saving Patient Profile  ") + ErrorDescription(error));
        return;
    }
    // Reached only after the save has succeeded; a failed one returns above with the boxes still
    // unlocked and the typed text in place.
    cmdSaveprofile->setEnabled(false);
    lockEditing();
    // Said once the profile is committed, so no poll runs inside the save while
    // the box waits; one box: that it was saved, or that it was and what failed after it.
    if (!reloadHeader_ ||
        AfterSave(QStringLiteral("The patient profile was saved but the chart could not be read again"),
                  reloadHeader_))
        ui::MsgBox(QStringLiteral("Patient Profile Successfully Updated."), ui::vbInformation,
                   QStringLiteral("Message"));
}

// Writes allergies, profile and admission history as one unit. An exception from any statement
// leaves through atomically to the catch in cmdSaveprofile_Click.
void ProfilePage::saveEntry(const ProfileEntry& profile) {
    db::Connection& connection = CurrentUser->sqlConnection();
    // Called before the transaction opens, so that ServerDate is ready for saveProfile and this
    // step is not part of the unit.
    Get_ServerDate();
    atomically(connection, [&] {
        connection.execute(profile_queries::saveAllergies(profile));
        connection.execute(profile_queries::saveProfile(profile, ServerDate, CurrentUser->EmployeeCode));
        if (!isRegistrationId(profile.idNum))
            connection.execute(profile_queries::updateAdmissionHistory(profile));
    });
}

}  // namespace chart
