// The one connection of the program (what the screens know as
// CurrentUser.sqlConnection). Every statement goes through here, so the
// statement log and the fault seam see all of them.
#pragma once

#include "backend.h"
#include "error.h"
#include "recordset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

enum class LockType { ReadOnly, Optimistic };
enum class CursorLocation { Server = 2, Client = 3 };

class Connection {
public:
    // An ADO-style connection string. The embedded database:
    //   "Provider=Embedded;Data Source=/path/to/folder;Initial Catalog=STATION"
    //   "Provider=Embedded;Data Source=:memory:"  (a fresh database per connection)
    // SQL Server through ODBC: "Provider=ODBC;Driver=FreeTDS;Server=...;..." (see docs).
    static std::unique_ptr<Connection> open(const QString& connectionString);
    Connection(std::unique_ptr<Backend> backend, QString connectionString);
    ~Connection();

    // Runs a T-SQL batch and returns its first result as a recordset (closed
    // when the batch returned none). With Optimistic the batch must be one
    // SELECT of one table; the recordset can then be changed and updated.
    Recordset execute(const QString& sql, LockType lock = LockType::ReadOnly);
    // A read-only batch the caller sends again and again in the same words (a
    // poll's question): the embedded database keeps it compiled from its first
    // run, where a text is otherwise kept from its second.
    Recordset executeRepeating(const QString& sql);
    // A read-only batch whose rows are read a batch at a time (a long
    // report's list): its first rows are in hand before the last are read.
    std::unique_ptr<RowStream> stream(const QString& sql);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const;

    int CommandTimeout() const { return timeoutSeconds_; }
    void setCommandTimeout(int seconds);
    // How long a statement waits for another station's lock (lock_wait.h).
    int lockWaitMs() const { return lockWaitMs_; }
    void setLockWaitMs(int ms);
    // What the next statement waits: none once the action it belongs to has
    // met a lock after its commit (lock_wait.h), else lockWaitMs.
    int lockWaitNowMs() const { return lockWaitAppliedMs_; }
    CursorLocation cursorLocation() const { return cursorLocation_; }
    void setCursorLocation(CursorLocation location) { cursorLocation_ = location; }
    const QString& ConnectionString() const { return connectionString_; }
    QString currentDatabase() const;
    QString serverName() const;

    // Stored procedure with named, typed parameters (the ADO command object's road).
    Recordset callProcedure(const QString& procedure, const std::vector<Parameter>& parameters);

    // --- seams for tests ---
    // Every statement text sent, in order (procedure calls in their EXEC form).
    const QStringList& statementLog() const { return log_; }
    void clearStatementLog() { log_.clear(); }
    // The k-th statement from now (1 = the next one) throws this error instead of running.
    void failStatement(int k, const Error& error);
    // Just before the k-th statement from now runs, `act` runs (another
    // station takes its locks, say), and the statement then runs as it would.
    void beforeStatement(int k, std::function<void()> act);
    // The next result read a batch at a time (stream) throws this error as
    // its row `row` (1 = its first) is read, the rows before it given: a
    // lock, a lost connection or a row that does not convert, met part way.
    void failStreamAtRow(int row, const Error& error);
    // Whether a client transaction was open when the last planned fault fired:
    // a procedure that writes must be called inside one (atomically.h).
    bool lastFaultInTransaction() const { return lastFaultInTransaction_; }
    // How many statements the fault seam has counted so far, and how many it
    // had counted at the last commit: a test fails each statement after a
    // save's commit in turn without counting them by hand.
    int statementsCounted() const { return counted_; }
    int statementsAtLastCommit() const { return countedAtCommit_; }
    // The next statement sent whose text holds `containing` answers this
    // result instead of running: a server's answer the embedded hospital
    // cannot give.
    void answerStatement(const QString& containing, ResultSet answer);

    Backend& backend() { return *backend_; }

private:
    void countStatement(const QString& text);
    std::optional<ResultSet> plannedAnswer(const QString& text);
    void firePlannedFault();
    void applyLockWait();
    static constexpr int kStatementLogLimit = 20000;

    std::unique_ptr<Backend> backend_;
    QString connectionString_;
    int timeoutSeconds_ = 30;
    int lockWaitMs_;
    int lockWaitAppliedMs_;
    CursorLocation cursorLocation_ = CursorLocation::Server;
    QStringList log_;
    struct PlannedFault {
        int remaining;
        Error error;
        std::function<void()> act;  // when set, runs instead of the error
    };
    std::vector<PlannedFault> faults_;
    std::optional<PlannedFault> streamFault_;  // remaining: the failing row
    bool lastFaultInTransaction_ = false;
    int counted_ = 0;
    int countedAtCommit_ = 0;
    std::vector<std::pair<QString, ResultSet>> answers_;
};

// A stored-procedure call with named, typed parameters, in the manner of ADO's Command.
class Command {
public:
    Command(Connection& connection, QString procedure)
        : connection_(connection), procedure_(std::move(procedure)) {}
    Command& addParameter(const QString& name, ParamType type, const Value& value, int size = 0);
    Recordset execute();

private:
    Connection& connection_;
    QString procedure_;
    std::vector<Parameter> parameters_;
};

}  // namespace db
