/*
 * Lists a patient's confinements and shows the picked one as rich text or sends it to print.
 * Loading fills the grid and the personal labels; View then builds its text from the grid's
 * current row, while Print uses the admission number stored by the last click. Both loading and
 * viewing read the shared PatientSearch object, and viewing may move it to another admission, so
 * it is pointed back at the chart's own afterwards.
 */
#include "clinical_summary_page.h"

#include "clinical_summary_print.h"
#include "page_widgets.h"
#include "profile_rules.h"

#include "platform/db/connection.h"
#include "platform/inhouse/confinement_objects.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_error.h"
#include "shared/globals.h"
#include "shared/text_utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

namespace chart {

namespace {

// The blank first title is column 0, which holds no field. The record's fields 0 to 3 go to
// columns 1 to 4, and the code below relies on that: the admission number is read from column 1,
// the two dates from columns 2 and 3.
const QString kConfinementFormat =
    QStringLiteral(" |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.");
const QString kDateTime = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// A field as the grid shows it: dates with their time, NULL as nothing.
QString cellText(const db::Value& value) {
    // Null is tested before the kind, so a date field without a value gives an empty cell and
    // never reaches the formatting.
    if (value.isNull()) return {};
    if (value.kind() == db::Kind::DateTime) return ui::Format(value.toDateTime(), kDateTime);
    return value.toString();
}

QString dateText(const db::Value& value) {
    return value.isNull() ? QString() : ui::Format(value.toDateTime(), QStringLiteral("mm/dd/yyyy"));
}

// An in-house object the start-up could not create fails the handler that needs it, not the program.
template <class T>
T& held(T* object) {
    if (object == nullptr) throw ui::VbError::objectNotSet();
    return *object;
}

QString sexOf(const QString& code) {
    return code == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female");
}

}  // namespace

void ClinicalSummaryPage::build() {
    auto* title = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    // The labels keep fixed numbers, so the array gets its 19 slots before any is assigned. Slots
    // 0 and 11 stay null; a loop over the whole array has to allow for that.
    lblClinHEad.fill(nullptr, 19);
    lblClinHEad[10] = new QLabel(QStringLiteral("Clinical Summary"), this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(14.25);
    heading.setBold(true);
    lblClinHEad[10]->setFont(heading);
    lblClinHEad[10]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    title->addWidget(Image1);
    title->addWidget(lblClinHEad[10]);
    title->addStretch();

    buildPersonalInformation();

    Frame4 = framed(QStringLiteral("Previous Confinements"), this);
    mshflexClin = grid(Frame4, QStringLiteral("mshflexClin"));
    (new QVBoxLayout(Frame4))->addWidget(mshflexClin);
    connect(mshflexClin, &ui::FlexGrid::Click, this, [this] { mshflexClin_Click(); });

    cmdClinical = new QPushButton(QStringLiteral("V&iew"), this);
    cmdClinical->setObjectName(QStringLiteral("cmdClinical"));
    cmdClinicalOption = {new QPushButton(QStringLiteral("Refresh"), this),
                         new QPushButton(QStringLiteral("Print"), this)};
    // Print needs the number that a click in the grid stores, so it stays off until then.
    cmdClinicalOption[1]->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdClinical, cmdClinicalOption[0], cmdClinicalOption[1]}) {
        b->setMinimumWidth(ui::twipsToPixels(1300));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    connect(cmdClinical, &QPushButton::clicked, this, [this] { cmdClinical_Click(); });
    // The index is captured by value, so each button keeps its own: 0 reloads, 1 prints.
    for (int i = 0; i < 2; ++i)
        connect(cmdClinicalOption[i], &QPushButton::clicked, this, [this, i] { cmdClinicalOption_Click(i); });

    rtbClinical = new QTextEdit(this);
    rtbClinical->setObjectName(QStringLiteral("rtbClinical"));
    rtbClinical->setReadOnly(true);
    // The summary lines up its columns with spaces, and a wrapped line would break them.
    rtbClinical->setLineWrapMode(QTextEdit::NoWrap);

    // Spare width goes to the confinement list; spare height is split two parts to this row and
    // three to the summary.
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addWidget(Frame4, 1);
    top->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addLayout(title);
    page->addLayout(top, 2);
    page->addWidget(rtbClinical, 3);
    layOut(mshflexClin, kConfinementFormat);
}

void ClinicalSummaryPage::buildPersonalInformation() {
    Frame1 = framed(QStringLiteral("PERSONAL INFORMATION"), this);
    // This local hides the grid() helper that build() calls, so the helper can't be used by its
    // plain name in this method.
    auto* grid = new QGridLayout(Frame1);
    const QStringList captions{QStringLiteral("ADDRESS :"),      QStringLiteral("BIRTH PLACE :"),
                               QStringLiteral("NATIONALITY :"),  QStringLiteral("RELIGION :"),
                               QStringLiteral("CIVIL STATUS :"), QStringLiteral("SPOUSE :"),
                               QStringLiteral("FATHER :"),       QStringLiteral("MOTHER :")};
    // Slots for the values, paired with the captions by position: row 0 has its caption in slot 1
    // and its value in 9, row 1 has them in 2 and 12. Load_PreviousConfinements keeps the same
    // list of numbers, so a change here must be made there too.
    const int values[] = {9, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < captions.size(); ++i) {
        lblClinHEad[i + 1] = caption(captions[i], Frame1);
        auto* value = new QLabel(Frame1);
        value->setObjectName(QStringLiteral("lblClinHEad%1").arg(values[i]));
        value->setMinimumWidth(ui::twipsToPixels(3000));
        value->setWordWrap(true);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        lblClinHEad[values[i]] = value;
        grid->addWidget(lblClinHEad[i + 1], i, 0);
        grid->addWidget(value, i, 1);
    }
    // The empty row 8 takes the spare height, which keeps the eight lines together at the top.
    grid->setRowStretch(int(captions.size()), 1);
}

// --- the confinements

void ClinicalSummaryPage::Load_PreviousConfinements() {
    // The chart may ask for the list before the page was ever shown, and until then the widgets
    // used below are null.
    ensureBuilt();
    rtbClinical->clear();
    layOut(mshflexClin, kConfinementFormat);
    int col = 0;
    // Widths run from column 0, which is shrunk to 1 because it has nothing to show.
    for (int width : {1, 2500, 4000, 4000, 1000}) mshflexClin->setColWidth(col++, width);

    // The patient list may have pointed the shared object at another patient.
    const QString idNum = header_.txtId->text();
    pointPatientObjectAtChart();
    // This points into the shared object, so PatientSearch must not be moved again until the texts
    // are copied below. For a registration id the outpatient record replaces it, but only if that
    // record opens; otherwise the admission's patient remains.
    const inhouse::PatientRecord* patient = &PatientSearch->Admission.Patient;
    if (isRegistrationId(idNum) &&
        PatientSearch->PatientClass.clsOutPatient.OpenOutPatient(idNum, header_.txtPno->text()))
        patient = &PatientSearch->PatientClass.clsOutPatient.Patient;
    const QString particulars[] = {ui::Trim(patient->Address.CompleteAddress),
                                   patient->BirthPlace,
                                   patient->Nationality.Description,
                                   patient->Religion.Description,
                                   patient->CivilStatus.Description,
                                   patient->Spouse.SpouseName,
                                   patient->Father.FatherName,
                                   patient->Mother.MotherName};
    const int labels[] = {9, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 8; ++i) lblClinHEad[labels[i]]->setText(particulars[i]);

    // The admission date comes from the shared object, so the call depends on
    // pointPatientObjectAtChart() having run above. If NurseConfinement is null, held() throws
    // here, with the labels already filled and the grid still without rows of data.
    db::Recordset confinements =
        held(NurseConfinement)
            .GetConfinementPeriod(CurrentUser->sqlConnection().ConnectionString(), header_.txtPno->text(),
                                  PatientSearch->Admission.AdmissionDate);
    // Read before the loop, which leaves the recordset at its end. With no confinement both the
    // grid and View are disabled, as there is no row to pick.
    const bool any = !confinements.eof();
    mshflexClin->setEnabled(any);
    cmdClinical->setEnabled(any);
    // One row a confinement, whatever its first field holds.
    for (int row = 1; !confinements.eof(); ++row, confinements.moveNext()) {
        showProgress(confinements);
        // Row 1 is already there for the first record, so the grid grows from the second on: the
        // third record needs setRows(4), the title row counted.
        if (row > 1) mshflexClin->setRows(row + 1);
        for (int field = 0; field < 4; ++field)
            mshflexClin->setTextMatrix(row, field + 1, cellText(confinements[field]));
    }
}

// A position of 2 among 4 records gives (2 + 1) * 100 / 4 = 75. The test of recordCount() keeps
// the division from meeting zero, and without a meter set the call does nothing.
void ClinicalSummaryPage::showProgress(const db::Recordset& records) {
    if (progress_ && records.recordCount() > 0)
        progress_((records.absolutePosition() + 1) * 100 / records.recordCount());
}

// Stores the admission number for Print. View doesn't use it, as it reads the grid's row at its
// own click.
void ClinicalSummaryPage::mshflexClin_Click() {
    cmdClinicalOption[1]->setEnabled(false);
    ClinicalIdNum.clear();
    ClinicalIdNum = mshflexClin->TextMatrix(mshflexClin->Row(), 1);
    cmdClinicalOption[1]->setEnabled(true);
}

void ClinicalSummaryPage::cmdClinicalOption_Click(int index) {
    Trapped([this, index] {
        if (index == 0)
            Load_PreviousConfinements();
        else
            PrintClinicalSummary(ui::Trim(ClinicalIdNum));
        // After a refresh or a print the nurse has to click a row again before printing. If the
        // call above throws, this line is skipped and the button stays as it was.
        cmdClinicalOption[1]->setEnabled(false);
    });
}

// --- the summary

void ClinicalSummaryPage::pointPatientObjectAtChart() {
    // The id is read from the header box at each call, so the object follows the admission the
    // chart shows now.
    PatientSearch->ValidateAdmission(header_.txtId->text());
}

void ClinicalSummaryPage::cmdClinical_Click() {
    // Row and number are taken once, together, so that the dates buildSummary reads from this row
    // belong to the same confinement.
    const int row = mshflexClin->Row();
    const QString idNum = mshflexClin->TextMatrix(row, 1);
    // The error text is kept until the end, so that the shared object is pointed back before
    // anything is reported.
    std::optional<QString> failure;
    try {
        buildSummary(idNum, row);
    } catch (const std::exception& error) {
        failure = ErrorDescription(error);
    }
    // Whatever happened above, the chart's checks read the shared object next.
    try {
        pointPatientObjectAtChart();
    } catch (const std::exception& error) {
        // The first failure is the one reported; an error from pointing back counts only if the
        // summary itself succeeded.
        if (!failure) failure = ErrorDescription(error);
    }
    if (failure) Show_Error(*failure);
}

// The runs are const and replace() edits in place, hence the copy of each text.
void ClinicalSummaryPage::writeRuns(const QVector<TextRun>& runs) {
    // A line end of the runs is one new paragraph of the box.
    for (const TextRun& run : runs)
        AppendClinicalText(*rtbClinical,
                           QString(run.text).replace(clinical_summary::kCrLf, QStringLiteral("\n")),
                           qint16(run.size), run.font, run.colour, run.bold);
}

// Both branches fill `who` by position, so their lists must follow the field order of
// ConfinementParticulars. On false `who` is untouched, and buildSummary leaves out the patient
// block.
bool ClinicalSummaryPage::readParticulars(const QString& idNum, ConfinementParticulars& who) {
    if (isRegistrationId(idNum)) {
        inhouse::clsOutPatient& registration = PatientSearch->PatientClass.clsOutPatient;
        if (!registration.OpenOutPatient(idNum, header_.txtPno->text())) return false;
        const inhouse::PatientRecord& p = registration.Patient;
        // The registration has "ER/OPD" where an admission has its room. The two empty strings
        // hold the places of the admitting doctor and the admitting diagnosis, so that the
        // complaint and the final diagnosis still land in their own fields.
        who = {p.Lastname,
               p.FirstName,
               p.MiddleName,
               p.Age,
               sexOf(p.Sex),
               p.CivilStatus.Description,
               registration.IDNumber,
               registration.HospitalNumber,
               QStringLiteral("ER/OPD"),
               p.BirthDate.isValid() ? ui::Format(p.BirthDate, QStringLiteral("mm/dd/yyyy")) : QString(),
               registration.Doctor1.CompleteName,
               QString(),
               QString(),
               registration.OPDHistory.ChiefComplaint,
               registration.OPDHistory.Diagnosis1.Description};
        return true;
    }
    if (!PatientSearch->ValidateAdmission(idNum)) return false;
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    const inhouse::PatientRecord& p = admission.Patient;
    // The age is the admission's, not the patient record's as for a registration.
    who = {p.Lastname,
           p.FirstName,
           p.MiddleName,
           admission.Age,
           sexOf(p.Sex),
           p.CivilStatus.Description,
           admission.IDNumber,
           admission.HospitalNumber,
           admission.Room.RoomID,
           p.BirthDate.isValid() ? ui::Format(p.BirthDate, QStringLiteral("mm/dd/yyyy")) : QString(),
           admission.AttendingDoctor1.CompleteName,
           admission.AdmittingDoctor.CompleteName,
           admission.History.AdmittingDiagnosis,
           admission.History.ChiefComplaint,
           admission.History.FinalDiagnosis};
    return true;
}

db::Recordset ClinicalSummaryPage::confinementResults(const QString& idNum, const QString& kind) {
    return held(NurseConfinementResults)
        .GetConfinementResults(CurrentUser->sqlConnection().ConnectionString(), idNum, kind);
}

// Writes each section to the box as soon as it is read, so the order of calls is the order on
// screen. An error halfway, such as a null NurseConfinementResults, leaves the sections already
// written in place.
void ClinicalSummaryPage::buildSummary(const QString& idNum, int row) {
    namespace summary = clinical_summary;
    rtbClinical->clear();
    writeRuns(summary::heading(Company, Address1));
    ConfinementParticulars who;
    if (readParticulars(idNum, who))
        writeRuns(
            summary::patientBlock(who, mshflexClin->TextMatrix(row, 2), mshflexClin->TextMatrix(row, 3)));

    db::Recordset medicines = confinementResults(idNum, inhouse::kConfinementMedicines);
    QVector<MedicationLine> lines;
    for (; !medicines.eof(); medicines.moveNext()) {
        showProgress(medicines);
        const db::Value& given = medicines[QStringLiteral("Transdate")];
        // An undated medicine gets no line but still counts in recordCount() below, so the
        // section's titles can appear with no line under them.
        if (given.isNull()) continue;
        // Date and time in one width, the one the column titles above were spaced for.
        lines.append(
            {ui::Format(given.toDateTime(), QStringLiteral("mm/dd/yyyy hh:mm AM/PM")).leftJustified(21),
             ui::Nz(medicines[QStringLiteral("Drug Name")]), ui::Nz(medicines[QStringLiteral("Dosage")]),
             ui::Nz(medicines[QStringLiteral("Quantity")])});
    }
    writeRuns(summary::medications(medicines.recordCount() > 0, lines));

    const std::pair<QString, QString> sections[] = {
        {inhouse::kConfinementXray, QStringLiteral("Xray Examinations :")},
        {inhouse::kConfinementUltrasound, QStringLiteral("Ultrasound Examinations :")},
        {inhouse::kConfinementCTScan, QStringLiteral("CT-Scan Examinations :")}};
    for (const auto& [kind, title] : sections) {
        // Written before the results are known: a kind without examinations still leaves this
        // break, though examinations() then returns nothing.
        writeRuns({summary::sectionBreak()});
        db::Recordset results = confinementResults(idNum, kind);
        QVector<ExaminationLine> exams;
        for (; !results.eof(); results.moveNext()) {
            showProgress(results);
            exams.append({ui::Nz(results[QStringLiteral("Examination")]),
                          dateText(results[QStringLiteral("Exam. Date")]),
                          ui::Nz(results[QStringLiteral("Interpretation")])});
        }
        writeRuns(summary::examinations(title, exams));
    }
    // Brings the box back to its heading after all the appending.
    rtbClinical->moveCursor(QTextCursor::Start);
}

}  // namespace chart
