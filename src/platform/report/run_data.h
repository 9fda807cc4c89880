// Everything one run of a template reads: its queries' rows, its parameter
// values, the global texts and the moment it runs.
#pragma once

#include "platform/db/rows.h"
#include "platform/db/value.h"
#include "template.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <vector>

namespace report {

struct QueryData {
    QString name;
    QHash<QString, int> columns;  // lower-case name -> position
    db::Rows rows;
    int column(const QString& field) const { return columns.value(field.toLower(), -1); }
};

struct RunData {
    std::vector<QueryData> queries;   // in the template's order; the first feeds the detail band
    QVector<db::Value> parameters;    // one per parameter field, NULL where unset
    QHash<QString, QString> globals;  // lower-case name -> text
    QDateTime now;
};

}  // namespace report
