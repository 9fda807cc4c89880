#include "diagnostics.h"

#include "../lock_wait.h"
#include "../procedure_ended_transaction.h"
#include "../time_out.h"

#include <sqlext.h>

namespace db::odbc {

namespace {
bool isWarning(const QString& state) {
    return state.startsWith(QLatin1String("01"));
}

// The record that says what went wrong: warnings such as "Changed database
// context" may come before it. At connecting, what the server said (a wrong
// password, a database the login may not open) beats the driver's summary
// ("Unable to connect to data source") whichever comes first.
// A procedure that ended its caller's transaction says so after what it met
// on the way (a lock it caught and went on past): that the transaction is
// over, what of it stored unknown, is what the nurse must hear of, never the
// lock's "nothing of this was written".
const Diagnostic* mainRecord(const std::vector<Diagnostic>& records, Stage stage) {
    for (const Diagnostic& d : records)
        if (EndsTheCallersTransaction(d.nativeCode)) return &d;
    if (stage == Stage::Connect)
        for (const Diagnostic& d : records)
            if (!isWarning(d.state) && isServerMessage(d.nativeCode)) return &d;
    for (const Diagnostic& d : records)
        if (!isWarning(d.state)) return &d;
    return records.empty() ? nullptr : &records.front();
}

// FreeTDS's "Adaptive Server connection failed" with no word from the server
// and none of FreeTDS's other reasons before it (no route, 20009; the server
// hung up, 20017; a time-out): the server took the connection, but its
// set-up broke off before the login: the settings require encryption and
// the server offers none, or the two sides' TLS did not agree.
const Diagnostic* setUpBrokeOff(const std::vector<Diagnostic>& records) {
    const Diagnostic* failed = nullptr;
    for (const Diagnostic& d : records) {
        if (d.state.startsWith(QLatin1String("HYT"))) return nullptr;
        if (d.nativeCode == kConnectionSetUpFailed)
            failed = &d;
        else if (d.nativeCode != 0)
            return nullptr;
    }
    return failed;
}

QString describe(const Diagnostic& d, Stage stage) {
    const QString words = withoutDriverPrefixes(d.message);
    if (d.nativeCode == kLockTimeOutNumber) return LockMetNow();
    if (d.state == QLatin1String("HYT00"))
        return stage == Stage::Connect ? QStringLiteral("Login timeout expired")
                                       : QStringLiteral("Query timeout expired");
    if (d.state == QLatin1String("HYT01")) return QStringLiteral("Connection timeout expired");
    // At connecting, FreeTDS says 08S01 of a server it never reached.
    if (isLostConnection(d.state) && stage == Stage::Statement)
        return QStringLiteral("The connection to the database server was lost (%1). Sign in again.")
            .arg(words);
    if (stage == Stage::Connect && d.state != QLatin1String("28000"))
        return QStringLiteral("Connection failed: %1").arg(words);
    return words;
}
}  // namespace

bool isServerMessage(int nativeCode) {
    return nativeCode > 0 && (nativeCode < 20000 || nativeCode >= 21000);
}

bool isLostConnection(const QString& state) {
    return state == QLatin1String("08S01") || state == QLatin1String("08003") ||
           state == QLatin1String("08007");
}

QString withoutDriverPrefixes(const QString& message) {
    qsizetype start = 0;
    while (start < message.size() && message[start] == QLatin1Char('[')) {
        const qsizetype close = message.indexOf(QLatin1Char(']'), start);
        if (close < 0) break;
        start = close + 1;
    }
    return message.mid(start).trimmed();
}

std::vector<Diagnostic> diagnosticsOf(SQLSMALLINT handleType, SQLHANDLE handle) {
    std::vector<Diagnostic> records;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // Measure first: a server message can be long (several lines of a procedure's RAISERROR).
        SQLRETURN rc = SQLGetDiagRec(handleType, handle, i, state, &native, nullptr, 0, &length);
        if (!SQL_SUCCEEDED(rc)) break;
        QByteArray text(length + 1, '\0');
        rc = SQLGetDiagRec(handleType, handle, i, state, &native, reinterpret_cast<SQLCHAR*>(text.data()),
                           SQLSMALLINT(text.size()), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        text.truncate(std::min<qsizetype>(length, text.size() - 1));
        records.push_back({QString::fromLatin1(reinterpret_cast<const char*>(state)), int(native),
                           QString::fromUtf8(text)});
    }
    return records;
}

Error errorFrom(const std::vector<Diagnostic>& records, Stage stage) {
    if (stage == Stage::Connect) {
        if (const Diagnostic* failed = setUpBrokeOff(records)) {
            // FreeTDS files it as a warning under its summary, whose state a connection failure keeps.
            const Diagnostic* summary = mainRecord(records, stage);
            return Error(describe(*failed, stage),
                         isWarning(summary->state) ? QStringLiteral("08001") : summary->state,
                         kConnectionSetUpFailed);
        }
    }
    const Diagnostic* main = mainRecord(records, stage);
    if (!main) return Error(QStringLiteral("The ODBC driver failed without saying why."));
    return Error(describe(*main, stage), main->state, main->nativeCode);
}

Error queryTimeoutError() {
    return Error(QStringLiteral("Query timeout expired"), QStringLiteral("HYT00"));
}

void throwDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, Stage stage) {
    throw errorFrom(diagnosticsOf(handleType, handle), stage);
}

}  // namespace db::odbc
