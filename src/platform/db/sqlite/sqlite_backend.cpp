#include "sqlite_backend.h"

#include "../error.h"
#include "../functions/server_dates.h"
#include "../functions/tsql_functions.h"
#include "../lock_wait.h"
#include "../procedure_ended_transaction.h"
#include "error_text.h"
#include "procedures.h"
#include "sqlite_row_stream.h"
#include "super_journals.h"
#include "value_reader.h"

#include <sqlite3.h>

#include <QDir>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>

namespace db {

namespace {
const char* const kDatabases[] = {"STATION",    "PATIENT_DATA", "BUILD_FILE", "INVENTORY",    "BILLING",
                                  "LABORATORY", "RADIOLOGY",    "SCHEDULE",   "HEMODIALYSIS", "CAPD"};
constexpr std::size_t kStatementCacheSize = 128;
constexpr int kTranslationCacheSize = 4096;
const QString kTransactionLost = QStringLiteral(
    "The current transaction cannot be committed and cannot support operations that write to the log file. "
    "Roll back the transaction.");

SqliteBackend::Initializer& initializerSlot() {
    static SqliteBackend::Initializer initializer;
    return initializer;
}

QString unusableFolder(const QString& folder) {
    return QStringLiteral(
               "The hospital's data folder %1 cannot be opened or written: it is read-only, full, or "
               "missing. "
               "Choose another data folder below, or ask the system administrator to make this one "
               "writable, then sign in again.")
        .arg(QDir::toNativeSeparators(folder));
}

qint64 nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Lets a long statement be stopped when the command time-out has passed.
int progressHandler(void* self) {
    const qint64 deadline = *static_cast<const qint64*>(self);
    return deadline > 0 && nowMs() > deadline ? 1 : 0;
}
}  // namespace

// glibc re-reads /etc/localtime (a stat per call) on every local-time
// conversion while TZ is unset, and every datetime value read becomes a local
// QDateTime. Naming the zone file once keeps that to the first conversion.
static void pinTimeZoneFile() {
    static const bool pinned = [] {
        if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
        tzset();
        return true;
    }();
    (void)pinned;
}

void SqliteBackend::setInitializer(Initializer initializer) {
    initializerSlot() = std::move(initializer);
}

SqliteBackend::SqliteBackend(const QString& folder, const QString& initialDatabase) : folder_(folder) {
    pinTimeZoneFile();
    const bool inMemory = folder == QLatin1String(":memory:");
    QString mainFile = QStringLiteral(":memory:");
    if (!inMemory) {
        if (!QDir().mkpath(folder)) throw Error(unusableFolder(folder));
        // The main file anchors the commit of a transaction that spans several
        // databases (SQLite's super-journal needs a main database on disk).
        mainFile = QDir(folder).filePath(QStringLiteral("wardstation.db"));
        removeOrphanedSuperJournals(folder);
    }
    const int rc = sqlite3_open_v2(mainFile.toUtf8().constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error((rc & 0xff) == SQLITE_NOMEM
                        ? QStringLiteral("Cannot open the embedded database: %1").arg(message)
                        : unusableFolder(folder));
    }
    sqlite3_extended_result_codes(db_, 1);
    // A bracketed name is written as a double-quoted identifier; SQLite would
    // read an unknown one as a string where the server names the column.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_handler(db_, waitForLock, this);
    registerTsqlFunctions(db_);
    try {
        for (const char* name : kDatabases) {
            const QString file = inMemory ? QStringLiteral(":memory:")
                                          : QDir(folder).filePath(QString::fromLatin1(name) + ".db");
            executeNative(QStringLiteral("ATTACH DATABASE %1 AS %2")
                              .arg(QLatin1Char('\'') + QString(file).replace("'", "''") + QLatin1Char('\''),
                                   QString::fromLatin1(name)));
            if (!inMemory)
                executeNative(QStringLiteral("PRAGMA %1.journal_mode=DELETE; PRAGMA %1.synchronous=FULL;")
                                  .arg(QString::fromLatin1(name)));
        }
        if (!inMemory) executeNative(QStringLiteral("PRAGMA main.synchronous=FULL;"));
        currentDatabase_ = tsql::canonicalDatabase(initialDatabase);
        if (currentDatabase_.isEmpty()) currentDatabase_ = QStringLiteral("STATION");
        sqlite3_progress_handler(db_, 1000, progressHandler, &deadlineMs_);
        if (initializerSlot()) initializerSlot()(*this);
    } catch (const Error& error) {
        // The schema's own writes go around the server's words: their text tells.
        const QString& text = error.description();
        const bool folderTrouble = text == dataFolderTrouble() ||
                                   text.startsWith(QLatin1String("unable to open database file")) ||
                                   text.startsWith(QLatin1String("attempt to write a readonly database")) ||
                                   text.startsWith(QLatin1String("database or disk is full")) ||
                                   text.startsWith(QLatin1String("disk I/O error"));
        finalizeKeptStatements();
        sqlite3_close(db_);
        db_ = nullptr;
        if (!inMemory && folderTrouble) throw Error(unusableFolder(folder));
        throw;
    } catch (...) {
        finalizeKeptStatements();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// A connection closes only once nothing compiled on it is left.
void SqliteBackend::finalizeKeptStatements() {
    for (auto& [sql, cached] : statements_) sqlite3_finalize(cached.stmt);
    statements_.clear();
    statementLru_.clear();
    for (auto& [sql, stmt] : nativeStatements_) sqlite3_finalize(stmt);
    nativeStatements_.clear();
}

SqliteBackend::~SqliteBackend() {
    while (!openStreams_.empty()) openStreams_.back()->abandon();
    finalizeKeptStatements();
    if (db_) {
        if (transactionDepth_ > 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
}

QString SqliteBackend::serverName() const {
    return QStringLiteral("(local)");
}

void SqliteBackend::fail(int code, const char* message) const {
    throw serverStyleError(code, QString::fromUtf8(message ? message : sqlite3_errmsg(db_)));
}

void SqliteBackend::executeNative(const QString& sqliteText) {
    readOpenStreams();  // it may write: see runSql
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sqliteText.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw serverStyleError(rc, message);
    }
    invalidateCatalog();
}

void SqliteBackend::invalidateCatalog() {
    columnKinds_.clear();
    translations_.clear();
    translationCount_ = 0;
}

// Either puts the connection's own waiting for locks back in place.
void SqliteBackend::setTimeoutSeconds(int seconds) {
    timeoutMs_ = seconds > 0 ? seconds * 1000 : 0;
    sqlite3_busy_handler(db_, waitForLock, this);
}

void SqliteBackend::setLockWaitMs(int ms) {
    lockWaitMs_ = std::max(ms, 0);
    sqlite3_busy_handler(db_, waitForLock, this);
}

// Another station's lock is waited for as the connection says, never past
// the command's time-out (0: no limit).
int SqliteBackend::lockWaitNowMs() const {
    return timeoutMs_ > 0 ? std::min(lockWaitMs_, timeoutMs_) : lockWaitMs_;
}

// SQLite's own busy time-out, with the program told once that a statement
// waits, so that the nurse sees it does.
int SqliteBackend::waitForLock(void* self, int attempt) {
    auto& backend = *static_cast<SqliteBackend*>(self);
    const int limitMs = backend.lockWaitNowMs();
    if (limitMs <= 0) return 0;
    const qint64 now = nowMs();
    if (attempt == 0) {
        backend.lockWaitStartedMs_ = now;
        ShowLockWait();
    }
    const qint64 left = backend.lockWaitStartedMs_ + limitMs - now;
    if (left <= 0) return 0;
    // Short steps first: most locks are another station's save of a few milliseconds.
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50};
    const int step = attempt < int(std::size(kSteps)) ? kSteps[attempt] : 100;
    sqlite3_sleep(int(std::min<qint64>(step, left)));
    return 1;
}

// ---------------------------------------------------------------- catalog

Kind SqliteBackend::columnKind(const QString& database, const QString& table, const QString& column) const {
    return columnsOf(database, table).value(column.toLower(), Kind::Null);
}

tsql::Catalog::Presence SqliteBackend::columnPresence(const QString& database, const QString& table,
                                                      const QString& column) const {
    const QHash<QString, Kind>& columns = columnsOf(database, table);
    if (columns.isEmpty()) return Presence::Unknown;
    return columns.contains(column.toLower()) ? Presence::Yes : Presence::No;
}

const QHash<QString, Kind>& SqliteBackend::columnsOf(const QString& database, const QString& table) const {
    const QString key = database.toUpper() + QLatin1Char('.') + table.toLower();
    auto it = columnKinds_.find(key);
    if (it == columnKinds_.end()) {
        QHash<QString, Kind> columns;
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = QStringLiteral("PRAGMA \"%1\".table_info(\"%2\")")
                                   .arg(database, QString(table).replace('"', "\"\""))
                                   .toUtf8();
        int rc = sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                const QString name =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
                columns.insert(
                    name.toLower(),
                    kindOfDeclaredType(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))));
            }
        }
        sqlite3_finalize(stmt);
        // Another station's lock kept the table's columns from being read: the
        // wait was the statement's own time-out, not a table to remember as
        // without columns (the statement would only wait again).
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            throw serverStyleError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
        it = columnKinds_.insert(key, columns);
    }
    return *it;
}

bool SqliteBackend::isDateTimeColumn(const QString& database, const QString& table,
                                     const QString& column) const {
    return columnKind(database, table, column) == Kind::DateTime;
}

bool SqliteBackend::isNumberColumn(const QString& database, const QString& table,
                                   const QString& column) const {
    const Kind kind = columnKind(database, table, column);
    return kind == Kind::Int || kind == Kind::Decimal || kind == Kind::Float;
}

// ---------------------------------------------------------------- statements

bool SqliteBackend::SeenOnce::takeOrNote(std::size_t hash, std::size_t* count) {
    Place& place = places_[hash % kPlaces];
    if (place.used && place.hash == hash) {
        if (count) *count = place.count;
        place.used = false;
        return true;
    }
    place = {hash, 0, true};
    return false;
}

void SqliteBackend::SeenOnce::noteCount(std::size_t hash, std::size_t count) {
    Place& place = places_[hash % kPlaces];
    if (place.used && place.hash == hash) place.count = count;
}

SqliteBackend::Translation SqliteBackend::translated(const QString& tsql) {
    QHash<QString, Translation>& inDatabase = translations_[currentDatabase_];
    auto it = inDatabase.constFind(tsql);
    if (it != inDatabase.constEnd()) return *it;
    tsql::Context context;
    context.currentDatabase = currentDatabase_;
    context.catalog = this;
    Translation statements =
        std::make_shared<const std::vector<tsql::Statement>>(tsql::translate(tsql, context));
    // Kept from a text's second sight, as the statements are.
    if (!keepFromFirstRun_ && !translationsSeen_.takeOrNote(qHash(tsql, qHash(currentDatabase_))))
        return statements;
    if (translationCount_ >= kTranslationCacheSize) {
        for (auto& texts : translations_) texts.clear();
        translationCount_ = 0;
    }
    ++translationCount_;
    translations_[currentDatabase_].insert(tsql, statements);
    return statements;
}

void SqliteBackend::armDeadline() {
    deadlineMs_ = timeoutMs_ > 0 ? nowMs() + timeoutMs_ : 0;
}

ResultSet SqliteBackend::execute(const QString& tsql) {
    refuseInLostTransaction();
    armDeadline();
    const Translation statements = translated(tsql);
    return run(*statements);
}

std::unique_ptr<RowStream> SqliteBackend::stream(const QString& tsql) {
    refuseInLostTransaction();
    armDeadline();
    const Translation statements = translated(tsql);
    if (statements->size() == 1 && statements->front().kind == tsql::Statement::Kind::Sql) {
        refreshProcedureTables();
        const std::string& sql = statements->front().sql;
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), 0, &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail(rc);
        }
        if (stmt && sqlite3_column_count(stmt) > 0 && sqlite3_stmt_readonly(stmt))
            return std::make_unique<SqliteRowStream>(*this, stmt);
        sqlite3_finalize(stmt);
    }
    return std::make_unique<WholeResult>(run(*statements));
}

void SqliteBackend::readOpenStreams() {
    readRestOf(openStreams_);
}

ResultSet SqliteBackend::executeRepeating(const QString& tsql) {
    struct Keep {
        bool& flag;
        const bool was = flag;
        ~Keep() { flag = was; }
    } keep{keepFromFirstRun_};
    keepFromFirstRun_ = true;
    return execute(tsql);
}

ResultSet SqliteBackend::run(const std::vector<tsql::Statement>& statements) {
    ResultSet first;
    bool haveResult = false;
    qint64 affected = -1;
    for (const tsql::Statement& statement : statements) {
        ResultSet result;
        switch (statement.kind) {
            case tsql::Statement::Kind::Sql:
                result = runSql(statement.sql);
                break;
            case tsql::Statement::Kind::Use:
                if (tsql::canonicalDatabase(statement.database).isEmpty())
                    throw Error(
                        QStringLiteral("Database '%1' does not exist. Make sure that the name is entered "
                                       "correctly.")
                            .arg(statement.database));
                currentDatabase_ = tsql::canonicalDatabase(statement.database);
                continue;
            case tsql::Statement::Kind::Call:
                result = callProcedure(statement.database, statement.procedure, statement.args);
                break;
            case tsql::Statement::Kind::Nothing:
                continue;
        }
        if (result.rowsAffected >= 0) affected = result.rowsAffected;
        if (!haveResult && !result.columns.empty()) {
            first = std::move(result);
            haveResult = true;
        }
    }
    first.rowsAffected = affected;
    return first;
}

SqliteBackend::Prepared SqliteBackend::prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        statementLru_.splice(statementLru_.begin(), statementLru_, it->second.lru);
        return {it->second.stmt, &it->second.shape, false, {}};
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), 0, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc);
    }
    if (!stmt) return {};  // only a comment or blanks
    const std::size_t hash = std::hash<std::string>{}(sql);
    std::size_t rowsLastRun = 0;
    if (!statementsSeen_.takeOrNote(hash, &rowsLastRun) && !keepFromFirstRun_) {
        if (!hasShape(stmt, oneOffShape_)) oneOffShape_ = resultShape(stmt, columnNames_);
        oneOffShape_.lastRowCount = 0;  // another text's rows say nothing of this one's
        return {stmt, &oneOffShape_, true, hash};
    }
    if (statements_.size() >= kStatementCacheSize) {
        const std::string& oldest = statementLru_.back();
        auto victim = statements_.find(oldest);
        sqlite3_finalize(victim->second.stmt);
        statements_.erase(victim);
        statementLru_.pop_back();
    }
    statementLru_.push_front(sql);
    auto& entry =
        statements_
            .emplace(sql, CachedStatement{stmt, resultShape(stmt, columnNames_), statementLru_.begin()})
            .first->second;
    entry.shape.lastRowCount = rowsLastRun;
    return {stmt, &entry.shape, false, {}};
}

ResultSet SqliteBackend::runSql(const std::string& sql) {
    refreshProcedureTables();
    Prepared prepared = prepare(sql);
    sqlite3_stmt* stmt = prepared.stmt;
    ResultSet result;
    if (!stmt) return result;
    // A change on this connection would show in the rows an open stream has
    // still to give (SQLite reads them as they are when it steps): they are
    // read first, so that a list is of one moment.
    if (!openStreams_.empty() && !sqlite3_stmt_readonly(stmt)) readOpenStreams();
    struct Release {
        sqlite3_stmt* stmt;
        bool finalize;
        ~Release() { finalize ? sqlite3_finalize(stmt) : sqlite3_reset(stmt); }
    } release{stmt, prepared.oneOff};

    const int columns = sqlite3_column_count(stmt);
    ValueReader reader(stmt, *prepared.shape);
    int rc;
    reader.reserveAsLastRun(result.rows);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) reader.readRow(result.rows);
    if (rc != SQLITE_DONE) fail(rc);
    reader.finish(result.rows);
    if (prepared.oneOff) statementsSeen_.noteCount(prepared.hash, result.rows.size());
    if (columns > 0) {
        result.columns = reader.columns();
    } else if (!sqlite3_stmt_readonly(stmt)) {
        result.rowsAffected = sqlite3_changes64(db_);
        const char first = sql.empty() ? ' ' : char(std::toupper(static_cast<unsigned char>(sql.front())));
        if (first == 'C' || first == 'A' || first == 'D') {
            // CREATE / ALTER / DROP change what the translator knows of the tables.
            const QString head =
                QString::fromUtf8(sql.data(), int(std::min<std::size_t>(sql.size(), 6))).toUpper();
            if (head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER")) ||
                head.startsWith(QLatin1String("DROP")))
                invalidateCatalog();
        }
    }
    return result;
}

// ---------------------------------------------------------------- transactions

// A save takes its write lock on every database when it starts and waits
// the command time-out for it: a deferred transaction that has read cannot
// wait for another station's write lock (SQLite refuses at once to avoid a
// deadlock), so two stations saving together would refuse one of them.
void SqliteBackend::beginTransaction() {
    if (transactionDepth_ > 0) {
        if (!sqlite3_get_autocommit(db_))
            throw Error(
                QStringLiteral("Cannot start a transaction while one is already open on this connection."));
        // SQLite rolled the last one back by itself (full disk, I/O error, time-out).
        transactionDepth_ = 0;
        transactionEndedByCall_ = false;
    }
    // A rollback would cut short a stream still reading; its rows are read first.
    readOpenStreams();
    armDeadline();
    executeNativeStatement("BEGIN IMMEDIATE");
    transactionDepth_ = 1;
}

void SqliteBackend::commitTransaction() {
    if (transactionDepth_ == 0)
        throw Error(QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    if (sqlite3_get_autocommit(db_)) {
        transactionDepth_ = 0;
        if (std::exchange(transactionEndedByCall_, false))
            throw Error(TransactionEndedBeforeCommit(), QStringLiteral("25000"), kNoTransactionToCommit);
        throw Error(kTransactionLost);
    }
    try {
        executeNativeStatement("COMMIT");
    } catch (...) {
        // A commit refused for a lock leaves the transaction open for a retry
        // or a rollback; one that failed on the disk has ended it.
        if (sqlite3_get_autocommit(db_)) transactionDepth_ = 0;
        throw;
    }
    transactionDepth_ = 0;
}

// A transaction already ended (by SQLite after a severe error, or by a
// procedure) is refused as the server refuses a ROLLBACK that finds none.
void SqliteBackend::rollbackTransaction() {
    if (transactionDepth_ == 0)
        throw Error(
            QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    transactionDepth_ = 0;
    transactionEndedByCall_ = false;
    if (sqlite3_get_autocommit(db_)) throw NoTransactionToRollBack();
    executeNativeStatement("ROLLBACK");
}

// After SQLite ended the transaction by itself, a later statement of the same
// save would be committed on its own: the save is refused until rolled back.
void SqliteBackend::refuseInLostTransaction() const {
    if (transactionDepth_ > 0 && sqlite3_get_autocommit(db_)) throw Error(kTransactionLost);
}

// One a procedure ended stands until the program ends it, as over ODBC,
// which cannot tell either; one SQLite ended by itself is over.
bool SqliteBackend::inTransaction() const {
    return transactionDepth_ > 0 && (transactionEndedByCall_ || !sqlite3_get_autocommit(db_));
}

void SqliteBackend::executeNativeStatement(const char* sql) {
    sqlite3_stmt* stmt = keptNativeStatement(sql);
    if (!stmt) {
        // A batch of several (the procedures' catalogue, made afresh) runs as it is.
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
        if (rc == SQLITE_OK) return;
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw serverStyleError(rc, message);
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(stmt);
        return;
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    throw serverStyleError(rc, message);
}

sqlite3_stmt* SqliteBackend::keptNativeStatement(const char* sql) {
    auto found = nativeStatements_.find(sql);
    if (found != nativeStatements_.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, &rest);
    if (rc == SQLITE_OK && rest && *rest) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc);
    }
    return nativeStatements_.emplace(sql, stmt).first->second;
}

}  // namespace db
