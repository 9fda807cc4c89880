// The hospital's SQL Server through unixODBC (FreeTDS as its driver). The
// T-SQL text goes to the server unchanged: no dialect layer, no procedure
// registry; the server has its own.
#pragma once

#include "../backend.h"
#include "cancel_watchdog.h"
#include "handle.h"
#include "odbc_settings.h"
#include "session_lock_timeout.h"

#include <QByteArray>
#include <vector>

namespace db {

class OdbcRowStream;

class OdbcBackend : public Backend {
public:
    // odbcConnectionString: what SQLDriverConnect takes ("Driver=FreeTDS;Server=...").
    explicit OdbcBackend(const QString& odbcConnectionString,
                         int loginTimeoutSeconds = OdbcSettings::kDefaultLoginTimeoutSeconds);
    ~OdbcBackend() override;

    ResultSet execute(const QString& tsql) override;
    // The first result with columns read as its rows are asked for; the
    // connection's next statement first reads what is left of it.
    std::unique_ptr<RowStream> stream(const QString& tsql) override;
    // A statement with '?' markers and its parameters bound by type, in order.
    ResultSet executeWithParameters(const QString& sql, const std::vector<Parameter>& parameters);
    ResultSet call(const QString& procedure, const std::vector<Parameter>& parameters) override;
    void beginTransaction() override;
    void commitTransaction() override;
    void rollbackTransaction() override;
    bool inTransaction() const override { return inTransaction_; }
    void setTimeoutSeconds(int seconds) override { timeoutSeconds_ = seconds; }
    void setLockWaitMs(int ms) override {
        lockWaitMs_ = ms;
        lockTimeout_.want(ms);
    }
    QString currentDatabase() const override;
    QString serverName() const override;

private:
    friend class OdbcRowStream;
    // Streams still reading: each holds the connection until its last row.
    std::vector<SteppedResult*> openStreams_;
    // Frees the connection for the next statement; one that may not wait
    // (a poll's) gives up as on another's lock instead.
    void readOpenStreams();
    int lockWaitMs_ = -1;

    ResultSet run(const QString& sql, const std::vector<Parameter>& parameters);
    ResultSet runAlone(const QString& sql, const std::vector<Parameter>& parameters);
    std::unique_ptr<RowStream> openStream(const QString& tsql);
    void rollBackWhatIsOpen() noexcept;
    void noteWhatAFailureLeftOpen(const Error& error) noexcept;
    void rollBackWhatWasLeftOpen() noexcept;
    static Error commitFailure(const Error& error);
    void setSessionLockTimeout();
    void setSessionOptions();
    bool marsIsOn() const;
    QString info(SQLUSMALLINT what) const;

    odbc::EnvironmentHandle environment_;
    odbc::ConnectionHandle connection_;
    bool connected_ = false;
    QString server_;
    int timeoutSeconds_ = 30;
    bool inTransaction_ = false;
    // A procedure called outside the program's transactions left one open.
    bool leftOpen_ = false;
    // Only SQL Server takes SET LOCK_TIMEOUT (a test's SQLite driver does not).
    bool onSqlServer_ = false;
    odbc::SessionLockTimeout lockTimeout_;
    odbc::CancelWatchdog watchdog_;  // declared last: stopped before the handles are freed
};

}  // namespace db
