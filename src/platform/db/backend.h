// The one small interface behind db::Connection: the embedded SQLite
// database (with the T-SQL dialect layer) or a SQL Server through ODBC.
#pragma once

#include "result_set.h"
#include "row_stream.h"
#include "value.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace db {

enum class ParamType { VarChar, Int, Double, Money, DateTime, Bit };

struct Parameter {
    QString name;  // with its @
    ParamType type = ParamType::VarChar;
    int size = 0;  // for VarChar: the longest text the procedure takes
    Value value;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Runs a T-SQL batch; the first result with columns comes back.
    virtual ResultSet execute(const QString& tsql) = 0;
    // The same, for a batch sent again and again in the same words (a poll):
    // a backend that compiles statements may keep its statements from this run on.
    virtual ResultSet executeRepeating(const QString& tsql) { return execute(tsql); }
    // The same, its rows read a batch at a time as they are asked for; a
    // backend that reads a result only whole hands it out as one batch.
    virtual std::unique_ptr<RowStream> stream(const QString& tsql) {
        return std::make_unique<WholeResult>(execute(tsql));
    }
    // Calls a stored procedure with named, typed parameters.
    virtual ResultSet call(const QString& procedure, const std::vector<Parameter>& parameters) = 0;
    virtual void beginTransaction() = 0;
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;
    virtual bool inTransaction() const = 0;
    virtual void setTimeoutSeconds(int seconds) = 0;
    // The longest a statement waits for a lock another connection holds
    // before it fails with the server's lock error (1222); 0: not at all.
    // Never longer than the command time-out.
    virtual void setLockWaitMs(int ms) = 0;
    virtual QString currentDatabase() const = 0;
    // Shown where the program names the server it talks to.
    virtual QString serverName() const = 0;
    // Called before each statement a stored procedure runs inside the
    // backend, so the connection's fault seam reaches them too. The server's
    // procedures run out of reach, so only the embedded backend calls it.
    using StatementHook = std::function<void(const QString& text)>;
    virtual void setProcedureStatementHook(StatementHook hook) { (void)hook; }
};

}  // namespace db
