// The parameter rule of a template: values fill its fields in order, later
// fields stay unset, extra values are ignored, and a value the field cannot
// take is refused before anything changes.
#pragma once

#include "template.h"

#include <QHash>
#include <QVector>

namespace report {

// One value per field, NULL where unset. Throws db::Error naming the field
// whose value has the wrong type.
QVector<db::Value> assignParameters(const QVector<ParameterField>& fields, const QVector<db::Value>& values);

// The query text with {?Parameter} as a T-SQL literal and {@Global} as a
// quoted text, and {Piece:Column} as the column's comparison with `piece`
// where one is given (Column = 'value', or Column IS NULL).
// Throws db::Error for a name the template does not declare.
QString bindQuery(const QString& sql, const QVector<ParameterField>& fields, const QVector<db::Value>& values,
                  const QHash<QString, QString>& globals, const db::Value* piece = nullptr);

}  // namespace report
