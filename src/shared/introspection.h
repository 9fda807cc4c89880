// Lets a screen adapt to the version of the database it runs against: an
// older or newer procedure signature, a missing procedure, an optional column.
#pragma once

#include <QString>

namespace db {
class Recordset;
}

// Both make the database the connection's current one (USE), which lasts for
// the connection's life. On a failure they show the standard error message
// and answer as for an absent procedure (0, missing).
qint16 Get_ProcParamCount(const QString& database, const QString& procedure);
bool Check_ProcMissing(const QString& database, const QString& procedure);
// The same count for a save that asks it inside its transaction: a failure
// reaches the caller, so the save stops whole instead of writing on without
// the arguments the count would have added.
qint16 ProcParamCount(const QString& database, const QString& procedure);

// True when a field has the name, compared without regard to case. A closed
// recordset throws to the caller.
bool Check_FieldExists(const db::Recordset& records, const QString& columnName);
