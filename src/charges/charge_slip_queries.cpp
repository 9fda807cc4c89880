/*
 * Reads and moves the charge slip counter and empties the print table, all on the current user's
 * connection. ChargeSlipCounterRow serves the number-taking loop and works on the table it was
 * built with, while the free functions always use the station's charge slip table.
 */
#include "charge_slip_queries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "shared/charge_lookups.h"
#include "shared/globals.h"

namespace {

db::Connection& connection() {
    return CurrentUser->sqlConnection();
}

std::optional<qint64> counterValue(const QString& sql, const QString& column) {
    db::Recordset row = connection().execute(sql, db::LockType::Optimistic);
    // A missing row and a null column look the same to the caller: both give nullopt.
    if (row.eof() || row[column].isNull()) return std::nullopt;
    return row[column].toInt();
}

}  // namespace

namespace ChargeSlipQueries {

std::optional<qint64> chargeSlip() {
    return counterValue(QStringLiteral("Select ChargeSlip from STATION..tbRUVChargeSlip "),
                        QStringLiteral("ChargeSlip"));
}

bool moveChargeSlip(qint64 number) {
    db::Recordset row = connection().execute(QStringLiteral("Select * from STATION..tbRUVChargeSlip "),
                                             db::LockType::Optimistic);
    // Without a row there is nothing to edit, so false is returned before any field is set.
    if (row.eof()) return false;
    row.setField(QStringLiteral("ChargeSlip"), db::Value(number));
    row.update();
    return true;
}

void storeChargeSlip(qint64 number) {
    connection().execute(QStringLiteral("Update Station..tbRUVChargeSlip Set ChargeSlip =") +
                         QString::number(number) + QStringLiteral(";"));
}

void emptyPrintTable() {
    connection().execute(QStringLiteral("Delete  STATION..tbRUVChargePrint"));
}

}  // namespace ChargeSlipQueries

std::optional<qint64> ChargeSlipCounterRow::read(const QString& column) {
    return counterValue(QStringLiteral("Select * from ") + table_, column);
}

bool ChargeSlipCounterRow::advance(const QString& column, qint64 from) {
    // The column is one of the series' fixed names, never typed text.
    const QString sql = QStringLiteral("Update %1 Set %2 = %3 Where %2 = %4")
                            .arg(table_, column, QString::number(from + 1), QString::number(from));
    // If the counter was read as 42 and another station has already made it 43, the Where matches
    // no row, zero rows are affected and false tells the caller to read again. Dropping the Where
    // would let both stations keep 42.
    return connection().execute(sql).result().rowsAffected == 1;
}

bool ChargeSlipCounterRow::used(const QString& number) {
    return Check_RefNumUsed(number);
}
