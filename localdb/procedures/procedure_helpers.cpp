#include "procedure_helpers.h"

#include "platform/db/sql_text.h"

namespace localdb {

void addQueryProcedure(const QString& database, const QString& name, const QStringList& parameters,
                       const QString& query, int size) {
    std::vector<db::ProcParam> params;
    for (const QString& parameter : parameters)
        params.push_back({parameter, db::ParamType::VarChar, size, {}, false});
    const int count = int(parameters.size());
    db::ProcedureRegistry::instance().add({database, name, params, [query, count](db::ProcContext& context) {
                                               QString sql = query;
                                               // From the last, so %1 never eats the start of %10.
                                               for (int i = count; i >= 1; --i)
                                                   sql.replace(QLatin1Char('%') + QString::number(i),
                                                               db::quote(context.arg(i - 1).toString()));
                                               return context.query(sql);
                                           }});
}

}  // namespace localdb
