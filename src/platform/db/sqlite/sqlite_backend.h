// The embedded hospital: one SQLite file per database in a data folder (or
// all in memory), attached under the databases' names, reached through the
// T-SQL dialect layer.
#pragma once

#include "../backend.h"
#include "../tsql/translator.h"
#include "value_reader.h"

#include <QHash>
#include <QString>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct Procedure;
class SqliteRowStream;

class SqliteBackend : public Backend, private tsql::Catalog {
public:
    // folder: a data folder (created when missing) or ":memory:".
    explicit SqliteBackend(const QString& folder, const QString& initialDatabase = QStringLiteral("STATION"));
    ~SqliteBackend() override;

    // Runs once on every new embedded database right after its files are
    // attached: the embedded hospital creates or upgrades its schema here.
    using Initializer = std::function<void(SqliteBackend&)>;
    static void setInitializer(Initializer initializer);

    ResultSet execute(const QString& tsql) override;
    ResultSet executeRepeating(const QString& tsql) override;
    // A single SELECT is stepped as its rows are asked for; any other batch
    // runs at once and its first result is handed out whole.
    std::unique_ptr<RowStream> stream(const QString& tsql) override;
    ResultSet call(const QString& procedure, const std::vector<Parameter>& parameters) override;
    void beginTransaction() override;
    void commitTransaction() override;
    void rollbackTransaction() override;
    bool inTransaction() const override;
    void setTimeoutSeconds(int seconds) override;
    void setLockWaitMs(int ms) override;
    QString currentDatabase() const override { return currentDatabase_; }
    QString serverName() const override;
    void setProcedureStatementHook(StatementHook hook) override { procedureHook_ = std::move(hook); }

    // Plain SQLite text, not translated (schema work of the embedded hospital, bulk loads).
    void executeNative(const QString& sqliteText);
    sqlite3* handle() const { return db_; }
    const QString& folder() const { return folder_; }
    // Forget what was learnt of the tables' columns (after schema changes).
    void invalidateCatalog();

    // A procedure call the client sent (not one a procedure's body made), as
    // a test watches it: on the hospital's server only a client transaction
    // makes a procedure's statements one, so a call of a procedure that
    // writes must be inside one.
    struct CallSeen {
        QString procedure;    // "DATABASE..name"
        bool writes = false;  // marked so in the registry
        bool inTransaction = false;
        bool changedRows = false;  // rows the call inserted, updated or deleted (false when it failed)
    };
    using CallWatch = std::function<void(const CallSeen&)>;
    // Every embedded connection's calls, from now on; none watched when empty.
    static void watchCalls(CallWatch watch);

    // Runs translated statements (procedure bodies use this too).
    ResultSet run(const std::vector<tsql::Statement>& statements);
    ResultSet callProcedure(const QString& database, const QString& name,
                            const std::vector<tsql::ProcArg>& args);
    // A statement of a procedure body: the connection's fault seam sees it first.
    ResultSet runProcedureStatement(const QString& tsql);
    // What ProcContext::keptAnswer keeps, by procedure and arguments.
    ResultSet keptAnswer(const QString& key, const std::function<ResultSet()>& ask);

private:
    friend class SqliteRowStream;
    // The streams still reading: they read the rest before a transaction
    // starts or a statement writes, and go before the connection closes.
    std::vector<SteppedResult*> openStreams_;
    void readOpenStreams();

    // Shared, so a batch runs on while a USE or a DDL statement in it clears the cache.
    using Translation = std::shared_ptr<const std::vector<tsql::Statement>>;

    bool isDateTimeColumn(const QString& database, const QString& table,
                          const QString& column) const override;
    bool isNumberColumn(const QString& database, const QString& table, const QString& column) const override;
    Presence columnPresence(const QString& database, const QString& table,
                            const QString& column) const override;
    Kind columnKind(const QString& database, const QString& table, const QString& column) const;
    const QHash<QString, Kind>& columnsOf(const QString& database, const QString& table) const;
    Translation translated(const QString& tsql);
    ResultSet runSql(const std::string& sql);
    struct Prepared {
        sqlite3_stmt* stmt = nullptr;
        ResultShape* shape = nullptr;  // the cached statement's, worked out once
        bool oneOff = false;           // not cached: finalized after its run
        std::size_t hash = 0;          // of a one-off's text
    };
    Prepared prepare(const std::string& sql);
    void refreshProcedureTables();
    void armDeadline();
    // How long a statement waits for another connection's lock just now.
    int lockWaitNowMs() const;
    static int waitForLock(void* self, int attempt);
    void refuseInLostTransaction() const;
    void executeNativeStatement(const char* sql);
    // The statement compiled once and kept for executeNativeStatement; none
    // for a batch of several, which is run as it is instead.
    sqlite3_stmt* keptNativeStatement(const char* sql);
    void finalizeKeptStatements();
    ResultSet runProcedureBody(const Procedure& procedure, std::vector<Value> values);
    ResultSet runWatched(const Procedure& procedure, std::vector<Value> values);
    ResultSet runProcedureBodyOnce(const Procedure& procedure, std::vector<Value> values);
    [[noreturn]] void fail(int code, const char* message = nullptr) const;
    // Databases by name with their data versions, which move at every
    // commit to them (this connection's or another's).
    using DataVersions = std::vector<std::pair<std::string, unsigned>>;
    // Those the transaction has read so far.
    DataVersions dataVersionsRead() const;
    // The one statement whose start takes a read lock on each.
    static std::string readLockStatement(const DataVersions& databases);
    // That statement run, so that another connection's commit since shows in
    // each database's version; false when one is no longer attached.
    bool readLocked(const DataVersions& databases, const std::string& lock);

    sqlite3* db_ = nullptr;
    QString folder_;
    QString currentDatabase_;
    int timeoutMs_ = 30000;
    int lockWaitMs_ = 30000;
    qint64 lockWaitStartedMs_ = 0;
    qint64 deadlineMs_ = 0;
    int transactionDepth_ = 0;
    // A procedure ended the program's transaction (the server's 266).
    bool transactionEndedByCall_ = false;
    int procedureTablesGeneration_ = -1;
    int procedureDepth_ = 0;
    StatementHook procedureHook_;
    // Set while a procedure call runs in a transaction of its own, with the
    // connection's count of changed rows at its start: only then is what its
    // body reads all committed, and a kept answer may stand for it.
    bool callOwnsTransaction_ = false;
    qint64 changesAtCallStart_ = 0;
    qint64 procedureStatements_ = 0;  // run by procedure bodies, counted for the fault seam
    struct KeptAnswer {
        DataVersions versions;  // of the databases the answer was read from
        std::string lock;       // readLockStatement(versions), compiled when the answer was kept
        int registryGeneration = 0;
        int statements = 0;  // the body's, told to the fault seam again when it is not run
        ResultSet answer;
    };
    QHash<QString, KeptAnswer> keptAnswers_;

    QHash<QString, QHash<QString, Translation>> translations_;  // current database -> text -> statements
    int translationCount_ = 0;
    struct CachedStatement {
        sqlite3_stmt* stmt;
        ResultShape shape;
        std::list<std::string>::iterator lru;
    };
    std::unordered_map<std::string, CachedStatement> statements_;
    std::list<std::string> statementLru_;
    // The transaction and savepoint statements, each compiled once: every
    // procedure call sends two of them, and parsing them afresh was a tenth
    // of a poll's tick.
    std::unordered_map<std::string, sqlite3_stmt*> nativeStatements_;
    // Texts met once, by their hash, in a table of fixed size (nothing
    // allocated per text): a text is cached when it comes again, so one-off
    // texts (a literal in each) neither push out the ones in use nor fill
    // the heap. A text whose place another took since counts as new: it is
    // only compiled or translated once more.
    class SeenOnce {
    public:
        // True (and forgotten, with the count noted for it in `count`) when
        // `hash` was met since; else noted as met.
        bool takeOrNote(std::size_t hash, std::size_t* count = nullptr);
        void noteCount(std::size_t hash, std::size_t count);

    private:
        struct Place {
            std::size_t hash = 0;
            std::size_t count = 0;
            bool used = false;
        };
        static constexpr std::size_t kPlaces = 8192;
        std::vector<Place> places_ = std::vector<Place>(kPlaces);
    };
    SeenOnce statementsSeen_;    // SQLite texts, with the rows their run gave
    SeenOnce translationsSeen_;  // T-SQL texts under the current database
    ColumnNames columnNames_;
    // The shape of the last statement sent once, which the next one shares
    // while it gives the same columns (as one-offs that differ only in a
    // literal do), with the column list its run made.
    ResultShape oneOffShape_;
    // Set while a batch sent again and again runs: its statements (those of
    // the procedures it calls too) are kept from their first run.
    bool keepFromFirstRun_ = false;
    mutable QHash<QString, QHash<QString, Kind>> columnKinds_;  // "DB.table" -> column -> declared kind
};

}  // namespace db
