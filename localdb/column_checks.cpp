/*
 * Turns the declared column types of a table into SQLite triggers that refuse or round values as
 * the server would. Checks gathers the conditions column by column and writes them as one trigger
 * body; roundingTriggers adds the triggers that rewrite decimals after the row is stored. The
 * names carry a digest of the trigger's text, and applyColumnChecks relies on that: it compares
 * names alone to decide what to create and what to drop.
 */
#include "column_checks.h"

#include "native.h"

#include "platform/db/error.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QSet>
#include <map>

namespace localdb {

namespace {

// Marks the triggers that belong to this code. applyColumnChecks drops those it finds by this
// prefix and no longer wants, so no other trigger may be named this way.
const QString kPrefix = QStringLiteral("ward_fits_");

// A type split into its name and arguments, -1 standing for an argument not given: decimal(12,2)
// gives 12 and 2, varchar(50) gives 50 and -1, int gives -1 twice.
struct Declared {
    QString base;  // "varchar", "decimal"...
    int first = -1;
    int second = -1;
};

// The name is trimmed but its case is kept, and the comparisons below are case-sensitive, so types
// must be written in lower case.
Declared declared(const QString& type) {
    Declared d;
    d.base = type.section(QLatin1Char('('), 0, 0).trimmed();
    const QString args = type.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
    if (!args.isEmpty()) {
        d.first = args.section(QLatin1Char(','), 0, 0).toInt();
        if (args.contains(QLatin1Char(','))) d.second = args.section(QLatin1Char(','), 1).toInt();
    }
    return d;
}

// The bounds are text because they are pasted into the SQL as they stand.
struct IntegerRange {
    const char* type;
    const char* low;
    const char* high;
};
constexpr IntegerRange kIntegers[] = {{"tinyint", "0", "255"},
                                      {"smallint", "-32768", "32767"},
                                      {"int", "-2147483648", "2147483647"},
                                      {"bigint", "-9223372036854775808", "9223372036854775807"}};

// The server's refusals, each with the condition that draws it; a text value
// in a number column is handed to the server's conversion, which refuses it
// in the server's words (naming the value) or reads it as that number.
struct Checks {
    // Columns that share a message share one SELECT. The map's sorted order also keeps the body,
    // and so its digest, the same from run to run.
    std::map<QString, QStringList> refusals;  // message -> conditions
    QStringList conversions;

    void refuse(const QString& message, const QString& condition) { refusals[message] << condition; }

    // Adds the conditions for one column; `value` is an SQL expression such as NEW.Amount. An
    // identity column is skipped, and a type not named below, such as datetime, draws no
    // condition. A NULL passes, because a comparison with NULL is not true.
    void column(const ColumnSpec& c, const QString& value) {
        if (c.identity) return;
        const Declared d = declared(c.type);
        static const QStringList lengthTypes{QStringLiteral("varchar"), QStringLiteral("char"),
                                             QStringLiteral("nvarchar"), QStringLiteral("nchar")};
        if (lengthTypes.contains(d.base)) {
            // Blanks past the end are dropped by the server without a word.
            const int length = d.first > 0 ? d.first : 1;
            // In a varchar(3), 'ABC  ' passes as three characters and 'ABCD' is refused.
            refuse(QStringLiteral("String or binary data would be truncated."),
                   QStringLiteral("length(rtrim(%1, ' ')) > %2").arg(value).arg(length));
            return;
        }
        // Guards the range conditions. SQLite sorts text above every number, so without it a text
        // value could be refused as an overflow before the conversion has read it.
        const QString number = QStringLiteral("typeof(%1) IN ('integer', 'real')").arg(value);
        for (const IntegerRange& range : kIntegers) {
            if (d.base != QLatin1String(range.type)) continue;
            refuse(QStringLiteral("Arithmetic overflow error converting expression to data type %1.")
                       .arg(QLatin1String(range.type)),
                   QStringLiteral("%1 AND %2 NOT BETWEEN %3 AND %4")
                       .arg(number, value, QLatin1String(range.low), QLatin1String(range.high)));
            convertText(c.type, value);
            return;
        }
        if (d.base == QLatin1String("decimal") || d.base == QLatin1String("numeric")) {
            // A bare decimal is taken as decimal(18,0). The limit is the first power of ten with
            // too many digits before the point: decimal(12,2) leaves ten, so 1e10 and above is
            // refused.
            const int precision = d.first > 0 ? d.first : 18;
            const int scale = d.second > 0 ? d.second : 0;
            // Rounded as it will be stored: 99.995 does not fit decimal(4,2).
            refuse(QStringLiteral("Arithmetic overflow error converting numeric to data type numeric."),
                   QStringLiteral("%1 AND abs(tsql_round(%2, %3)) >= 1e%4")
                       .arg(number, value)
                       .arg(scale)
                       .arg(precision - scale));
            convertText(c.type, value);
        } else if (d.base == QLatin1String("money") || d.base == QLatin1String("smallmoney")) {
            const bool small = d.base == QLatin1String("smallmoney");
            // Compared by magnitude and without rounding first, unlike decimal; the limit itself
            // is still accepted.
            refuse(
                QStringLiteral("Arithmetic overflow error converting numeric to data type %1.").arg(d.base),
                QStringLiteral("%1 AND abs(%2) > %3")
                    .arg(number, value,
                         small ? QStringLiteral("214748.3647") : QStringLiteral("922337203685477.5807")));
            convertText(c.type, value);
        } else if (d.base == QLatin1String("float") || d.base == QLatin1String("real")) {
            // These have no range condition: a number passes as it is and only text is tried.
            convertText(c.type, value);
        }
    }

    // The SELECT's result goes nowhere; the conversion is called for the error it raises on text
    // it cannot read. Anything but text skips the call and yields NULL.
    void convertText(const QString& type, const QString& value) {
        conversions << QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN tsql_convert('%2', %1) END")
                           .arg(value, type);
    }

    bool empty() const { return refusals.empty() && conversions.isEmpty(); }

    // The refusals stand before the conversions, and RAISE runs only where its WHERE holds.
    // Messages are put between single quotes unescaped, so none may contain one.
    QString body() const {
        QString sql;
        for (const auto& [message, conditions] : refusals)
            sql += QStringLiteral("SELECT RAISE(ABORT, '%1') WHERE %2; ")
                       .arg(message, conditions.join(QStringLiteral(" OR ")));
        if (!conversions.isEmpty())
            sql += QStringLiteral("SELECT %1; ").arg(conversions.join(QStringLiteral(", ")));
        return sql;
    }
};

// `timing` is "BEFORE INSERT", "AFTER UPDATE OF a, b"...; `label` tells the
// table's triggers apart in their names.
CheckTrigger trigger(const QString& database, const QString& table, const QString& label,
                     const QString& timing, const QString& when, const QString& body) {
    // The digest covers the timing, the WHEN condition and the body. A change in any of them gives
    // a new name, which makes applyColumnChecks create the new trigger and drop the old one.
    const QString text = timing + QLatin1Char(' ') + when + QLatin1Char(' ') + body;
    const QByteArray digest =
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
    const QString name =
        kPrefix + table + QLatin1Char('_') + label + QLatin1Char('_') + QString::fromLatin1(digest);
    return {name, QStringLiteral("CREATE TRIGGER %1.%2 %3 ON %4 %5BEGIN %6END")
                      .arg(sqliteName(database), sqliteName(name), timing, sqliteName(table),
                           when.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(when), body)};
}

// For the checks: the event serves as label and as timing, so INSERT gives BEFORE INSERT with no
// WHEN condition.
CheckTrigger trigger(const QString& database, const QString& table, const char* event, const Checks& checks) {
    const QString label = QLatin1String(event);
    return trigger(database, table, label, QStringLiteral("BEFORE ") + label, QString(), checks.body());
}

bool hasPlaces(const Declared& d) {
    static const QStringList scaled{QStringLiteral("decimal"), QStringLiteral("numeric"),
                                    QStringLiteral("money"), QStringLiteral("smallmoney")};
    return scaled.contains(d.base);
}

// The server stores a decimal or money value rounded (half away from zero) to
// its column's places: 1.555 in a decimal(12,2) is 1.56. SQLite cannot change
// the row a BEFORE trigger sees, so an AFTER trigger writes the row's rounded
// values back, only when one is not at its places yet. The conversion rounds
// the decimal the stored double stands for (its shortest text), never the
// binary fraction, and reads accepted text ("$1,234.50") as its number.
std::vector<CheckTrigger> roundingTriggers(const QString& database, const TableSpec& table) {
    // The lists grow together, one entry for each column that is rounded, and are joined into the
    // two triggers at the end.
    QStringList columns, insertedOff, updatedOff, insertedSet, updatedSet;
    for (const ColumnSpec& c : table.columns) {
        if (c.identity || !hasPlaces(declared(c.type))) continue;
        const QString column = sqliteName(c.name);
        const auto stored = [&](const QString& value) {
            return QStringLiteral("tsql_convert('%1', %2)").arg(c.type, value);
        };
        // IS NOT treats NULL as a value, so a change to or from NULL counts and NULL to NULL does
        // not.
        const QString changed = QStringLiteral("NEW.%1 IS NOT OLD.%1").arg(column);
        // True while the stored value differs from its conversion. After the rewrite the two
        // agree, so the trigger's own UPDATE gives it nothing more to do.
        const QString off =
            QStringLiteral("%1 IS NOT NEW.%2").arg(stored(QStringLiteral("NEW.") + column), column);
        columns << column;
        insertedOff << off;
        updatedOff << QStringLiteral("(%1 AND %2)").arg(changed, off);
        // One column off its places rewrites them all; the others convert to what they already
        // hold.
        insertedSet << QStringLiteral("%1 = %2").arg(column, stored(column));
        // A value the update leaves alone is not its business.
        updatedSet
            << QStringLiteral("%1 = CASE WHEN %2 THEN %3 ELSE %1 END").arg(column, changed, stored(column));
    }
    // Without a column the UPDATE OF and SET lists would be empty, which is not valid SQL.
    if (columns.isEmpty()) return {};
    // SQLite takes no database name on a table updated inside a trigger, so the table stands alone
    // here. The row is found by rowid, so the table must have one.
    const auto rewrite = [&](const QStringList& sets) {
        return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = NEW.rowid; ")
            .arg(sqliteName(table.name), sets.join(QStringLiteral(", ")));
    };
    const QString either = QStringLiteral(" OR ");
    return {trigger(database, table.name, QStringLiteral("ROUND_INSERT"), QStringLiteral("AFTER INSERT"),
                    insertedOff.join(either), rewrite(insertedSet)),
            trigger(database, table.name, QStringLiteral("ROUND_UPDATE"),
                    QStringLiteral("AFTER UPDATE OF ") + columns.join(QStringLiteral(", ")),
                    updatedOff.join(either), rewrite(updatedSet))};
}

}  // namespace

// Builds both sets of conditions in one pass over the columns. They cover the same columns, so the
// insert set being empty means the update set is empty too.
std::vector<CheckTrigger> columnCheckTriggers(const QString& database, const TableSpec& table) {
    Checks inserted;
    Checks updated;
    for (const ColumnSpec& c : table.columns) {
        const QString column = sqliteName(c.name);
        inserted.column(c, QStringLiteral("NEW.") + column);
        // An update is checked on what it changes: a row kept from before
        // the checks may still be read and changed elsewhere.
        Checks one;
        // The column's conditions go into a set of their own first, so that each can be wrapped in
        // the test for a change before it joins the update's set.
        one.column(c, QStringLiteral("NEW.") + column);
        const QString changed = QStringLiteral("NEW.%1 IS NOT OLD.%1").arg(column);
        for (const auto& [message, conditions] : one.refusals)
            for (const QString& condition : conditions)
                updated.refuse(message, QStringLiteral("(%1 AND %2)").arg(changed, condition));
        for (const QString& conversion : one.conversions)
            updated.conversions << QStringLiteral("CASE WHEN %1 THEN %2 END").arg(changed, conversion);
    }
    std::vector<CheckTrigger> triggers;
    if (!inserted.empty())
        triggers = {trigger(database, table.name, "INSERT", inserted),
                    trigger(database, table.name, "UPDATE", updated)};
    for (CheckTrigger& rounding : roundingTriggers(database, table)) triggers.push_back(std::move(rounding));
    return triggers;
}

// Compares the trigger names in the database with those the tables call for, creates the missing
// ones and then drops the rest. `tables` must list every checked table of the database: a table
// left out would lose its checks.
void applyColumnChecks(sqlite3* db, const QString& database, const std::vector<TableSpec>& tables) {
    QSet<QString> existing;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray list =
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' AND name LIKE '%2%'")
            .arg(sqliteName(database), kPrefix)
            .toUtf8();
    if (sqlite3_prepare_v2(db, list.constData(), -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            existing.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    // The reading ends before the schema is changed. After a failed prepare the statement is null,
    // which finalize accepts.
    sqlite3_finalize(stmt);
    QSet<QString> wanted;
    for (const TableSpec& table : tables) {
        for (const CheckTrigger& check : columnCheckTriggers(database, table)) {
            wanted.insert(check.name);
            // An equal name means an equal text, so a second run over unchanged tables creates
            // nothing.
            if (!existing.contains(check.name)) execNative(db, check.sql);
        }
    }
    for (const QString& old : existing)
        if (!wanted.contains(old))
            execNative(
                db,
                QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(sqliteName(database), sqliteName(old)));
}

}  // namespace localdb
