#include "hospital_query.h"

#include "globals.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/vb/vb_error.h"

#include <QStringList>

namespace hospital_query {

db::Recordset Ask(const QString& sql) {
    return CurrentUser->sqlConnection().execute(sql);
}

bool HasRow(const QString& sql) {
    return !Ask(sql).eof();
}

QString Call(const QString& procedure, std::initializer_list<QString> arguments) {
    return Call(procedure, QStringList(arguments));
}

QString Call(const QString& procedure, const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) quoted << db::quote(argument);
    return procedure + QLatin1Char(' ') + quoted.join(QLatin1Char(','));
}

const db::Value& NotNull(const db::Value& value) {
    if (value.isNull()) throw ui::VbError::invalidUseOfNull();
    return value;
}

}  // namespace hospital_query
