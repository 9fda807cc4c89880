/*
 * Finds the table named after FROM in a SELECT by walking its tokens, without a full parse. One
 * index moves forward through three stages: up to the outer FROM, across the dotted name, then
 * over the rest in search of a second source. Text that fails a stage gives an empty string, not
 * an error.
 */
#include "source_table.h"

#include "../error.h"
#include "token.h"

namespace db::tsql {

namespace {
bool isWord(std::string_view sql, const Token& t, std::string_view word) {
    return t.kind == TokenKind::Word && equalsIgnoreCase(sql.substr(t.begin, t.end - t.begin), word);
}
bool isOperator(std::string_view sql, const Token& t, std::string_view op) {
    return t.kind == TokenKind::Operator && sql.substr(t.begin, t.end - t.begin) == op;
}
}  // namespace

QString singleSourceTable(const QString& tsql) {
    const QByteArray bytes = tsql.toUtf8();
    const std::string_view sql(bytes.constData(), std::size_t(bytes.size()));
    std::vector<Token> tokens;
    try {
        tokens = tokenize(sql);
    } catch (const Error&) {
        return {};
    }
    if (tokens.empty() || !isWord(sql, tokens[0], "select")) return {};
    std::size_t i = 1;
    int depth = 0;
    // The closing End token stops this loop, so the index needs no size check. Depth keeps a FROM
    // inside parentheses from being taken for the outer one.
    for (; tokens[i].kind != TokenKind::End; ++i) {
        if (isOperator(sql, tokens[i], "(")) ++depth;
        if (isOperator(sql, tokens[i], ")")) --depth;
        if (depth == 0 && isWord(sql, tokens[i], "from")) break;
    }
    if (tokens[i].kind == TokenKind::End) return {};
    ++i;
    // The name: words, brackets and dots ("STATION..tbX", "[Station].dbo.[tbX]").
    const std::size_t nameStart = i;
    auto isDot = [&](const Token& t) { return isOperator(sql, t, ".") || isOperator(sql, t, ".."); };
    auto isPart = [&](const Token& t) { return t.kind == TokenKind::Word || t.kind == TokenKind::Bracketed; };
    bool expectPart = true;
    // A name part must be followed by a dot to go on, while a dot may be followed by a part or
    // another dot. "STATION..tbX where" is read as STATION, ".", ".", tbX and stops at "where", as
    // it would at an alias.
    while (expectPart ? (isPart(tokens[i]) || isDot(tokens[i])) : isDot(tokens[i])) {
        expectPart = isDot(tokens[i]);
        ++i;
    }
    if (i == nameStart) return {};
    const QString table = QString::fromUtf8(sql.data() + tokens[nameStart].begin,
                                            int(tokens[i - 1].end - tokens[nameStart].begin));
    // Anything that brings in a second table makes the recordset read-only.
    for (depth = 0; tokens[i].kind != TokenKind::End; ++i) {
        if (isOperator(sql, tokens[i], "(")) ++depth;
        if (isOperator(sql, tokens[i], ")")) --depth;
        // Commas inside parentheses, as in "x in (1, 2)", separate values and say nothing about
        // tables.
        if (depth > 0) continue;
        if (isOperator(sql, tokens[i], ",") || isWord(sql, tokens[i], "join") ||
            isWord(sql, tokens[i], "union") || isWord(sql, tokens[i], "select"))
            return {};
    }
    return table;
}

}  // namespace db::tsql
