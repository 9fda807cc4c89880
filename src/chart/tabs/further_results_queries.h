// The statements and list layouts of the rehabilitation, nuclear, pulmonary
// and neurology result pages, and the neurology report an exam opens.
#pragma once

#include "platform/db/value.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

namespace chart {

// One department's list: its statement, format string, widths and fields.
struct ResultListLayout {
    QString procedure;  // called with the admission id as it stands
    QString format;
    std::vector<int> extraTwips;
    QStringList fields;
};

// A neurology report: the template, its parameters and those of each subreport.
struct NeurologyReport {
    QString templateName;
    QVector<db::Value> parameters;
    struct Subreport {
        QString name;
        QVector<db::Value> parameters;
    };
    std::vector<Subreport> subreports;
};

class FurtherResultsQueries {
public:
    static const ResultListLayout& rehabilitation();
    static const ResultListLayout& nuclear();
    static const ResultListLayout& pulmonary();
    static const ResultListLayout& neurology();

    static QString list(const ResultListLayout& layout, const QString& idNum);

    // Section "A" (blanks aside) is an EEG; anything else an EMG with nerve conduction.
    static NeurologyReport neurologyReport(const QString& section, const QString& fileNumber,
                                           const QString& hospNum);
};

}  // namespace chart
