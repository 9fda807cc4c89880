/*
 * Composes exam list lines whose pieces are known by character position alone, and splits such
 * lines again. ExamLine and LaboratoryExamLine both go through lineOf and differ in what stands
 * between description and code, so ReadExamLine must be told which kind it has. The widths here
 * and the positions there form one agreement and have to change together.
 */
#include "exam_lines.h"

#include "platform/vb/vb.h"

namespace chart {

namespace {

constexpr int kDescriptionWidth = 45;

// First letter in capitals, the rest of the first 45 in small letters, padded to 45.
QString descriptionPiece(const QString& description) {
    // One capital plus 44 small letters make the 45. Trimming comes before padding, so the width
    // holds for short and empty descriptions too.
    const QString d = ui::Trim(ui::UCase(ui::Left(description, 1)) + ui::LCase(ui::Mid(description, 2, 44)));
    return d + QString(qMax(0, kDescriptionWidth - d.size()), QLatin1Char(' '));
}

QString codePiece(const QString& code) {
    // "12" becomes two blanks and "12". A code of more than four characters is not cut and makes
    // the line longer.
    return QString(qMax(0, 4 - code.size()), QLatin1Char(' ')) + code;
}

QString lineOf(const QString& description, const QString& department, const QString& code) {
    return descriptionPiece(description) + QString(5, QLatin1Char(' ')) + department + codePiece(code);
}

}  // namespace

QString ExamLine(const QString& description, const QString& deptCode, const QString& code) {
    return lineOf(description, deptCode + QLatin1Char(' '), code);
}

QString LaboratoryExamLine(const QString& description, const QString& sectionCode, const QString& code) {
    // Sections have at most three letters (the column holds no more).
    const QString section = ui::Left(ui::Trim(sectionCode), 3).leftJustified(3, QLatin1Char(' '));
    return lineOf(description, QStringLiteral("LB") + section, code);
}

QString OtherDepartmentLine(const QString& itemName, const QString& revenueID) {
    return ui::Trim(itemName) + QString(30, QLatin1Char(' ')) + ui::Trim(revenueID);
}

ExamLinePieces ReadExamLine(const QString& line, bool laboratory) {
    ExamLinePieces pieces;
    pieces.description = ui::Trim(ui::Mid(line, 1, kDescriptionWidth));
    pieces.department = ui::Trim(ui::Mid(line, 51, 2));
    if (laboratory) pieces.section = ui::Trim(ui::Mid(line, 53, 3));
    // A laboratory code starts at 45 + 5 + 2 + 3 + 1 = 56; elsewhere one blank replaces the
    // section, giving 54.
    pieces.code = ui::Trim(ui::Mid(line, laboratory ? 56 : 54, 4));
    pieces.checkCode = ui::Trim(ui::Right(line, 4));
    return pieces;
}

}  // namespace chart
