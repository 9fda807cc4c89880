// The T-SQL dialect layer of the embedded database: T-SQL text as the
// screens compose it, turned into statements SQLite can run.
#pragma once

#include "../value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace db::tsql {

// What the translator may ask of the database it translates for.
class Catalog {
public:
    virtual ~Catalog() = default;
    // True when database.table has a column of that name declared datetime
    // (names compared without regard to case; database is canonical).
    virtual bool isDateTimeColumn(const QString& database, const QString& table,
                                  const QString& column) const = 0;
    enum class Presence : std::uint8_t { Unknown, Yes, No };
    // Whether database.table has a column of that name; Unknown for a table it does not know.
    virtual Presence columnPresence(const QString& database, const QString& table,
                                    const QString& column) const {
        (void)database;
        (void)table;
        (void)column;
        return Presence::Unknown;
    }
    // True when the column is declared a number (int, decimal, money, float...).
    virtual bool isNumberColumn(const QString& database, const QString& table, const QString& column) const {
        (void)database;
        (void)table;
        (void)column;
        return false;
    }
};

struct ProcArg {
    QString name;  // "@Param" when passed by name, empty when positional
    Value value;   // quoted text -> Text, number -> Int or Float, Null -> NULL, a bare word -> Text
};

struct Statement {
    enum class Kind {
        Sql,      // sql holds SQLite text, ready to prepare
        Use,      // database holds the new current database
        Call,     // database.procedure called with args
        Nothing,  // SET NOCOUNT ON and other statements with no effect here
    };
    Kind kind = Kind::Nothing;
    std::string sql;
    QString database;   // canonical name (see canonicalDatabase)
    QString procedure;  // name without database or schema, as written
    std::vector<ProcArg> args;
};

struct Context {
    QString currentDatabase = QStringLiteral("STATION");
    const Catalog* catalog = nullptr;  // may be null: no datetime columns known
};

// The hospital's ten databases by their canonical (upper-case) names.
const QStringList& hospitalDatabases();
// The ten databases by their canonical (upper-case) names; "" when the name is none of them.
QString canonicalDatabase(const QString& name);

// Translates a batch. Throws db::Error with a message in the server's manner
// for text it cannot carry, and for SQLite-only syntax.
std::vector<Statement> translate(const QString& tsql, const Context& context);

}  // namespace db::tsql
