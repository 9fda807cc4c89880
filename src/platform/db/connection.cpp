#include "connection.h"

#include "fault_seam.h"
#include "lock_wait.h"
#include "odbc/connection_text.h"
#include "odbc/odbc_backend.h"
#include "procedure_ended_transaction.h"
#include "sql_text.h"
#include "sqlite/sqlite_backend.h"
#include "time_out.h"
#include "tsql/source_table.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <utility>

namespace db {

namespace {
// The statement the fault seam is counting now, and the one a planned fault last fell on.
QString& statementNow() {
    static QString text;
    return text;
}
QString& faultedStatement() {
    static QString text;
    return text;
}
}  // namespace

const QString& LastFaultedStatement() {
    return faultedStatement();
}

namespace {
// "Provider=Embedded;Data Source=x" -> {"provider": "Embedded", "data source": "x"}, read as ODBC
// reads it: a value in braces may hold ';', and the first of a repeated key counts.
QHash<QString, QString> parseConnectionString(const QString& text) {
    QHash<QString, QString> parts;
    for (const auto& [key, value] : odbc::parseAttributes(text))
        if (!parts.contains(key.toLower())) parts.insert(key.toLower(), value);
    return parts;
}

bool holdsPassword(const QHash<QString, QString>& parts) {
    return parts.contains(QStringLiteral("pwd")) || parts.contains(QStringLiteral("password"));
}

// A stream that fails at a planned row, as a server's does part way: the rows
// before it are handed out first, then every fetch throws.
class FailingStream : public RowStream {
public:
    FailingStream(std::unique_ptr<RowStream> rows, std::size_t failingRow, Error error)
        : rows_(std::move(rows)), before_(failingRow - 1), error_(std::move(error)) {}
    const Columns& columns() const override { return rows_->columns(); }
    bool fetch(Rows& into, std::size_t rows) override {
        if (ended_) return false;
        if (given_ >= before_) throw error_;
        const std::size_t room = before_ - given_;
        Rows read;
        bool more = rows_->fetch(read, std::min(rows, room));
        const std::size_t take = std::min(read.size(), room);
        for (std::size_t i = 0; i < take; ++i) into.push_back(read[i]);
        given_ += take;
        if (read.size() > take) throw error_;
        if (given_ == before_ && more) {  // the failing row, if the result has it
            Rows next;
            more = rows_->fetch(next, 1);
            if (!next.empty()) throw error_;
        }
        ended_ = !more;
        return more;
    }
    void readRest() override { rows_->readRest(); }

private:
    std::unique_ptr<RowStream> rows_;
    std::size_t before_;
    std::size_t given_ = 0;
    bool ended_ = false;  // the result had fewer rows than the planned one
    Error error_;
};

// The server's words for a procedure or trigger that ended the transaction
// it ran in say only that counts differ: the nurse hears which procedure it
// was and that what was stored cannot be told, never that the action failed
// clean. `procedure` names it, "" when the statement called none. Outside
// the program's transaction a count that changed went up: the procedure
// left one of its own open, which the backend has rolled back.
template <class Run>
auto tellingAnEndedTransaction(const Backend& backend, Run&& run, const std::function<QString()>& procedure)
    -> decltype(run()) {
    const bool inProgramTransaction = backend.inTransaction();
    try {
        return run();
    } catch (const Error& error) {
        if (!EndsTheCallersTransaction(error.nativeCode())) throw;
        if (error.nativeCode() == kTransactionEndedInTrigger)
            throw Error(TriggerEndedTransaction(), error.sqlState(), error.nativeCode());
        const QString name = procedure();
        if (name.isEmpty()) throw;
        if (!inProgramTransaction && error.nativeCode() == kTransactionCountChanged)
            throw Error(ProcedureLeftTransactionOpen(name), error.sqlState(), error.nativeCode());
        throw Error(ProcedureEndedTransaction(name), error.sqlState(), error.nativeCode());
    }
}

std::function<QString()> procedureCalledBy(const QString& sql, const Connection& connection) {
    return [&] { return CalledProcedure(sql, connection.currentDatabase()); };
}
}  // namespace

std::unique_ptr<Connection> Connection::open(const QString& connectionString) {
    const auto parts = parseConnectionString(connectionString);
    const QString provider = parts.value(QStringLiteral("provider"), QStringLiteral("Embedded"));
    if (provider.compare(QLatin1String("Embedded"), Qt::CaseInsensitive) == 0) {
        const QString folder = parts.value(QStringLiteral("data source"));
        if (folder.isEmpty()) throw Error(QStringLiteral("The connection string names no Data Source."));
        const QString catalog = parts.value(QStringLiteral("initial catalog"), QStringLiteral("STATION"));
        return std::make_unique<Connection>(
            std::make_unique<SqliteBackend>(folder, catalog),
            holdsPassword(parts) ? odbc::withoutPassword(connectionString) : connectionString);
    }
    if (provider.compare(QLatin1String("ODBC"), Qt::CaseInsensitive) == 0) {
        bool numeric = false;
        int loginTimeout = parts.value(QStringLiteral("connect timeout")).toInt(&numeric);
        if (!numeric) loginTimeout = OdbcSettings::kDefaultLoginTimeoutSeconds;
        auto backend = std::make_unique<OdbcBackend>(odbc::driverPart(connectionString), loginTimeout);
        // As ADO keeps it once open: the password is not kept, so it cannot end up in a log.
        return std::make_unique<Connection>(std::move(backend), odbc::withoutPassword(connectionString));
    }
    throw Error(
        QStringLiteral("Provider cannot be found. It may not be properly installed. (%1)").arg(provider));
}

Connection::Connection(std::unique_ptr<Backend> backend, QString connectionString)
    : backend_(std::move(backend)),
      connectionString_(std::move(connectionString)),
      lockWaitMs_(kActionLockWaitMs),
      lockWaitAppliedMs_(kActionLockWaitMs) {
    backend_->setTimeoutSeconds(timeoutSeconds_);
    backend_->setLockWaitMs(lockWaitMs_);
    // Statements inside a procedure are not sent by the client, so they stay
    // out of the log, but "fail at statement k" counts them.
    backend_->setProcedureStatementHook([this](const QString& text) {
        statementNow() = text;
        applyLockWait();
        firePlannedFault();
    });
}

Connection::~Connection() = default;

void Connection::countStatement(const QString& text) {
    // A whole shift's statements would only cost memory: keep the recent ones.
    if (log_.size() >= kStatementLogLimit) log_.erase(log_.begin(), log_.begin() + kStatementLogLimit / 2);
    log_.append(text);
    statementNow() = text;
    applyLockWait();
    firePlannedFault();
}

// Every planned fault counts this statement before one fires, so a second
// plan fires at its own statement and not one late.
void Connection::firePlannedFault() {
    ++counted_;
    auto due = faults_.end();
    for (auto it = faults_.begin(); it != faults_.end(); ++it)
        if (--it->remaining <= 0 && due == faults_.end()) due = it;
    if (due == faults_.end()) return;
    const Error error = due->error;
    const std::function<void()> act = std::move(due->act);
    faults_.erase(due);
    lastFaultInTransaction_ = backend_->inTransaction();
    faultedStatement() = statementNow();
    if (act) {
        act();
        return;
    }
    // A planned lock is met now, so it speaks as a lock met now does.
    if (error.nativeCode() == kLockTimeOutNumber && SaysLockHeld(error.description()))
        throw Error(LockMetNow(), error.sqlState(), error.nativeCode());
    throw error;
}

void Connection::failStatement(int k, const Error& error) {
    if (k < 1) throw Error(QStringLiteral("failStatement counts from 1"));
    faults_.push_back({k, error, {}});
}

void Connection::beforeStatement(int k, std::function<void()> act) {
    if (k < 1) throw Error(QStringLiteral("beforeStatement counts from 1"));
    faults_.push_back({k, Error(QString()), std::move(act)});
}

void Connection::failStreamAtRow(int row, const Error& error) {
    if (row < 1) throw Error(QStringLiteral("failStreamAtRow counts from 1"));
    streamFault_ = PlannedFault{row, error, {}};
}

void Connection::answerStatement(const QString& containing, ResultSet answer) {
    answers_.emplace_back(containing, std::move(answer));
}

std::optional<ResultSet> Connection::plannedAnswer(const QString& text) {
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (!text.contains(it->first)) continue;
        ResultSet answer = std::move(it->second);
        answers_.erase(it);
        return answer;
    }
    return std::nullopt;
}

Recordset Connection::execute(const QString& sql, LockType lock) {
    countStatement(sql);
    if (std::optional<ResultSet> answer = plannedAnswer(sql)) return Recordset(std::move(*answer));
    QString table;
    if (lock == LockType::Optimistic) {
        table = tsql::singleSourceTable(sql);
        if (table.isEmpty())
            throw Error(QStringLiteral("Optimistic locking needs a SELECT of one table: %1").arg(sql));
    }
    Recordset recordset(tellingAnEndedTransaction(
        *backend_, [&] { return backend_->execute(sql); }, procedureCalledBy(sql, *this)));
    if (lock == LockType::Optimistic && recordset.isOpen()) recordset.makeUpdatable(this, table);
    return recordset;
}

Recordset Connection::executeRepeating(const QString& sql) {
    countStatement(sql);
    if (std::optional<ResultSet> answer = plannedAnswer(sql)) return Recordset(std::move(*answer));
    return Recordset(tellingAnEndedTransaction(
        *backend_, [&] { return backend_->executeRepeating(sql); }, procedureCalledBy(sql, *this)));
}

std::unique_ptr<RowStream> Connection::stream(const QString& sql) {
    countStatement(sql);
    if (std::optional<ResultSet> answer = plannedAnswer(sql))
        return std::make_unique<WholeResult>(std::move(*answer));
    std::unique_ptr<RowStream> rows = tellingAnEndedTransaction(
        *backend_, [&] { return backend_->stream(sql); }, procedureCalledBy(sql, *this));
    if (!streamFault_) return rows;
    const PlannedFault fault = *std::exchange(streamFault_, std::nullopt);
    return std::make_unique<FailingStream>(std::move(rows), std::size_t(fault.remaining), fault.error);
}

Recordset Connection::callProcedure(const QString& procedure, const std::vector<Parameter>& parameters) {
    QStringList args;
    for (const Parameter& p : parameters) args << p.name + QLatin1Char('=') + sqlLiteral(p.value);
    countStatement(QStringLiteral("exec %1 %2").arg(procedure, args.join(QStringLiteral(", "))).trimmed());
    return Recordset(tellingAnEndedTransaction(
        *backend_, [&] { return backend_->call(procedure, parameters); }, [&] { return procedure; }));
}

void Connection::BeginTrans() {
    backend_->beginTransaction();
}
void Connection::CommitTrans() {
    backend_->commitTransaction();
    countedAtCommit_ = counted_;
}
void Connection::RollbackTrans() {
    backend_->rollbackTransaction();
}
bool Connection::inTransaction() const {
    return backend_->inTransaction();
}

void Connection::setCommandTimeout(int seconds) {
    timeoutSeconds_ = seconds;
    backend_->setTimeoutSeconds(seconds);
}

void Connection::setLockWaitMs(int ms) {
    lockWaitMs_ = ms;
    applyLockWait();
}

// A lock met after an action's commit, or by a piece of a read, is most
// likely met again by what follows it: the rest of that action gives up at
// once rather than wait again.
void Connection::applyLockWait() {
    const int now = LockMetAfterCommit() || LockMetInRead() ? 0 : lockWaitMs_;
    if (now == lockWaitAppliedMs_) return;
    lockWaitAppliedMs_ = now;
    backend_->setLockWaitMs(now);
}

QString Connection::currentDatabase() const {
    return backend_->currentDatabase();
}
QString Connection::serverName() const {
    return backend_->serverName();
}

Command& Command::addParameter(const QString& name, ParamType type, const Value& value, int size) {
    parameters_.push_back({name, type, size, value});
    return *this;
}

Recordset Command::execute() {
    return connection_.callProcedure(procedure_, parameters_);
}

}  // namespace db
