// The statements and the report table of the heart-station result page: a
// form letter chooses the templates an exam prints on, and their parameters.
#pragma once

#include "platform/db/value.h"

#include <QString>
#include <QVector>
#include <vector>

namespace chart {

struct HeartReport {
    QString templateName;  // in the Reports folder
    QString caption;       // of its viewer
};

// What the reports take from the chart besides the request number.
struct HeartPrintContext {
    QString hospitalAddress, patientName, patientAddress, age, sex, room, attendingDoctor, cardiologist;
};

class HeartResultsQueries {
public:
    static QString list(const QString& idNum);
    static QString packageExams(const QString& idNum, const QString& requestNumber);

    // The reports of a form letter, in print order; none for a letter outside
    // the table (a letter with a blank beside it included).
    static std::vector<HeartReport> reports(const QString& letter);
    // The parameter values of a letter's reports. The echo form takes one
    // list, from the list row and from a package alike.
    static QVector<db::Value> parameters(const QString& letter, const QString& requestNumber,
                                         const HeartPrintContext& chart);
};

}  // namespace chart
