#include "kept_copy.h"

#include "native.h"
#include "schema_ddl.h"

#include <sqlite3.h>
#include <QCryptographicHash>
#include <QSet>

namespace localdb {

namespace {

// The name carries a digest of the text, so a trigger written otherwise in a
// later build replaces the one a data set has, and the copy is filled anew.
QString triggerName(const KeptCopy& copy, const KeptCopyTrigger& t) {
    const QString text = t.timing + QLatin1Char('|') + t.when + QLatin1Char('|') + t.body;
    return copy.prefix + QLatin1String(t.label) + QLatin1Char('_') +
           QString::fromLatin1(
               QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
}

QSet<QString> existingTriggers(sqlite3* db, const KeptCopy& copy) {
    QSet<QString> names;
    const QByteArray sql =
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' AND name LIKE '%2%'")
            .arg(sqliteName(copy.database), copy.prefix)
            .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return names;
}

}  // namespace

void applyKeptCopy(sqlite3* db, const KeptCopy& copy) {
    const QSet<QString> existing = existingTriggers(db, copy);
    QSet<QString> wanted;
    for (const KeptCopyTrigger& t : copy.triggers) wanted.insert(triggerName(copy, t));
    if (existing == wanted) return;
    for (const QString& old : existing)
        execNative(
            db,
            QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(sqliteName(copy.database), sqliteName(old)));
    for (const KeptCopyTrigger& t : copy.triggers)
        execNative(db,
                   QStringLiteral("CREATE TRIGGER %1.%2 %3 %4BEGIN %5END")
                       .arg(sqliteName(copy.database), sqliteName(triggerName(copy, t)), t.timing,
                            t.when.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(t.when), t.body));
    execNative(db, copy.fill);
}

}  // namespace localdb
