/*
 * Builds the clinical summary as lists of text runs, each with its own font, size, colour and
 * weight, and leaves the writing to the caller. The order in a list is the order on the page. A
 * run doesn't end a line by itself: the break is part of its text, so several runs can share one
 * line.
 */
#include "clinical_summary_text.h"

#include "platform/vb/vb.h"
#include "shared/text_utilities.h"

#include <cmath>

namespace chart::clinical_summary {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");

// Widths count characters, so they make straight columns only in a fixed-width font such as
// kCourier.
QString pad(const QString& text, int width) {
    return PadTextRight(text, qint16(width), 1);
}

TextRun label(const QString& text) {
    return {text, kCourier, 10, kBlue, false};
}

TextRun value(const QString& text) {
    return {text, kCourier, 10, kBlack, false};
}

}  // namespace

// Centres a line on column 40. Twenty characters give 40 - 10 = 30 spaces; 25 give a half of 12.5,
// rounded to 12, and so 28 spaces. From 80 characters on the indent stays 0 instead of turning
// negative.
int headingIndent(const QString& text) {
    // Half the length to the nearest whole number, a half to the even one.
    const double half = std::nearbyint(ui::Trim(text).size() / 2.0);
    return std::max(0, 40 - int(half));
}

// The grid's dates carry a time, which is dropped here. Text that is no date, an empty cell
// included, passes through unchanged.
QString dateOnly(const QString& gridText) {
    return ui::IsDate(gridText) ? ui::Format(ui::CDate(gridText), QStringLiteral("mm/dd/yyyy")) : gridText;
}

QVector<TextRun> heading(const QString& company, const QString& address) {
    // Its 16 characters give 70 - 8 = 62 spaces. The base differs from headingIndent()'s 40
    // because this line isn't set in Courier, so its spaces have another width.
    const QString title = QStringLiteral("Clinical Summary");
    return {{kCrLf, kArial, 14, kBlue, false},
            {ui::Space(headingIndent(company)) + ui::Trim(company) + kCrLf, kCourier, 10, kBlack, false},
            {ui::Space(headingIndent(address)) + ui::Trim(address) + kCrLf, kCourier, 10, kBlack, false},
            {ui::Space(70 - int(title.size()) / 2) + title + kCrLf, QStringLiteral("Monotype Corsiva"), 14,
             kBlue, false},
            {kCrLf, kArial, 14, kBlue, false}};
}

// The first three lines form three columns. Captions in one column are equally long, so the second
// caption starts after 12 + 1 + 15 = 28 characters and the third after 28 + 14 + 1 + 10 = 53. A
// longer caption or another width has to be matched on all three lines.
QVector<TextRun> patientBlock(const ConfinementParticulars& who, const QString& admitted,
                              const QString& discharged) {
    const QString blank = QStringLiteral(" ");
    QVector<TextRun> runs{label(QStringLiteral("Lastname   :")),
                          value(blank + pad(who.lastname, 15)),
                          label(QStringLiteral(" Age         :")),
                          value(blank + pad(who.age, 10)),
                          label(QStringLiteral(" Admission Number :")),
                          value(blank + who.idNumber + kCrLf),
                          label(QStringLiteral("Firstname  :")),
                          value(blank + pad(who.firstname, 15)),
                          label(QStringLiteral(" Sex         :")),
                          value(blank + pad(who.sex, 10)),
                          label(QStringLiteral(" Hospital Number  :")),
                          value(blank + who.hospitalNumber + kCrLf),
                          label(QStringLiteral("Middlename :")),
                          value(blank + pad(who.middlename, 15)),
                          label(QStringLiteral(" Civil Status:")),
                          value(blank + pad(who.civilStatus, 10)),
                          label(QStringLiteral(" Room/Ward Number :")),
                          value(blank + who.room + kCrLf),
                          label(QStringLiteral("Birthdate  :")),
                          value(blank + ui::RTrim(who.birthDate) + kCrLf),
                          {QString(57, QLatin1Char('_')) + kCrLf, kArial, 14, kBlack, false},
                          {kCrLf, kArial, 14, kBlue, false}};
    // A line is written even when its value is empty, so a registration still shows the captions
    // for the admitting doctor and diagnosis.
    const std::pair<const char*, QString> lines[] = {
        {"Date Admitted        :", dateOnly(admitted)},     {"Date Discharged      :", dateOnly(discharged)},
        {"Attending Physician  :", who.attendingPhysician}, {"Admitting Doctor     :", who.admittingDoctor},
        {"Admitting Diagnosis  :", who.admittingDiagnosis}, {"Chief Complaints     :", who.chiefComplaints},
        {"Final Diagnosis      :", who.finalDiagnosis}};
    for (const auto& [caption, text] : lines) {
        runs.append({QLatin1String(caption), kCourier, 10, kBlue, true});
        runs.append({ui::Space(5) + text + kCrLf, kArial, 8, kBlack, false});
    }
    runs.append({kCrLf, kArial, 14, kBlue, true});
    return runs;
}

QVector<TextRun> medications(bool anyRecord, const QVector<MedicationLine>& lines) {
    QVector<TextRun> runs;
    if (anyRecord) {
        runs.append({QStringLiteral("Medications :") + kCrLf, kArial, 10, kBlue, true});
        runs.append({ui::Space(7) + pad(QStringLiteral("Rx Date"), 14) + ui::Space(3) +
                         pad(QStringLiteral("Brand Name"), 45) + ui::Space(5) +
                         pad(QStringLiteral("Dosage"), 25) + ui::Space(5) + pad(QStringLiteral("Qty"), 5),
                     kCourier, 8, kBlack, false});
    }
    // The column titles have no line break of their own, so this one ends their line. Without
    // records it just adds an empty line.
    runs.append({kCrLf, kArial, 10, kBlue, true});
    // Widths and gaps repeat those of the titles: 14, 45, 25 and 5, parted by 3, 5 and 5 spaces.
    // Change both together.
    for (const MedicationLine& line : lines)
        runs.append({pad(line.transdate, 14) + ui::Space(3) + pad(line.drugName, 45) + ui::Space(5) +
                         pad(line.dosage, 25) + ui::Space(5) + pad(line.quantity, 5) + ui::Space(2) + kCrLf,
                     kCourier, 8, kBlack, false});
    return runs;
}

QVector<TextRun> examinations(const QString& title, const QVector<ExaminationLine>& lines) {
    QVector<TextRun> runs;
    // Without examinations not even the title is returned.
    if (lines.isEmpty()) return runs;
    runs.append({title + kCrLf, kArial, 10, kBlue, true});
    for (const ExaminationLine& line : lines) {
        runs.append({ui::Space(10) + line.examination + QLatin1Char(' ') + line.examDate + kCrLf, kArial, 8,
                     kBlue, false});
        runs.append({line.interpretation + kCrLf, kArial, 8, kBlack, false});
        // An empty line parts this examination from the next.
        runs.append({kCrLf, kArial, 8, kBlack, false});
    }
    return runs;
}

TextRun sectionBreak() {
    return {kCrLf, kArial, 14, kBlue, true};
}

}  // namespace chart::clinical_summary
