/*
 * Turns a small subset of SQL Server DDL into table, column and index descriptions, and writes
 * those out again as SQLite statements. The text is first cut into tokens, which a
 * recursive-descent parser reads from left to right with little lookahead. Details SQLite has no
 * use for, such as clustering, constraint names and schema prefixes, are read and dropped.
 * Anything else outside the subset throws, so a schema is either understood whole or not returned.
 * The resulting descriptions are plain data, and their methods build the CREATE and ADD COLUMN
 * text on demand.
 */
#include "schema_ddl.h"

#include "platform/db/error.h"

namespace localdb {

namespace {

struct Token {
    enum Kind { Word, Number, String, Symbol, End } kind = End;
    QString text;  // a word without its brackets, a string with its quotes
    // Keywords match in any case. Only a Word can match, so a string such as 'NULL' is not
    // mistaken for the keyword.
    bool is(const char* word) const {
        return kind == Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QChar c) const { return kind == Symbol && text == c; }
};

std::vector<Token> tokenize(const QString& text) {
    std::vector<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // The offset reported is the start of the offending token, because i moves on only after a
    // token has been read completely.
    auto fail = [&](const QString& what) {
        throw db::Error(QStringLiteral("Schema text: %1 at offset %2").arg(what).arg(i));
    };
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (text.mid(i, 2) == QLatin1String("--")) {
            while (i < n && text[i] != QLatin1Char('\n')) ++i;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
            if (close < 0) fail(QStringLiteral("unclosed comment"));
            i = close + 2;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) fail(QStringLiteral("unclosed bracket"));
            // Without its brackets a name may still hold spaces: [Room No] becomes the single word
            // Room No. sqliteName puts quotes back when the name is written out.
            tokens.push_back({Token::Word, text.mid(i + 1, close - i - 1)});
            i = close + 1;
        } else if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n) fail(QStringLiteral("unclosed string"));
                if (text[j] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the string, so both are stepped
                    // over. In 'O''Neil' the scan passes the pair after O and stops at the quote
                    // after l.
                    if (j + 1 < n && text[j + 1] == QLatin1Char('\'')) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            // Keeps the outer quotes and the doubled ones, so the token can go into SQLite text as
            // a ready literal.
            tokens.push_back({Token::String, text.mid(i, j - i + 1)});
            i = j + 1;
        } else if (c.isDigit()) {
            // Takes digits and points together, so 0.00 is one number. A minus sign is a separate
            // symbol, which literal() joins to the number.
            qsizetype j = i;
            while (j < n && (text[j].isDigit() || text[j] == QLatin1Char('.'))) ++j;
            tokens.push_back({Token::Number, text.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#')) {
            qsizetype j = i;
            while (j < n && (text[j].isLetterOrNumber() || text[j] == QLatin1Char('_') ||
                             text[j] == QLatin1Char('@') || text[j] == QLatin1Char('#') ||
                             text[j] == QLatin1Char('$')))
                ++j;
            tokens.push_back({Token::Word, text.mid(i, j - i)});
            i = j;
        } else if (QStringLiteral("(),;.-").contains(c)) {
            tokens.push_back({Token::Symbol, QString(c)});
            ++i;
        } else {
            // Comparison signs such as = and > end up here too, so a partial index's condition has
            // to be put in words, as in Status IS NOT NULL.
            fail(QStringLiteral("unexpected '%1'").arg(c));
        }
    }
    // The closing End token lets the parser look at the current token without a bounds check of
    // its own, even for an empty text.
    tokens.push_back({Token::End, {}});
    return tokens;
}

// One method per grammar rule, all moving the shared position forward. The accept methods consume
// a token only if it matches, the expect methods throw if it does not, and no rule ever steps
// back.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    SchemaSpec parse() {
        SchemaSpec schema;
        while (peek().kind != Token::End) {
            if (peek().isSymbol(QLatin1Char(';')) || peek().is("GO")) {
                ++pos_;
                continue;
            }
            // Only CREATE statements are known; an ALTER or INSERT in a schema text stops the
            // parse here.
            expectWord("CREATE");
            if (accept("TABLE")) {
                schema.tables.push_back(table());
            } else {
                // Whatever is not a table is read as an index, and index() itself rejects the
                // rest.
                schema.indexes.push_back(index());
            }
        }
        return schema;
    }

private:
    const Token& peek(int ahead = 0) const {
        // Clamping to the last token means that reading past the end keeps giving End. It needs a
        // list that is not empty, which tokenize guarantees.
        const std::size_t at = std::min(pos_ + std::size_t(ahead), tokens_.size() - 1);
        return tokens_[at];
    }
    const Token& next() {
        const Token& t = peek();
        // The position never moves beyond End. The returned reference stays valid because the
        // token list does not change during parsing.
        if (pos_ < tokens_.size() - 1) ++pos_;
        return t;
    }
    bool accept(const char* word) {
        if (!peek().is(word)) return false;
        ++pos_;
        return true;
    }
    bool acceptSymbol(char c) {
        if (!peek().isSymbol(QLatin1Char(c))) return false;
        ++pos_;
        return true;
    }
    // Marked noreturn so that literal() can end in a call to it without returning a value.
    [[noreturn]] void fail(const QString& expected) const {
        throw db::Error(QStringLiteral("Schema text: expected %1 near '%2' (token %3)")
                            .arg(expected, peek().text)
                            .arg(pos_));
    }
    void expectWord(const char* word) {
        if (!accept(word)) fail(QString::fromLatin1(word));
    }
    void expectSymbol(char c) {
        if (!acceptSymbol(c)) fail(QString(QLatin1Char(c)));
    }
    QString identifier() {
        if (peek().kind != Token::Word) fail(QStringLiteral("a name"));
        return next().text;
    }
    // dbo.tbName or tbName: the schema part means nothing in one database file.
    QString objectName() {
        QString name = identifier();
        while (acceptSymbol('.')) name = identifier();
        return name;
    }
    QStringList columnList() {
        QStringList columns;
        expectSymbol('(');
        do {
            columns << identifier();
            // The sort direction is read and dropped, so every index column ends up in SQLite's
            // default ascending order.
            if (!accept("ASC")) accept("DESC");
        } while (acceptSymbol(','));
        expectSymbol(')');
        return columns;
    }
    void skipClustering() {
        if (!accept("CLUSTERED")) accept("NONCLUSTERED");
    }

    // Reads a constant default and peels off the parentheses SQL Server scripts put around it:
    // ((0)) gives 0 and ('A') gives 'A'. A function call such as getdate() is refused.
    QString literal() {
        if (acceptSymbol('(')) {
            QString inner = literal();
            expectSymbol(')');
            return inner;
        }
        QString sign;
        if (acceptSymbol('-')) sign = QStringLiteral("-");
        const Token& t = peek();
        // A sign may only stand before a number: -1 is put back together as "-1", while a minus
        // before a string or NULL fails.
        if (t.kind == Token::Number || (sign.isEmpty() && t.kind == Token::String) ||
            (sign.isEmpty() && t.is("NULL")))
            return sign + next().text;
        fail(QStringLiteral("a constant default"));
    }

    ColumnSpec column() {
        ColumnSpec c;
        c.name = identifier();
        // Lower case is needed because isText compares the type with lower-case names.
        c.type = identifier().toLower();
        if (acceptSymbol('(')) {
            QStringList args;
            do {
                // Lengths must be numbers, so varchar(max) is refused. [decimal](12, 2) comes out
                // as decimal(12,2).
                if (peek().kind != Token::Number) fail(QStringLiteral("a length"));
                args << next().text;
            } while (acceptSymbol(','));
            expectSymbol(')');
            c.type += QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        // The attributes may come in any order, and the first token that is none of them ends the
        // column; table() then expects a comma or the closing parenthesis.
        for (;;) {
            if (accept("IDENTITY")) {
                c.identity = true;
                // The seed and step are skipped, since SQLite's AUTOINCREMENT takes neither.
                if (acceptSymbol('(')) {
                    while (!acceptSymbol(')')) next();
                }
            } else if (accept("NOT")) {
                expectWord("NULL");
                c.notNull = true;
            } else if (accept("NULL")) {
                c.notNull = false;
            } else if (accept("PRIMARY")) {
                expectWord("KEY");
                skipClustering();
                c.primaryKey = true;
            } else if (accept("CONSTRAINT")) {
                // Drops only the name; the constraint itself, such as DEFAULT, is read on the next
                // turn of the loop.
                identifier();
            } else if (accept("DEFAULT")) {
                c.defaultValue = literal();
            } else {
                break;
            }
        }
        return c;
    }

    TableSpec table() {
        TableSpec t;
        t.name = objectName();
        expectSymbol('(');
        do {
            // A table-level key may stand between columns, with or without a constraint name. No
            // other table constraint is known: the words of a FOREIGN KEY would be read as a
            // column and fail.
            if (accept("CONSTRAINT")) identifier();
            if (accept("PRIMARY")) {
                expectWord("KEY");
                skipClustering();
                t.primaryKey = columnList();
            } else {
                t.columns.push_back(column());
            }
        } while (acceptSymbol(','));
        expectSymbol(')');
        return t;
    }

    IndexSpec index() {
        IndexSpec i;
        i.unique = accept("UNIQUE");
        skipClustering();
        expectWord("INDEX");
        i.name = identifier();
        expectWord("ON");
        i.table = objectName();
        i.columns = columnList();
        if (accept("WHERE")) i.where = predicate();
        return i;
    }

    // A partial index's condition, as written, to the statement's end.
    QString predicate() {
        // Puts the tokens back together with single spaces, except after an opening parenthesis
        // and before a closing one or a comma. WHERE ([Status] IS NOT NULL) becomes "(Status IS
        // NOT NULL)", so names are written there without quotes.
        QString text;
        while (peek().kind != Token::End && !peek().isSymbol(QLatin1Char(';')) && !peek().is("GO") &&
               !peek().is("CREATE")) {
            const Token& t = next();
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('(')) && !t.isSymbol(QLatin1Char(')')) &&
                !t.isSymbol(QLatin1Char(',')))
                text += QLatin1Char(' ');
            text += t.text;
        }
        if (text.isEmpty()) fail(QStringLiteral("a condition after WHERE"));
        return text;
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

QString nameList(const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names) quoted << sqliteName(n);
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

QString sqliteName(const QString& name) {
    QString doubled = name;
    // Quoting lets reserved words and names with spaces through. A quote inside the name is
    // doubled, so a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

bool ColumnSpec::isText() const {
    // Drops the length before the lookup: varchar(50) is compared as varchar.
    const QString base = type.section(QLatin1Char('('), 0, 0);
    static const QStringList textTypes{QStringLiteral("varchar"),  QStringLiteral("char"),
                                       QStringLiteral("nvarchar"), QStringLiteral("nchar"),
                                       QStringLiteral("text"),     QStringLiteral("ntext")};
    return textTypes.contains(base);
}

QString ColumnSpec::sqliteDefinition() const {
    // SQLite allows AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY, so the
    // declared type is ignored. Such a table must not list a table-level key as well, because
    // SQLite accepts one primary key per table.
    if (identity) return sqliteName(name) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QString d = sqliteName(name) + QLatin1Char(' ') + type;
    // TSQL is not one of SQLite's built-in collations, so the connection must have it registered
    // before these statements run.
    if (isText()) d += QStringLiteral(" COLLATE TSQL");
    if (notNull) d += QStringLiteral(" NOT NULL");
    if (primaryKey) d += QStringLiteral(" PRIMARY KEY");
    if (!defaultValue.isEmpty()) d += QStringLiteral(" DEFAULT (%1)").arg(defaultValue);
    return d;
}

QString ColumnSpec::sqliteAddDefinition() const {
    // SQLite cannot add a key column; an identity added late becomes a plain number.
    QString d = sqliteName(name) + QLatin1Char(' ') + (identity ? QStringLiteral("int") : type);
    if (isText()) d += QStringLiteral(" COLLATE TSQL");
    if (!defaultValue.isEmpty()) {
        // SQLite refuses to add a NOT NULL column without a default, so the constraint is kept
        // only when there is one. Otherwise it is left off and the rows already there read as
        // null.
        if (notNull) d += QStringLiteral(" NOT NULL");
        d += QStringLiteral(" DEFAULT (%1)").arg(defaultValue);
    }
    return d;
}

QString TableSpec::sqliteCreate(const QString& database) const {
    QStringList definitions;
    for (const ColumnSpec& c : columns) definitions << c.sqliteDefinition();
    if (!primaryKey.isEmpty()) definitions << QStringLiteral("PRIMARY KEY (%1)").arg(nameList(primaryKey));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (%3)")
        .arg(sqliteName(database), sqliteName(name), definitions.join(QStringLiteral(", ")));
}

QString IndexSpec::sqliteCreate(const QString& database) const {
    // In SQLite the database name goes before the index name, and the table after ON must stand
    // without one.
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2.%3 ON %4 (%5)%6")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), sqliteName(database), sqliteName(name),
             sqliteName(table), nameList(columns), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

// The first token that does not fit throws, so a caller never receives part of a schema.
SchemaSpec parseSchema(const QString& tsqlDdl) {
    return Parser(tokenize(tsqlDdl)).parse();
}

}  // namespace localdb
