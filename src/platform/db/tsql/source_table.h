// The one table a SELECT reads, for recordsets opened to be updated.
#pragma once

#include <QString>

namespace db::tsql {

// "Select * from STATION..tbRUVChargeSlip where x = 1" -> "STATION..tbRUVChargeSlip";
// "" when the statement is not a SELECT of exactly one table.
QString singleSourceTable(const QString& tsql);

}  // namespace db::tsql
