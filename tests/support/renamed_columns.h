// A hospital whose procedure answers the same rows under other column names,
// as the hospital's own procedures may: the embedded procedure's column names
// are ours. While the guard lives, each column of the procedure's result is
// called "Column1", "Column2"... (or by the names given); a read by one of our
// names fails there as it would on the server. The procedure is put back when
// the guard goes.
#pragma once

#include "platform/db/sqlite/procedures.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

class RenamedResultColumns {
public:
    RenamedResultColumns(const QString& database, const QString& name, QStringList names = {})
        : database_(database), name_(name) {
        const db::Procedure* existing = db::ProcedureRegistry::instance().find(database, name);
        if (!existing) throw std::logic_error("no such procedure to rename the columns of");
        original_ = *existing;
        db::Procedure renamed = original_;
        renamed.body = [body = original_.body, names](db::ProcContext& context) {
            db::ResultSet result = body(context);
            for (std::size_t i = 0; i < result.columns.size(); ++i)
                result.columns[i].name =
                    qsizetype(i) < names.size() ? names[qsizetype(i)] : QStringLiteral("Column%1").arg(i + 1);
            return result;
        };
        db::ProcedureRegistry::instance().add(std::move(renamed));
    }
    ~RenamedResultColumns() { db::ProcedureRegistry::instance().add(original_); }
    RenamedResultColumns(const RenamedResultColumns&) = delete;
    RenamedResultColumns& operator=(const RenamedResultColumns&) = delete;

private:
    QString database_;
    QString name_;
    db::Procedure original_;
};
