// The clinical summary as the rich text box shows it: a list of text runs,
// each with its own font, size, colour and weight, composed from values so
// that its layout can be checked without a window.
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

namespace chart {

struct TextRun {
    QString text;
    QString font;
    int size = 10;
    QColor colour;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

// Who and what one confinement was, as the patient object answers for it.
struct ConfinementParticulars {
    QString lastname, firstname, middlename;
    QString age, sex, civilStatus;
    QString idNumber, hospitalNumber, room, birthDate;
    QString attendingPhysician, admittingDoctor, admittingDiagnosis, chiefComplaints, finalDiagnosis;
};

struct MedicationLine {
    QString transdate, drugName, dosage, quantity;
};

struct ExaminationLine {
    QString examination, examDate, interpretation;
};

namespace clinical_summary {

inline const QString kCrLf = QStringLiteral("\r\n");

// Blanks that centre a heading line of that text in 80 characters; never
// fewer than none, so a long name starts at the margin.
int headingIndent(const QString& text);
// A grid text that reads as a date, as "mm/dd/yyyy"; any other text unchanged.
QString dateOnly(const QString& gridText);

QVector<TextRun> heading(const QString& company, const QString& address);
// The particulars, the rule and the confinement lines, with the dates as the grid shows them.
QVector<TextRun> patientBlock(const ConfinementParticulars& who, const QString& admitted,
                              const QString& discharged);
// The medication section; `anyRecord` tells whether the result had records at all.
QVector<TextRun> medications(bool anyRecord, const QVector<MedicationLine>& lines);
// One examination section: nothing at all without records.
QVector<TextRun> examinations(const QString& title, const QVector<ExaminationLine>& lines);
// The blank line between two sections.
TextRun sectionBreak();

}  // namespace clinical_summary

}  // namespace chart
