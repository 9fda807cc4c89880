/*
 * Builds the query for a patient's current diet and the call that appends a new diet order; the
 * caller runs them.
 */
#include "post_diet_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

#include <QStringList>

namespace discharge {

QString CurrentDietSql(const QString& idNum) {
    return QStringLiteral("Select DietID,DietRemarks from PATIENT_DATA..tbPatient2 where idnum = ") +
           db::quote(ui::Trim(idNum));
}

QString DietRemarks(const QString& remarks) {
    QString cleaned = remarks;
    return cleaned.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString AppendDietSql(const DietOrder& order) {
    QStringList values;
    // The order is that of the procedure's unnamed arguments. DietRemarks runs before the quoting,
    // so "don't" reaches db::quote as "don`t".
    for (const QString& value : {order.idNum, order.hospNum, order.dietCode, order.serverDateTime,
                                 DietRemarks(order.remarks), order.userName, order.extraMeal})
        values << db::quote(value);
    return QStringLiteral("STATION..Nurse_AppendDiet ") + values.join(QLatin1Char(','));
}

}  // namespace discharge
