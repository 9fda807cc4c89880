// What the one-query checks share: one statement on the logged-in user's
// connection, the call text of a procedure with its quoted arguments, and the
// field reads that must fail on NULL as VB's conversions do.
#pragma once

#include "platform/db/recordset.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace hospital_query {

db::Recordset Ask(const QString& sql);
bool HasRow(const QString& sql);
// "DB..procedure 'a','b'": each argument through the quoting helper.
QString Call(const QString& procedure, std::initializer_list<QString> arguments);
QString Call(const QString& procedure, const QStringList& arguments);
// The field itself; a NULL is the "Invalid use of Null" error a VB assignment raises.
const db::Value& NotNull(const db::Value& value);
inline QString TextOf(const db::Value& value) {
    return NotNull(value).toString();
}

}  // namespace hospital_query
