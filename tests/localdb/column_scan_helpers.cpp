#include "column_scan.h"

#include "server_contract.h"

namespace server_contract {

namespace {

const QSet<QString>& keywords() {
    static const QSet<QString> words{
        "ALL",      "AND",    "AS",     "ASC",   "BETWEEN", "BY",     "CASE",   "CROSS", "DELETE", "DESC",
        "DISTINCT", "ELSE",   "END",    "EXEC",  "EXECUTE", "EXISTS", "FROM",   "FULL",  "GROUP",  "HAVING",
        "IN",       "INNER",  "INSERT", "INTO",  "IS",      "JOIN",   "LEFT",   "LIKE",  "NOLOCK", "NOT",
        "NULL",     "ON",     "OR",     "ORDER", "OUTER",   "RIGHT",  "SELECT", "SET",   "THEN",   "TOP",
        "UNION",    "UPDATE", "VALUES", "WHEN",  "WHERE",   "WITH"};
    return words;
}

struct Token {
    QString text;
    bool word = false;  // a name: a plain word or a bracketed one
};

// The text as names, dots and other marks; string literals (closed or cut
// off where a C++ literal ends), template fields and placeholders dropped.
std::vector<Token> tokensOf(QString sql) {
    static const QRegularExpression noise(
        QStringLiteral("'(?:[^']|'')*(?:'|$)|\\{[?@][^}]*\\}|%[0-9]+[A-Za-z0-9_]*"));
    sql.replace(noise, QStringLiteral(" # "));
    static const QRegularExpression token(QStringLiteral("\\[([^\\]]*)\\]|([A-Za-z_][A-Za-z0-9_]*)|(\\S)"));
    std::vector<Token> tokens;
    for (auto it = token.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        if (m.hasCaptured(3))
            tokens.push_back({m.captured(3), false});
        else
            tokens.push_back({(m.hasCaptured(1) ? m.captured(1) : m.captured(2)).toUpper(), true});
    }
    return tokens;
}

bool isDot(const std::vector<Token>& t, std::size_t i) {
    return i < t.size() && t[i].text == QLatin1String(".");
}

// The tables and aliases among the tokens; `taken` gets the tokens that name
// them, `tableAt` the table each table's name token names.
TableNames namesIn(const std::vector<Token>& t, const TableColumns& tables, QSet<std::size_t>* taken,
                   QHash<std::size_t, QString>* tableAt = nullptr) {
    TableNames names;
    for (std::size_t i = 0; i + 3 < t.size(); ++i) {
        // DATABASE..table or DATABASE.dbo.table
        if (!t[i].word || !isDot(t, i + 1)) continue;
        std::size_t at = 0;
        if (isDot(t, i + 2) && t[i + 3].word)
            at = i + 3;
        else if (t[i + 2].text == QLatin1String("DBO") && isDot(t, i + 3) && i + 4 < t.size() &&
                 t[i + 4].word)
            at = i + 4;
        if (at == 0) continue;
        const QString table = key(t[i].text, t[at].text);
        if (!tables.contains(table)) continue;
        names.tables.insert(table);
        names.byQualifier.insert(t[at].text, table);
        if (taken) *taken << i << at << i + 2;
        if (tableAt) tableAt->insert(at, table);
        std::size_t alias = at + 1;
        if (alias < t.size() && t[alias].text == QLatin1String("AS")) ++alias;
        if (alias < t.size() && t[alias].word && !keywords().contains(t[alias].text) &&
            !isDot(t, alias + 1) && !(alias + 1 < t.size() && t[alias + 1].text == QLatin1String("("))) {
            names.byQualifier.insert(t[alias].text, table);
            if (taken) *taken << alias;
        }
    }
    return names;
}

// The query blocks of a text, as the server scopes a bare column: each
// sub-select, each side of a UNION and each statement of a batch is one,
// and sees the tables of the blocks around it.
class QueryBlocks {
public:
    QueryBlocks(const std::vector<Token>& t, const QHash<std::size_t, QString>& tableAt)
        : blockOf_(t.size(), 0) {
        static const QSet<QString> verbs{"SELECT", "INSERT", "UPDATE", "DELETE"};
        std::vector<int> parens;  // the block each open parenthesis returns to
        int current = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const QString& text = t[i].text;
            if (text == QLatin1String("(")) {
                parens.push_back(current);
                if (i + 1 < t.size() && t[i + 1].text == QLatin1String("SELECT")) current = open(current);
            } else if (text == QLatin1String(")")) {
                if (!parens.empty()) {
                    current = parens.back();
                    parens.pop_back();
                }
            } else if (text == QLatin1String("UNION") ||
                       (t[i].word && verbs.contains(text) && blocks_[std::size_t(current)].hasVerb)) {
                current = open(blocks_[std::size_t(current)].parent);
            }
            if (t[i].word && verbs.contains(text)) blocks_[std::size_t(current)].hasVerb = true;
            blockOf_[i] = current;
        }
        for (auto it = tableAt.cbegin(); it != tableAt.cend(); ++it)
            blocks_[std::size_t(blockOf_[it.key()])].tables.insert(it.value());
    }

    // The table of the nearest block around token i that has the column; ""
    // when none does, or two tables of that block do.
    QString tableOf(std::size_t i, const QString& column, const TableColumns& tables) const {
        for (int b = blockOf_[i]; b >= 0; b = blocks_[std::size_t(b)].parent) {
            QStringList found;
            for (const QString& table : blocks_[std::size_t(b)].tables)
                if (tables.value(table).contains(column)) found << table;
            if (!found.isEmpty()) return found.size() == 1 ? found.front() : QString();
        }
        return {};
    }

private:
    struct Block {
        int parent = -1;
        bool hasVerb = false;
        QSet<QString> tables;
    };
    int open(int parent) {
        blocks_.push_back({parent, false, {}});
        return int(blocks_.size()) - 1;
    }

    std::vector<Block> blocks_{Block{}};
    std::vector<int> blockOf_;
};

}  // namespace

TableNames tableNamesIn(const QString& sql, const TableColumns& tables) {
    return namesIn(tokensOf(sql), tables, nullptr);
}

QSet<QString> columnsTouched(const QString& sql, const TableColumns& tables, const TableNames& around) {
    const std::vector<Token> t = tokensOf(sql);
    QSet<std::size_t> taken;  // tokens that name a database, a table or an alias
    QHash<std::size_t, QString> tableAt;
    TableNames names = namesIn(t, tables, &taken, &tableAt);
    const QueryBlocks blocks(t, tableAt);
    if (names.tables.isEmpty()) names = around;
    const QHash<QString, QString>& byQualifier = names.byQualifier;
    const QSet<QString>& named = names.tables;
    QSet<QString> touched;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].word || taken.contains(i) || keywords().contains(t[i].text)) continue;
        if (i > 0 && t[i - 1].text == QLatin1String("AS")) continue;  // a result's name
        if (isDot(t, i + 1)) {
            // qualifier.column
            if (i + 2 < t.size() && t[i + 2].word && byQualifier.contains(t[i].text) && !isDot(t, i + 3)) {
                const QString table = byQualifier.value(t[i].text);
                if (tables.value(table).contains(t[i + 2].text))
                    touched.insert(table + QLatin1Char('.') + t[i + 2].text);
            }
            ++i;
            continue;
        }
        if (i > 0 && isDot(t, i - 1)) continue;
        if (i + 1 < t.size() && t[i + 1].text == QLatin1String("(")) continue;  // a function
        QString only;
        int candidates = 0;
        for (const QString& table : named)
            if (tables.value(table).contains(t[i].text)) {
                only = table;
                ++candidates;
            }
        if (candidates != 1) only = blocks.tableOf(i, t[i].text, tables);
        if (!only.isEmpty()) touched.insert(only + QLatin1Char('.') + t[i].text);
    }
    return touched;
}

}  // namespace server_contract
