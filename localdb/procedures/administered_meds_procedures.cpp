// The doses given to a patient. They are kept where the unadministered-
// medicine check counts them (STATION..tbNurseAdministeredMeds), so a dose
// recorded here lowers what that check finds still to be given.
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QDateTime>

namespace localdb {

namespace {

db::ResultSet saveDose(db::ProcContext& context) {
    const auto quotedArg = [&context](const char* name) {
        return db::quote(context.text(QString::fromLatin1(name)).trimmed());
    };
    const QDateTime given = QDateTime::fromString(context.text(QStringLiteral("@AdministeredDate")).trimmed(),
                                                  QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!given.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    const double quantity = context.arg(QStringLiteral("@Quantity")).toDouble();
    if (!(quantity > 0))
        throw db::Error(QStringLiteral("The quantity administered must be greater than zero."));
    context.exec(
        QStringLiteral("INSERT INTO STATION..tbNurseAdministeredMeds (IDNum, ItemID, Quantity, RequestNum, "
                       "AdministeredDate, AdministeredBy, EnteredBy, EnteredDate) "
                       "VALUES (%1, %2, %3, %4, %5, %6, %7, getdate())")
            .arg(quotedArg("@IdNum"), quotedArg("@ItemID"), QString::number(quantity, 'g', 15),
                 quotedArg("@RequestNum"), db::sqlDateTime(given), quotedArg("@AdministeredBy"),
                 quotedArg("@EnteredBy")));
    return {};
}

}  // namespace

void registerAdministeredMedsProcedures() {
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("sp_Nurse_Save_Patient_AdministeredMedicines"),
         {textParam("@IdNum", 15), textParam("@ItemID", 15), typedParam("@Quantity", db::ParamType::Double),
          textParam("@RequestNum", 15), textParam("@AdministeredDate", 30), textParam("@AdministeredBy", 10),
          textParam("@EnteredBy", 10)},
         saveDose});
}

}  // namespace localdb
