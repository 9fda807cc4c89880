/*
 * Joins one CASE term per department with bitwise OR, in kCashDepartments' order: the first and
 * third flags at 0 give 1 | 4 = 5.
 */
#include "cash_flags.h"

#include <QStringList>

namespace localdb {

QString cashFlagsExpression(const QString& alias) {
    QStringList bits;
    int bit = 1;
    for (const CashDepartment& department : kCashDepartments) {
        bits << QStringLiteral("CASE WHEN coalesce(%1.%2, 1) = 0 THEN %3 ELSE 0 END")
                    .arg(alias, QLatin1String(department.flag))
                    .arg(bit);
        bit *= 2;
    }
    return bits.join(QStringLiteral(" | "));
}

}  // namespace localdb
