#include "odbc_backend.h"

#include "../lock_wait.h"
#include "../procedure_ended_transaction.h"
#include "../time_out.h"
#include "connection_text.h"
#include "diagnostics.h"
#include "odbc_row_stream.h"
#include "parameters.h"
#include "statement.h"

#include <sqlext.h>

#include <utility>

// Text crosses the driver manager in its narrow (UTF-8) form: unixODBC turns
// wide calls into the driver's narrow ones without UTF-8, which mangles
// accents. FreeTDS takes UTF-8 with ClientCharset=UTF-8; field values are read
// as UTF-16, which no driver manager touches.

namespace db {

using odbc::check;
using odbc::Stage;

namespace {
SQLPOINTER integerAttribute(int value) {
    return SQLPOINTER(SQLULEN(std::max(value, 0)));
}

// SQL Server's drivers' names for it (odbcss.h: SQL_COPT_SS_MARS_ENABLED, SQL_MARS_ENABLED_NO).
constexpr SQLINTEGER kMarsEnabledAttribute = 1224;
constexpr SQLUINTEGER kMarsEnabledNo = 0;

// Under MARS SQL Server scopes a transaction begun by T-SQL to its batch and
// rolls it back as the batch ends (3997): the program's BEGIN TRANSACTION,
// a batch of its own, would take every save's statements back with it.
QString MarsRefused() {
    return QStringLiteral(
        "The connection to the database server is set for Multiple Active Result Sets (MARS_Connection), "
        "under which the server would roll back every save. Turn it off for this program (docs/SERVER.md).");
}
}  // namespace

OdbcBackend::OdbcBackend(const QString& odbcConnectionString, int loginTimeoutSeconds)
    : environment_(SQL_NULL_HANDLE) {
    if (!environment_)
        throw Error(QStringLiteral("Connection failed: the ODBC driver manager could not start."));
    check(SQLSetEnvAttr(environment_.get(), SQL_ATTR_ODBC_VERSION, SQLPOINTER(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, environment_.get(), Stage::Connect);
    connection_ = odbc::ConnectionHandle(environment_.get());
    if (!connection_) odbc::throwDiagnostics(SQL_HANDLE_ENV, environment_.get(), Stage::Connect);
    SQLHDBC dbc = connection_.get();
    // Either may be unsupported (a warning): the statement time-out still applies.
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, integerAttribute(loginTimeoutSeconds), 0);
    if (odbc::turnsOnMars(odbcConnectionString)) throw Error(MarsRefused());
    const QByteArray text = odbcConnectionString.toUtf8();
    check(SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
                           SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, dbc, Stage::Connect);
    connected_ = true;
    SQLSetConnectAttr(dbc, SQL_ATTR_CONNECTION_TIMEOUT, integerAttribute(loginTimeoutSeconds), 0);
    server_ = odbc::attribute(odbcConnectionString, QStringLiteral("Server"));
    // A driver that cannot say is taken for no SQL Server: its statements go without LOCK_TIMEOUT.
    char dbms[128] = {};
    SQLSMALLINT length = 0;
    onSqlServer_ = SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DBMS_NAME, dbms, sizeof dbms, &length)) &&
                   QString::fromUtf8(dbms).contains(QLatin1String("SQL Server"), Qt::CaseInsensitive);
    try {
        // A data source (odbc.ini) may turn it on where the text does not.
        if (onSqlServer_ && marsIsOn()) throw Error(MarsRefused());
        setSessionOptions();
    } catch (...) {
        SQLDisconnect(dbc);  // the destructor does not run for a backend not made
        throw;
    }
}

OdbcBackend::~OdbcBackend() {
    while (!openStreams_.empty()) openStreams_.back()->abandon();
    if (!connected_) return;
    // A pooled connection must not go back with the shift's last save open,
    // nor with what a procedure left open.
    if (inTransaction_ || leftOpen_) rollBackWhatIsOpen();
    SQLDisconnect(connection_.get());
}

ResultSet OdbcBackend::execute(const QString& tsql) {
    return run(tsql, {});
}

std::unique_ptr<RowStream> OdbcBackend::stream(const QString& tsql) {
    readOpenStreams();
    rollBackWhatWasLeftOpen();
    setSessionLockTimeout();
    try {
        return openStream(tsql);
    } catch (const Error& error) {
        noteWhatAFailureLeftOpen(error);
        rollBackWhatWasLeftOpen();
        throw;
    }
}

std::unique_ptr<RowStream> OdbcBackend::openStream(const QString& tsql) {
    auto statement = std::make_unique<odbc::Statement>(connection_.get(), timeoutSeconds_);
    qint64 affected = -1;
    {
        const auto watch = watchdog_.watch(statement->get(), timeoutSeconds_);
        try {
            statement->execute(tsql.toUtf8());
            // Past the row counts of the batch's first statements, to its first result with columns.
            for (;;) {
                if (statement->columnCount() > 0) break;
                if (const qint64 changed = statement->rowCount(); changed >= 0) affected = changed;
                if (!statement->nextResult()) {
                    ResultSet none;
                    none.rowsAffected = affected;
                    return std::make_unique<WholeResult>(std::move(none));
                }
            }
        } catch (const Error&) {
            if (watch.fired()) throw odbc::queryTimeoutError();
            throw;
        }
    }
    Columns columns = statement->describeColumns();
    return std::make_unique<OdbcRowStream>(*this, std::move(statement), std::move(columns));
}

void OdbcBackend::readOpenStreams() {
    if (openStreams_.empty()) return;
    if (lockWaitMs_ == 0) throw Error(LockMetNow(), QString(), kLockTimeOutNumber);
    readRestOf(openStreams_);
}

ResultSet OdbcBackend::executeWithParameters(const QString& sql, const std::vector<Parameter>& parameters) {
    return run(sql, parameters);
}

ResultSet OdbcBackend::call(const QString& procedure, const std::vector<Parameter>& parameters) {
    return run(odbc::procedureCallText(procedure, parameters.size()), parameters);
}

// Sent on its own before the statement that wants another wait: a batch's
// first line it could be, but not a procedure call's escape.
void OdbcBackend::setSessionLockTimeout() {
    if (!onSqlServer_) return;
    const QByteArray setting = lockTimeout_.due(timeoutSeconds_);
    if (setting.isEmpty()) return;
    try {
        odbc::Statement statement(connection_.get(), timeoutSeconds_);
        statement.execute(setting);
    } catch (...) {
        lockTimeout_.forget();
        throw;
    }
}

// The driver's own word on the connection it opened; a driver that cannot
// say has none (FreeTDS answers for every connection).
bool OdbcBackend::marsIsOn() const {
    SQLUINTEGER enabled = kMarsEnabledNo;
    const SQLRETURN rc = SQLGetConnectAttr(connection_.get(), kMarsEnabledAttribute, &enabled, 0, nullptr);
    return SQL_SUCCEEDED(rc) && enabled != kMarsEnabledNo;
}

// Set as the session opens, so that a statement runs under the same options
// before the shift's first save as after it, inside a transaction or not.
// XACT_ABORT: without it a statement the server stops (a lock held past
// LOCK_TIMEOUT, 1222) ends alone, and a hospital procedure goes on with its
// next statement; with it the first error ends the procedure and rolls the
// whole transaction back on the server, so an action told "nothing of this
// was written" wrote nothing, whatever the procedure would do after an error.
// DATEFORMAT and DATEFIRST, which the login's language sets otherwise: dates
// go to the server as 'mm/dd/yyyy' text, which a day-first language reads
// with the day and the month of every date up to the 12th swapped, without a
// word; and a weekday is counted from Sunday (the stat option's Saturday is
// day 7), where such a language counts from Monday.
void OdbcBackend::setSessionOptions() {
    if (!onSqlServer_) return;
    odbc::Statement statement(connection_.get(), timeoutSeconds_);
    statement.execute("SET XACT_ABORT ON; SET DATEFORMAT mdy; SET DATEFIRST 7");
}

ResultSet OdbcBackend::run(const QString& sql, const std::vector<Parameter>& parameters) {
    readOpenStreams();
    rollBackWhatWasLeftOpen();
    setSessionLockTimeout();
    try {
        return runAlone(sql, parameters);
    } catch (const Error& error) {
        noteWhatAFailureLeftOpen(error);
        rollBackWhatWasLeftOpen();
        throw;
    }
}

// Its statement is freed as it returns, so that the connection can take the next one.
ResultSet OdbcBackend::runAlone(const QString& sql, const std::vector<Parameter>& parameters) {
    odbc::Statement statement(connection_.get(), timeoutSeconds_);
    odbc::ParameterBinding binding(statement.get(), parameters);
    const auto watch = watchdog_.watch(statement.get(), timeoutSeconds_);
    try {
        statement.execute(sql.toUtf8());
        return odbc::readBatch(statement);
    } catch (const Error&) {
        // A cancelled statement fails with whatever the driver says of a cancel.
        if (watch.fired()) throw odbc::queryTimeoutError();
        throw;
    }
}

// A procedure called outside the program's transactions that returns with
// one of its own open (a BEGIN TRANSACTION on a path that never commits) is
// told by the server as a count that changed (266), and nothing ends its
// transaction: the next save's BEGIN would only nest in it, its COMMIT end
// the inner one, and the save, told saved, would go at the next rollback or
// when the connection closes. It is rolled back once the failed statement
// is freed; a stream's is, before the connection's next statement.
void OdbcBackend::noteWhatAFailureLeftOpen(const Error& error) noexcept {
    if (!inTransaction_ && onSqlServer_ && EndsTheCallersTransaction(error.nativeCode())) leftOpen_ = true;
}

void OdbcBackend::rollBackWhatWasLeftOpen() noexcept {
    if (std::exchange(leftOpen_, false)) rollBackWhatIsOpen();
}

// ---------------------------------------------------------------- transactions

// Sent as T-SQL, the driver left in autocommit for the connection's whole
// life: the server's @@TRANCOUNT is then the one truth. A driver's own
// transactions rest on what it believes, and the server ends a transaction
// without asking it (XACT_ABORT at any error, a deadlock, a procedure's own
// COMMIT). FreeTDS keeps a flag of its own: once the server has ended a
// transaction, its SQLEndTran and its return to autocommit are both refused
// (no transaction to end), the flag stays "manual", and every later "begin"
// sends nothing, so each statement of every later save would commit on its
// own. Nothing of the driver's is asked here.

// Never nested in one the server holds open without the program's knowing
// (a batch that began one and said nothing): the save's COMMIT would end
// only the inner one. What such a leftover held was never the program's to
// commit, and would go when the connection closes.
void OdbcBackend::beginTransaction() {
    readOpenStreams();
    if (inTransaction_)
        throw Error(
            QStringLiteral("Cannot start a transaction while one is already open on this connection."));
    run(onSqlServer_ ? QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION; BEGIN TRANSACTION")
                     : QStringLiteral("BEGIN TRANSACTION"),
        {});
    inTransaction_ = true;
}

void OdbcBackend::commitTransaction() {
    if (!inTransaction_)
        throw Error(QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    readOpenStreams();
    // The program's transaction is over whatever the server answers.
    inTransaction_ = false;
    try {
        // Sent before the COMMIT: failing, it leaves nothing committed.
        setSessionLockTimeout();
    } catch (const Error&) {
        rollBackWhatIsOpen();
        throw;
    }
    try {
        run(QStringLiteral("COMMIT TRANSACTION"), {});
    } catch (const Error& error) {
        // A commit cut short (its time-out) may leave the transaction open:
        // the next statement must not run inside it.
        rollBackWhatIsOpen();
        throw commitFailure(error);
    }
}

// How a failed COMMIT is told. The server had ended the transaction before
// it: what of the action it kept, and what its later statements stored on
// their own, cannot be told. The server refused it with words of its own:
// nothing was committed, and the rollback after it ended the rest. Anything
// else is the driver's word that no answer came (the connection went, the
// time-out cut the wait short): the server may have committed the whole
// action before, and a nurse told it failed would store it twice.
Error OdbcBackend::commitFailure(const Error& error) {
    if (error.nativeCode() == kNoTransactionToCommit)
        return Error(TransactionEndedBeforeCommit(), error.sqlState(), error.nativeCode());
    if (odbc::isServerMessage(error.nativeCode())) return error;
    if (odbc::isLostConnection(error.sqlState()))
        return Error(CommitAnswerLostWithConnection(), error.sqlState(), error.nativeCode());
    return Error(CommitAnswerLost(), error.sqlState(), error.nativeCode());
}

// Refused (3903) when the server had ended the transaction already, as the
// server refuses it; either way nothing of it is open afterwards.
void OdbcBackend::rollbackTransaction() {
    if (!inTransaction_)
        throw Error(
            QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    readOpenStreams();
    inTransaction_ = false;
    try {
        run(QStringLiteral("ROLLBACK TRANSACTION"), {});
    } catch (const Error& error) {
        // Cut short (its time-out), it may have left the transaction open.
        if (error.nativeCode() != kNoTransactionToRollBack) rollBackWhatIsOpen();
        throw;
    }
}

// Best effort, on a connection that may be failing: what is left open goes.
void OdbcBackend::rollBackWhatIsOpen() noexcept {
    try {
        odbc::Statement statement(connection_.get(), timeoutSeconds_);
        statement.execute(onSqlServer_ ? QByteArray("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION")
                                       : QByteArray("ROLLBACK TRANSACTION"));
    } catch (...) {
    }
}

// ---------------------------------------------------------------- names

QString OdbcBackend::info(SQLUSMALLINT what) const {
    char buffer[512] = {};
    SQLSMALLINT length = 0;
    check(SQLGetInfo(connection_.get(), what, buffer, sizeof buffer, &length), SQL_HANDLE_DBC,
          connection_.get());
    return QString::fromUtf8(buffer);
}

// The driver follows USE statements (the server reports each change of database).
QString OdbcBackend::currentDatabase() const {
    return info(SQL_DATABASE_NAME);
}

QString OdbcBackend::serverName() const {
    return server_.isEmpty() ? info(SQL_SERVER_NAME) : server_;
}

}  // namespace db
