// What most embedded procedures are: one query over their arguments.
#pragma once

#include "platform/db/sqlite/procedures.h"

#include <QString>
#include <QStringList>

namespace localdb {

// A procedure of varchar parameters whose body is one T-SQL query; %1, %2...
// in the query stand for the arguments, quoted.
void addQueryProcedure(const QString& database, const QString& name, const QStringList& parameters,
                       const QString& query, int size = 15);

}  // namespace localdb
