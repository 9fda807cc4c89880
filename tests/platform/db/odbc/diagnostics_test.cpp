#include "platform/db/odbc/diagnostics.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>

using namespace db::odbc;

TEST(OdbcDiagnostics, StripsTheDriversPrefixesToTheServersWords) {
    const struct {
        const char* raw;
        const char* words;
    } cases[] = {
        {"[unixODBC][FreeTDS][SQL Server]Invalid object name 'tbX'.", "Invalid object name 'tbX'."},
        {"[SQLite]no such table: t (1)", "no such table: t (1)"},
        {"Plain words [with brackets] inside", "Plain words [with brackets] inside"},
        {"[unclosed prefix", "[unclosed prefix"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutDriverPrefixes(QString::fromUtf8(c.raw)), QString::fromUtf8(c.words));
}

TEST(OdbcDiagnostics, TellsTheFailuresANurseMustTellApart) {
    const struct {
        const char* state;
        Stage stage;
        const char* raw;
        const char* expected;
    } cases[] = {
        {"HYT00", Stage::Statement, "[unixODBC][FreeTDS][SQL Server]Timeout expired",
         "Query timeout expired"},
        {"HYT00", Stage::Connect, "[unixODBC][FreeTDS][SQL Server]Timeout expired", "Login timeout expired"},
        {"08S01", Stage::Statement, "[unixODBC][FreeTDS][SQL Server]Write to the server failed",
         "The connection to the database server was lost (Write to the server failed). Sign in again."},
        {"08003", Stage::Statement, "[unixODBC][Driver Manager]Connection not open",
         "The connection to the database server was lost (Connection not open). Sign in again."},
        {"28000", Stage::Connect, "[unixODBC][FreeTDS][SQL Server]Login failed for user 'sa'.",
         "Login failed for user 'sa'."},
        {"08001", Stage::Connect, "[unixODBC][FreeTDS][SQL Server]Unable to connect to data source",
         "Connection failed: Unable to connect to data source"},
        {"08S01", Stage::Connect,
         "[FreeTDS][SQL Server]Unable to connect: Adaptive Server is unavailable or does not exist",
         "Connection failed: Unable to connect: Adaptive Server is unavailable or does not exist"},
        {"42S02", Stage::Statement, "[unixODBC][FreeTDS][SQL Server]Invalid object name 'tbX'.",
         "Invalid object name 'tbX'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const db::Error error =
            errorFrom({{QString::fromLatin1(c.state), 4060, QString::fromUtf8(c.raw)}}, c.stage);
        EXPECT_EQ(error.description(), QString::fromUtf8(c.expected));
        EXPECT_EQ(error.sqlState(), QString::fromLatin1(c.state));
        EXPECT_EQ(error.nativeCode(), 4060);
    }
}

TEST(OdbcDiagnostics, ReportsTheErrorNotTheWarningsBeforeIt) {
    const db::Error error =
        errorFrom({{QStringLiteral("01000"), 5701,
                    QStringLiteral("[FreeTDS][SQL Server]Changed database context to 'STATION'.")},
                   {QStringLiteral("42000"), 102,
                    QStringLiteral("[FreeTDS][SQL Server]Incorrect syntax near 'form'.")}},
                  Stage::Statement);
    EXPECT_EQ(error.description(), QStringLiteral("Incorrect syntax near 'form'."));
    EXPECT_EQ(error.nativeCode(), 102);
}

TEST(OdbcDiagnostics, AWarningAloneStillSaysWhatHappened) {
    // unixODBC reports a driver library it cannot load as a warning.
    const db::Error error =
        errorFrom({{QStringLiteral("01000"), 0,
                    QStringLiteral("[unixODBC][Driver Manager]Can't open lib 'X' : file not found")}},
                  Stage::Connect);
    EXPECT_EQ(error.description(), QStringLiteral("Connection failed: Can't open lib 'X' : file not found"));
    EXPECT_FALSE(errorFrom({}, Stage::Statement).description().isEmpty());
}

// At connecting, what the server said comes before the driver's summary of it.
TEST(OdbcDiagnostics, AtConnectingTheServersRefusalIsTheError) {
    const db::Error error =
        errorFrom({{QStringLiteral("08001"), 0,
                    QStringLiteral("[FreeTDS][SQL Server]Unable to connect to data source")},
                   {QStringLiteral("42000"), 18456,
                    QStringLiteral("[FreeTDS][SQL Server]Login failed for user 'nurse_app'.")},
                   {QStringLiteral("01000"), 20002,
                    QStringLiteral("[FreeTDS][SQL Server]Adaptive Server connection failed")}},
                  Stage::Connect);
    EXPECT_EQ(error.description(), QStringLiteral("Connection failed: Login failed for user 'nurse_app'."));
    EXPECT_EQ(error.nativeCode(), 18456);
    // FreeTDS's own numbers are the driver's, not the server's.
    const db::Error own = errorFrom(
        {{QStringLiteral("08S01"), 20009,
          QStringLiteral(
              "[FreeTDS][SQL Server]Unable to connect: Adaptive Server is unavailable or does not exist")},
         {QStringLiteral("08001"), 0,
          QStringLiteral("[FreeTDS][SQL Server]Unable to connect to data source")}},
        Stage::Connect);
    EXPECT_EQ(own.sqlState(), QStringLiteral("08S01"));
}

// FreeTDS 1.3's records, as it gave them against a loopback listener: only
// a set-up that broke off after the server answered, and before the login,
// is the failed encryption; the other failures keep their words.
TEST(OdbcDiagnostics, AtConnectingASetUpThatBrokeOffIsTheEncryptionsFailure) {
    const Diagnostic summary{QStringLiteral("08001"), 0,
                             QStringLiteral("[FreeTDS][SQL Server]Unable to connect to data source")};
    const Diagnostic setUpFailed{QStringLiteral("01000"), 20002,
                                 QStringLiteral("[FreeTDS][SQL Server]Adaptive Server connection failed")};
    const struct {
        const char* label;
        std::vector<Diagnostic> records;
        const char* state;
        int nativeCode;
        const char* description;
    } cases[] = {
        // Encryption required and none offered; or the TLS handshake failed.
        {"SetUpBrokeOff",
         {summary, setUpFailed},
         "08001",
         20002,
         "Connection failed: Adaptive Server connection failed"},
        {"ServerHungUp",
         {summary,
          {QStringLiteral("01000"), 20017,
           QStringLiteral("[FreeTDS][SQL Server]Unexpected EOF from the server")},
          setUpFailed},
         "08001",
         0,
         "Connection failed: Unable to connect to data source"},
        {"NoServerThere",
         {{QStringLiteral("08S01"), 20009,
           QStringLiteral(
               "[FreeTDS][SQL Server]Unable to connect: Adaptive Server is unavailable or does not exist")},
          summary},
         "08S01",
         20009,
         "Connection failed: Unable to connect: Adaptive Server is unavailable or does not exist"},
        {"TimedOut",
         {{QStringLiteral("HYT00"), 0, QStringLiteral("[FreeTDS][SQL Server]Timeout expired")},
          summary,
          setUpFailed},
         "HYT00",
         0,
         "Login timeout expired"},
        {"LoginRefused",
         {summary,
          {QStringLiteral("42000"), 18456,
           QStringLiteral("[FreeTDS][SQL Server]Login failed for user 'nurse_app'.")},
          setUpFailed},
         "42000",
         18456,
         "Connection failed: Login failed for user 'nurse_app'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const db::Error error = errorFrom(c.records, Stage::Connect);
        EXPECT_EQ(error.description(), QString::fromUtf8(c.description));
        EXPECT_EQ(error.sqlState(), QString::fromLatin1(c.state));
        EXPECT_EQ(error.nativeCode(), c.nativeCode);
    }
    // A statement's failure is never the connection's set-up.
    EXPECT_EQ(errorFrom({summary, setUpFailed}, Stage::Statement).nativeCode(), 0);
}

// A hospital procedure that caught what it met (a lock) and went on, then
// ended the transaction it was called in: its lock's words would promise
// that nothing was written, so the ended transaction is the error.
TEST(OdbcDiagnostics, AProcedureThatEndedItsCallersTransactionIsTheErrorNotWhatItMetBefore) {
    const Diagnostic lock{QStringLiteral("HY000"), 1222,
                          QStringLiteral("[FreeTDS][SQL Server]Lock request time out period exceeded.")};
    const struct {
        int nativeCode;
        const char* state;
        const char* words;
    } cases[] = {
        {266, "25000",
         "Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT statements. "
         "Previous count = 1, current count = 0."},
        {3930, "25000",
         "The current transaction cannot be committed and cannot support operations that write to the log "
         "file. Roll back the transaction."},
        {3998, "25000",
         "Uncommittable transaction is detected at the end of the batch. The transaction is "
         "rolled back."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nativeCode);
        const db::Error error = errorFrom(
            {lock, {QLatin1String(c.state), c.nativeCode, QStringLiteral("[FreeTDS][SQL Server]") + c.words}},
            Stage::Statement);
        EXPECT_EQ(error.nativeCode(), c.nativeCode);
        EXPECT_EQ(error.description(), QString::fromUtf8(c.words));
    }
}
