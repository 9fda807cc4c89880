// Where the exam lists come from: one source per department, named alone as
// the command text; the lines built from the rows the list takes.
#pragma once

#include <QString>
#include <QStringList>

namespace chart {

struct ExamSource {
    QString name;      // "LaboratoryExams": STATION..LaboratoryExams
    QString deptCode;  // "" for the other departments' list
    bool commonOnly;   // the chart's own lists take the common exams only
};

// The sources in the order the orders reset reads them: the chart's four
// lists, then the pickers' (PT, CT, RTS, AU, HS, NU, NE).
const QVector<ExamSource>& ExamSources();

// The source's rows as list lines: active exams (Status exactly "A"; with
// commonOnly also Common exactly "Y"); every row of the other departments.
QStringList ReadExamLines(const ExamSource& source);

}  // namespace chart
