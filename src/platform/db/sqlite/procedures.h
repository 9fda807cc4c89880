// Stored procedures of the embedded database: C++ functions registered under
// their database and name with their parameter list. The same list answers
// information_schema.parameters and sys.procedures.
#pragma once

#include "../backend.h"
#include "../result_set.h"
#include "../value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {

class SqliteBackend;

struct ProcParam {
    QString name;  // with its @
    ParamType type = ParamType::VarChar;
    int size = 0;
    std::optional<Value> defaultValue;  // none: the caller must supply it
    bool output = false;
};

// What a procedure body sees: its arguments and the database it runs in.
class ProcContext {
public:
    ProcContext(SqliteBackend& backend, std::vector<Value> arguments, const std::vector<ProcParam>& params)
        : backend_(backend), arguments_(std::move(arguments)), params_(params) {}

    // Argument by parameter name ("@IdNum", case-insensitive) or position, converted to the parameter's type.
    const Value& arg(const QString& name) const;
    const Value& arg(int index) const { return arguments_.at(std::size_t(index)); }
    // The argument as text ("" for NULL).
    QString text(const QString& name) const { return arg(name).toString(); }

    // T-SQL run on the same database, inside the caller's transaction.
    ResultSet query(const QString& tsql);
    void exec(const QString& tsql) { query(tsql); }
    // Runs the body's writes as one: all of them or, when it throws, none,
    // inside or outside the caller's transaction.
    ResultSet inSavepoint(const std::function<ResultSet()>& body);
    // For a body that only reads (and not the clock): the answer `ask` gave
    // at the last call of `name` with these arguments, while no database of
    // the connection has changed since (a commit of this connection or of
    // any other); asked anew otherwise, and always inside a transaction the
    // caller holds.
    ResultSet keptAnswer(const QString& name, const std::function<ResultSet()>& ask);

private:
    SqliteBackend& backend_;
    std::vector<Value> arguments_;
    const std::vector<ProcParam>& params_;
};

using ProcBody = std::function<ResultSet(ProcContext&)>;

struct Procedure {
    QString database;  // canonical, e.g. "STATION"
    QString name;      // e.g. "sp_Get_NIRA_PatientList"
    std::vector<ProcParam> params;
    ProcBody body;
};

class ProcedureRegistry {
public:
    static ProcedureRegistry& instance();
    // Registers or replaces database.name.
    void add(Procedure procedure);
    const Procedure* find(const QString& database, const QString& name) const;
    // Drops database.name, as DROP PROCEDURE would; the procedure as it was, to
    // be added back, or none when there was no such procedure.
    std::optional<Procedure> take(const QString& database, const QString& name);
    std::vector<const Procedure*> all() const;
    // The procedures that write, so that a call of one outside a client
    // transaction is noticed (SqliteBackend::watchCalls). The mark is the
    // name's: it stays when the procedure is replaced or dropped and added
    // back, and may name one the embedded database has no stand-in for.
    void markWriting(const QString& database, const QString& name);
    bool writes(const QString& database, const QString& name) const;
    // Changes whenever a procedure is added, so connections know to refresh
    // their copy of the catalogue.
    int generation() const { return generation_; }

private:
    static QString key(const QString& database, const QString& name);

    std::vector<Procedure> procedures_;
    QSet<QString> writing_;  // by key()
    int generation_ = 0;
    // Where each procedure stands in procedures_, by its folded full name: a
    // call finds its body without comparing its name with every other one.
    mutable QHash<QString, std::size_t> places_;
    mutable int placesGeneration_ = -1;
};

}  // namespace db
