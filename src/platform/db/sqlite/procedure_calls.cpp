// Calls of the embedded database's stored procedures: arguments matched to
// parameters as the server matches them, then the C++ body runs in the
// procedure's own database.
#include "../datetime_steps.h"
#include "../error.h"
#include "procedures.h"
#include "sqlite_backend.h"

#include <sqlite3.h>

namespace db {

namespace {
Value convertArgument(const Value& value, const ProcParam& param, const QString& procedure) {
    if (value.isNull()) return value;
    try {
        switch (param.type) {
            case ParamType::VarChar: {
                QString text = value.toString();
                if (param.size > 0 && text.size() > param.size) text.truncate(param.size);
                return Value(text);
            }
            case ParamType::Int:
                return Value(value.kind() == Kind::Text && value.toString().trimmed().isEmpty()
                                 ? qint64(0)
                                 : value.toInt());
            case ParamType::Double:
                return Value(value.toDouble());
            case ParamType::Money:
                return Value(value.toDecimal());
            case ParamType::Bit:
                return Value(value.toBool());
            case ParamType::DateTime:
                return Value(serverDateTime(value.toDateTime()));
        }
    } catch (const Error&) {
        throw Error(QStringLiteral("Error converting data type varchar to %1 for parameter %2 of %3.")
                        .arg(param.type == ParamType::DateTime ? QStringLiteral("datetime")
                                                               : QStringLiteral("numeric"),
                             param.name, procedure));
    }
    return value;
}

QString typeName(ParamType type) {
    switch (type) {
        case ParamType::VarChar:
            return QStringLiteral("varchar");
        case ParamType::Int:
            return QStringLiteral("int");
        case ParamType::Double:
            return QStringLiteral("float");
        case ParamType::Money:
            return QStringLiteral("money");
        case ParamType::DateTime:
            return QStringLiteral("datetime");
        case ParamType::Bit:
            return QStringLiteral("bit");
    }
    return QStringLiteral("varchar");
}
}  // namespace

ResultSet SqliteBackend::callProcedure(const QString& database, const QString& name,
                                       const std::vector<tsql::ProcArg>& args) {
    const Procedure* procedure = ProcedureRegistry::instance().find(database, name);
    if (!procedure) throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    const auto& params = procedure->params;
    std::vector<std::optional<Value>> bound(params.size());
    std::size_t position = 0;
    bool namedSeen = false;
    for (const tsql::ProcArg& arg : args) {
        if (arg.name.isEmpty()) {
            if (namedSeen)
                throw Error(
                    QStringLiteral("Must pass parameter number %1 and subsequent parameters as '@name = "
                                   "value'. After the form '@name = value' has been used, all subsequent "
                                   "parameters must be passed in the form '@name = value'.")
                        .arg(position + 1));
            if (position >= params.size())
                throw Error(QStringLiteral("Procedure or function %1 has too many arguments specified.")
                                .arg(procedure->name));
            bound[position++] = arg.value;
            continue;
        }
        namedSeen = true;
        std::size_t i = 0;
        while (i < params.size() && params[i].name.compare(arg.name, Qt::CaseInsensitive) != 0) ++i;
        if (i == params.size())
            throw Error(
                QStringLiteral("%1 is not a parameter for procedure %2.").arg(arg.name, procedure->name));
        if (bound[i])
            throw Error(QStringLiteral("Parameter '%1' was supplied multiple times.").arg(params[i].name));
        bound[i] = arg.value;
    }
    std::vector<Value> values;
    values.reserve(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (bound[i]) {
            values.push_back(convertArgument(*bound[i], params[i], procedure->name));
        } else if (params[i].defaultValue) {
            values.push_back(*params[i].defaultValue);
        } else if (params[i].output) {
            values.push_back(Value());
        } else {
            throw Error(
                QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                    .arg(procedure->name, params[i].name));
        }
    }
    // The body runs in its own database, as a procedure does on the server.
    const QString callerDatabase = currentDatabase_;
    currentDatabase_ = procedure->database;
    struct Restore {
        QString& slot;
        QString value;
        ~Restore() { slot = value; }
    } restore{currentDatabase_, callerDatabase};
    return runProcedureBody(*procedure, std::move(values));
}

// The body's writes stand or fall together, as one transaction on the
// server would keep them: a savepoint inside the caller's transaction (or
// the procedure's own when there is none).
ResultSet SqliteBackend::runProcedureBody(const Procedure& procedure, std::vector<Value> values) {
    const std::string savepoint = "ward_procedure_" + std::to_string(++procedureDepth_);
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{procedureDepth_};
    executeNativeStatement(("SAVEPOINT " + savepoint).c_str());
    try {
        ProcContext context(*this, std::move(values), procedure.params);
        ResultSet result = procedure.body(context);
        executeNativeStatement(("RELEASE " + savepoint).c_str());
        return result;
    } catch (...) {
        // After a severe error SQLite may have rolled the whole transaction back already.
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_exec(db_, ("ROLLBACK TO " + savepoint).c_str(), nullptr, nullptr, nullptr);
            sqlite3_exec(db_, ("RELEASE " + savepoint).c_str(), nullptr, nullptr, nullptr);
        }
        throw;
    }
}

ResultSet SqliteBackend::runProcedureStatement(const QString& tsql) {
    if (procedureHook_) procedureHook_(tsql);
    return execute(tsql);
}

ResultSet SqliteBackend::call(const QString& procedure, const std::vector<Parameter>& parameters) {
    armDeadline();
    // "Inventory.dbo.Pharma_AppendCM", "STATION..sp_X", "sp_Y"
    const QStringList parts = procedure.split(QLatin1Char('.'));
    QString database = currentDatabase_;
    if (parts.size() > 1) {
        database = tsql::canonicalDatabase(parts.first());
        if (database.isEmpty())
            throw Error(
                QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.")
                    .arg(parts.first()));
    }
    std::vector<tsql::ProcArg> args;
    for (const Parameter& p : parameters) args.push_back({p.name, p.value});
    return callProcedure(database, parts.last(), args);
}

// information_schema.parameters and sys.procedures are answered from the
// registry, copied into two temporary tables whenever it has changed.
void SqliteBackend::refreshProcedureTables() {
    const ProcedureRegistry& registry = ProcedureRegistry::instance();
    if (procedureTablesGeneration_ == registry.generation()) return;
    procedureTablesGeneration_ = registry.generation();
    executeNativeStatement(
        "DROP TABLE IF EXISTS temp.information_schema_parameters;"
        "DROP TABLE IF EXISTS temp.sys_procedures;"
        "CREATE TEMP TABLE information_schema_parameters (specific_catalog TEXT COLLATE TSQL, "
        "specific_schema TEXT "
        "COLLATE TSQL, specific_name TEXT COLLATE TSQL, parameter_name TEXT COLLATE TSQL, ordinal_position "
        "INT, "
        "parameter_mode TEXT COLLATE TSQL, data_type TEXT COLLATE TSQL, character_maximum_length INT);"
        "CREATE TEMP TABLE sys_procedures (catalog TEXT COLLATE TSQL, name TEXT COLLATE TSQL, schema_id INT, "
        "object_id INT);");
    sqlite3_stmt* insertParam = nullptr;
    sqlite3_stmt* insertProc = nullptr;
    sqlite3_prepare_v2(db_, "INSERT INTO temp.information_schema_parameters VALUES (?,'dbo',?,?,?,?,?,?)", -1,
                       &insertParam, nullptr);
    sqlite3_prepare_v2(db_, "INSERT INTO temp.sys_procedures VALUES (?,?,1,?)", -1, &insertProc, nullptr);
    int objectId = 1000;
    for (const Procedure* p : registry.all()) {
        const QByteArray catalog = p->database.toUtf8();
        const QByteArray name = p->name.toUtf8();
        sqlite3_bind_text(insertProc, 1, catalog.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insertProc, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insertProc, 3, ++objectId);
        sqlite3_step(insertProc);
        sqlite3_reset(insertProc);
        int ordinal = 0;
        for (const ProcParam& param : p->params) {
            const QByteArray paramName = param.name.toUtf8();
            const QByteArray type = typeName(param.type).toUtf8();
            sqlite3_bind_text(insertParam, 1, catalog.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insertParam, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insertParam, 3, paramName.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insertParam, 4, ++ordinal);
            sqlite3_bind_text(insertParam, 5, param.output ? "INOUT" : "IN", -1, SQLITE_STATIC);
            sqlite3_bind_text(insertParam, 6, type.constData(), -1, SQLITE_TRANSIENT);
            if (param.size > 0)
                sqlite3_bind_int(insertParam, 7, param.size);
            else
                sqlite3_bind_null(insertParam, 7);
            sqlite3_step(insertParam);
            sqlite3_reset(insertParam);
        }
    }
    sqlite3_finalize(insertParam);
    sqlite3_finalize(insertProc);
}

}  // namespace db
