// The fixed-position text of an exam list line: description in characters
// 1 to 45, five blanks, the department code, for the laboratory its section,
// and the exam code in the last four characters. The readers (the picks, the
// department pickers, the sending) take the pieces back at those positions.
#pragma once

#include <QString>

namespace chart {

// A line of any department but the laboratory; deptCode is the two letters.
QString ExamLine(const QString& description, const QString& deptCode, const QString& code);
QString LaboratoryExamLine(const QString& description, const QString& sectionCode, const QString& code);
// The other departments' list: the department's name, 30 blanks, its code last.
QString OtherDepartmentLine(const QString& itemName, const QString& revenueID);

struct ExamLinePieces {
    QString description;
    QString department;
    QString section;    // laboratory lines only
    QString code;       // the exam code at its fixed place
    QString checkCode;  // the last four characters: what the checks compare
};
ExamLinePieces ReadExamLine(const QString& line, bool laboratory);

}  // namespace chart
