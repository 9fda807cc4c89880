// A procedure in place of another for one test, as the server would hold it,
// and the one it stood for put back after.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/sqlite/procedures.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <optional>

class ReplacedProcedure {
public:
    explicit ReplacedProcedure(db::Procedure standIn)
        : taken_(db::ProcedureRegistry::instance().take(standIn.database, standIn.name)) {
        db::ProcedureRegistry::instance().add(std::move(standIn));
    }
    ~ReplacedProcedure() {
        if (!taken_) return;
        db::ProcedureRegistry::instance().take(taken_->database, taken_->name);
        db::ProcedureRegistry::instance().add(std::move(*taken_));
    }
    ReplacedProcedure(const ReplacedProcedure&) = delete;
    ReplacedProcedure& operator=(const ReplacedProcedure&) = delete;

private:
    std::optional<db::Procedure> taken_;
};

// The procedure as it stands, ending with a COMMIT of the transaction it was
// called in (a hospital procedure's "IF @@TRANCOUNT > 0 COMMIT"): the
// server refuses it as it returns (266), what it and the action wrote stored.
inline db::Procedure CommittingItsCaller(const QString& database, const QString& name,
                                         db::Connection& connection) {
    db::Procedure committing = *db::ProcedureRegistry::instance().find(database, name);
    committing.body = [save = committing.body, &connection](db::ProcContext& context) {
        db::ResultSet result = save(context);
        dynamic_cast<db::SqliteBackend&>(connection.backend()).executeNative(QStringLiteral("COMMIT"));
        return result;
    };
    return committing;
}
