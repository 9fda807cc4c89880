#include "doctors_fee_queries.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "shared/globals.h"

namespace {

// Both questions ask the same rows, so a fee the check finds is one the list shows.
QString activeFeesOf(const QString& doctorCode) {
    return QStringLiteral("from BUILD_FILE..tbCoDoctorBill Where DoctorID =") +
           db::quote(doctorCode.trimmed()) + QStringLiteral(" and Status = 1 and Amount >0");
}

}  // namespace

namespace DoctorsFeeQueries {

bool hasActiveFee(const QString& doctorCode) {
    return !CurrentUser->sqlConnection()
                .execute(QStringLiteral("Select TOP 1 1 ") + activeFeesOf(doctorCode))
                .eof();
}

db::Recordset activeFees(const QString& doctorCode) {
    return CurrentUser->sqlConnection().execute(QStringLiteral("Select Description,Amount ") +
                                                activeFeesOf(doctorCode) +
                                                QStringLiteral(" Order By Description"));
}

}  // namespace DoctorsFeeQueries
