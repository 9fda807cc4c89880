// Calls of the embedded database's stored procedures: arguments matched to
// parameters as the server matches them, then the C++ body runs in the
// procedure's own database.
#include "../datetime_steps.h"
#include "../error.h"
#include "../functions/numeric_text.h"
#include "../procedure_ended_transaction.h"
#include "error_text.h"
#include "procedures.h"
#include "sqlite_backend.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <optional>
#include <utility>

namespace db {

namespace {
// An argument given as text is read as the server reads varchar into the
// parameter's type: "1,000" is no float, "12.5" no int, "abc" no number.
std::optional<Value> numberFromText(const Value& value, ParamType type) {
    if (value.kind() != Kind::Text) return std::nullopt;
    const std::string text = value.toString().toStdString();
    const auto refused = [](const char* target) {
        return Error(QStringLiteral("Error converting data type varchar to %1.").arg(QLatin1String(target)));
    };
    switch (type) {
        case ParamType::Int: {
            const auto number = numeric::parseInteger(text);
            if (!number || *number < std::numeric_limits<qint32>::min() ||
                *number > std::numeric_limits<qint32>::max())
                throw refused("int");
            return Value(qint64(*number));
        }
        case ParamType::Double: {
            const auto number = numeric::parseFloat(text);
            if (!number) throw refused("float");
            return Value(*number);
        }
        case ParamType::Money:
            if (!numeric::parseMoney(text)) throw refused("money");
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

Value convertArgument(const Value& value, const ProcParam& param, const QString& procedure) {
    if (value.isNull()) return value;
    if (auto number = numberFromText(value, param.type)) return *number;
    try {
        switch (param.type) {
            case ParamType::VarChar: {
                // The server cuts a parameter's text to its length without a word.
                QString text = value.toString();
                if (param.size > 0 && text.size() > param.size) text.truncate(param.size);
                return Value(text);
            }
            case ParamType::Int: {
                const double number = value.toDouble();
                if (number < std::numeric_limits<qint32>::min() ||
                    number > std::numeric_limits<qint32>::max())
                    throw Error(
                        QStringLiteral("Arithmetic overflow error converting expression to data type int."));
                return Value(value.toInt());
            }
            case ParamType::Double:
                return Value(value.toDouble());
            case ParamType::Money:
                return Value(value.toDecimal());
            case ParamType::Bit:
                return Value(value.toBool());
            case ParamType::DateTime:
                return Value(serverDateTime(value.toDateTime()));
        }
    } catch (const Error& error) {
        if (error.description().startsWith(QLatin1String("Arithmetic overflow"))) throw;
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
    return runWatched(*procedure, std::move(values));
}

namespace {
SqliteBackend::CallWatch& callWatch() {
    static SqliteBackend::CallWatch watch;
    return watch;
}
}  // namespace

void SqliteBackend::watchCalls(CallWatch watch) {
    callWatch() = std::move(watch);
}

ResultSet SqliteBackend::runWatched(const Procedure& procedure, std::vector<Value> values) {
    if (procedureDepth_ > 0 || !callWatch()) return runProcedureBody(procedure, std::move(values));
    CallSeen seen;
    seen.procedure = procedure.database + QStringLiteral("..") + procedure.name;
    seen.writes = ProcedureRegistry::instance().writes(procedure.database, procedure.name);
    seen.inTransaction = !sqlite3_get_autocommit(db_);
    // The catalogue's copy is this connection's own (temporary tables): its
    // rows are not the call's.
    refreshProcedureTables();
    const qint64 changesBefore = sqlite3_total_changes64(db_);
    try {
        ResultSet result = runProcedureBody(procedure, std::move(values));
        seen.changedRows = sqlite3_total_changes64(db_) != changesBefore;
        callWatch()(seen);
        return result;
    } catch (...) {
        callWatch()(seen);
        throw;
    }
}

// The body's writes stand or fall together, as one transaction on the
// server would keep them: a savepoint inside the caller's transaction (or
// the procedure's own when there is none).
ResultSet SqliteBackend::runProcedureBody(const Procedure& procedure, std::vector<Value> values) {
    if (!sqlite3_get_autocommit(db_)) return runProcedureBodyOnce(procedure, std::move(values));
    // A call of its own: its savepoint is a deferred transaction, which once
    // it has read cannot wait for another station's write lock. Met with
    // one, the call is made again holding the lock from its start. A first
    // attempt that already waited out the lock wait (the lock kept it from
    // reading at all) is not made again: the nurse would only wait twice.
    const auto started = std::chrono::steady_clock::now();
    struct OwnTransaction {
        SqliteBackend& backend;
        bool before;
        ~OwnTransaction() { backend.callOwnsTransaction_ = before; }
    } own{*this, std::exchange(callOwnsTransaction_, true)};
    changesAtCallStart_ = sqlite3_total_changes64(db_);
    try {
        return runProcedureBodyOnce(procedure, values);
    } catch (const Error& error) {
        if (error.description() != serverStyleMessage(SQLITE_BUSY, QString())) throw;
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        if (waited.count() >= lockWaitNowMs() / 2) throw;
    }
    executeNativeStatement("BEGIN IMMEDIATE");
    try {
        ResultSet result = runProcedureBodyOnce(procedure, std::move(values));
        executeNativeStatement("COMMIT");
        return result;
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

ResultSet SqliteBackend::runProcedureBodyOnce(const Procedure& procedure, std::vector<Value> values) {
    const std::string savepoint = "ward_procedure_" + std::to_string(++procedureDepth_);
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{procedureDepth_};
    const bool inClientTransaction = inTransaction();
    executeNativeStatement(("SAVEPOINT " + savepoint).c_str());
    try {
        ProcContext context(*this, std::move(values), procedure.params);
        ResultSet result = procedure.body(context);
        if (inClientTransaction && sqlite3_get_autocommit(db_)) {
            // The body ended the program's transaction, which the server
            // refuses as it returns, the caller's writes committed or rolled
            // back with its own. Nothing is open any more on the server, but
            // the program's transaction stands until the program ends it,
            // as over ODBC: its rollback then finds none, its commit cannot
            // tell what was stored.
            transactionEndedByCall_ = true;
            throw Error(QStringLiteral("Transaction count after EXECUTE indicates a mismatching number of "
                                       "BEGIN and COMMIT statements. Previous count = 1, current count = 0."),
                        QStringLiteral("25000"), kTransactionCountChanged);
        }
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
    ++procedureStatements_;
    if (procedureHook_) procedureHook_(tsql);
    return execute(tsql);
}

SqliteBackend::DataVersions SqliteBackend::dataVersionsRead() const {
    DataVersions versions;
    for (int i = 0; const char* name = sqlite3_db_name(db_, i); ++i) {
        if (i == 1 || sqlite3_txn_state(db_, name) == SQLITE_TXN_NONE) continue;  // temp is this connection's
        unsigned version = 0;
        sqlite3_file_control(db_, name, SQLITE_FCNTL_DATA_VERSION, &version);
        versions.emplace_back(name, version);
    }
    return versions;
}

std::string SqliteBackend::readLockStatement(const DataVersions& databases) {
    std::string lock;
    for (const auto& [name, version] : databases)
        lock += std::string(lock.empty() ? "SELECT " : ", ") + "(SELECT 1 FROM \"" + name +
                "\".sqlite_master LIMIT 0)";
    return lock;
}

bool SqliteBackend::readLocked(const DataVersions& databases, const std::string& lock) {
    for (const auto& [name, version] : databases) {
        bool attached = false;
        for (int i = 0; const char* present = sqlite3_db_name(db_, i); ++i)
            attached = attached || name == present;
        if (!attached) return false;
    }
    // The statement's start takes a read lock on each; a database another
    // connection has changed since is read afresh then, and its version moves.
    if (!lock.empty()) executeNativeStatement(lock.c_str());
    return true;
}

ResultSet SqliteBackend::keptAnswer(const QString& key, const std::function<ResultSet()>& ask) {
    // Inside the caller's transaction, or after the body wrote, what is read
    // may not be committed: asked every time.
    if (!callOwnsTransaction_ || procedureDepth_ != 1 || sqlite3_total_changes64(db_) != changesAtCallStart_)
        return ask();
    const int generation = ProcedureRegistry::instance().generation();
    const auto kept = keptAnswers_.constFind(key);
    if (kept != keptAnswers_.constEnd() && kept->registryGeneration == generation &&
        readLocked(kept->versions, kept->lock)) {
        bool unchanged = true;
        for (const auto& [name, version] : kept->versions) {
            unsigned now = 0;
            sqlite3_file_control(db_, name.c_str(), SQLITE_FCNTL_DATA_VERSION, &now);
            unchanged = unchanged && now == version;
        }
        if (unchanged) {
            for (int i = 0; i < kept->statements; ++i)
                if (procedureHook_) procedureHook_(QString());
            return kept->answer;
        }
    }
    const qint64 statementsBefore = procedureStatements_;
    ResultSet answer = ask();
    // Every database the answer was read from is still read-locked, so its
    // version now is the one the answer was read at.
    constexpr int kKeptAnswers = 32;
    if (keptAnswers_.size() >= kKeptAnswers) keptAnswers_.clear();
    DataVersions versions = dataVersionsRead();
    std::string lock = readLockStatement(versions);
    // Compiled now, so the first call the kept answer stands for (a poll's
    // first tick after sign-in) costs what the later ones do. One that does
    // not compile is left to that call to meet.
    if (!lock.empty()) {
        try {
            keptNativeStatement(lock.c_str());
        } catch (const Error&) {
        }
    }
    keptAnswers_.insert(key, {std::move(versions), std::move(lock), generation,
                              int(procedureStatements_ - statementsBefore), answer});
    return answer;
}

ResultSet SqliteBackend::call(const QString& procedure, const std::vector<Parameter>& parameters) {
    refuseInLostTransaction();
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
