#include "../error.h"
#include "parser.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace db::tsql::detail {
namespace {

constexpr int kMaxDepth = 64;

// Words that begin a statement: a statement ends where the next one begins,
// with or without a semicolon.
constexpr std::array<std::string_view, 26> kStatementStarts = {
    "ALTER", "BEGIN",   "BREAK", "COMMIT",   "CONTINUE", "CREATE", "DECLARE",   "DELETE", "DROP",
    "EXEC",  "EXECUTE", "GOTO",  "IF",       "INSERT",   "PRINT",  "RAISERROR", "RETURN", "ROLLBACK",
    "SAVE",  "SELECT",  "SET",   "TRUNCATE", "UPDATE",   "USE",    "WAITFOR",   "WHILE"};

// Further reserved words: never a bare alias or column name.
constexpr std::array<std::string_view, 43> kReservedWords = {
    "ALL",     "AND",   "ANY",     "APPLY",   "AS",       "ASC",    "BETWEEN", "BY",     "CASE",
    "COLLATE", "CROSS", "DEFAULT", "DESC",    "DISTINCT", "ELSE",   "END",     "ESCAPE", "EXCEPT",
    "EXISTS",  "FOR",   "FROM",    "FULL",    "GROUP",    "HAVING", "IN",      "INNER",  "INTERSECT",
    "INTO",    "IS",    "JOIN",    "LEFT",    "LIKE",     "NOT",    "NULL",    "ON",     "OPTION",
    "OR",      "ORDER", "OUTER",   "PERCENT", "RIGHT",    "SOME",   "THEN"};
constexpr std::array<std::string_view, 6> kMoreReservedWords = {"TOP",  "UNION", "VALUES",
                                                                "WHEN", "WHERE", "WITH"};

// The lists hold upper-case words; every token is looked up in them, so the
// word is folded once and compared by length first.
bool containsWord(const auto& words, std::string_view word) {
    constexpr std::size_t kLongest = 16;
    if (word.empty() || word.size() > kLongest) return false;
    char folded[kLongest];
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        folded[i] = c >= 'a' && c <= 'z' ? char(c - 32) : c;
    }
    const std::string_view key(folded, word.size());
    for (std::string_view w : words)
        if (w.size() == key.size() && w == key) return true;
    return false;
}

}  // namespace

[[noreturn]] void refuse(const char* message) {
    throw Error(QString::fromUtf8(message));
}

DepthGuard::DepthGuard(Parser& parser) : parser_(parser) {
    if (++parser_.depth_ > kMaxDepth) {
        --parser_.depth_;
        refuse(
            "Some part of your SQL statement is nested too deeply. Rewrite the query or break it up into "
            "smaller "
            "queries.");
    }
}

Parser::Parser(std::string_view source, std::vector<Token> tokens, const Context& context)
    : source_(source),
      tokens_(std::move(tokens)),
      context_(context),
      currentDatabase_(context.currentDatabase.toStdString()) {}

const Token& Parser::peek(std::size_t ahead) const {
    const std::size_t at = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[at];
}

const Token& Parser::next() {
    const Token& token = tokens_[pos_];
    if (token.kind != TokenKind::End) ++pos_;
    return token;
}

std::string_view Parser::text(const Token& token) const {
    return source_.substr(token.begin, token.end - token.begin);
}

bool Parser::isKeyword(const Token& token, std::string_view keyword) const {
    return token.kind == TokenKind::Word && equalsIgnoreCase(text(token), keyword);
}

bool Parser::isOp(const Token& token, std::string_view op) const {
    return token.kind == TokenKind::Operator && text(token) == op;
}

bool Parser::acceptKeyword(std::string_view keyword) {
    if (!isKeyword(peek(), keyword)) return false;
    ++pos_;
    return true;
}

void Parser::expectKeyword(std::string_view keyword) {
    if (!acceptKeyword(keyword)) syntaxErrorHere();
}

bool Parser::acceptOp(std::string_view op) {
    if (!isOp(peek(), op)) return false;
    ++pos_;
    return true;
}

void Parser::expectOp(std::string_view op) {
    if (!acceptOp(op)) syntaxErrorHere();
}

bool Parser::startsStatement(const Token& token) const {
    return token.kind == TokenKind::Word && containsWord(kStatementStarts, text(token));
}

bool Parser::isReserved(const Token& token) const {
    if (token.kind != TokenKind::Word) return false;
    const std::string_view word = text(token);
    return containsWord(kStatementStarts, word) || containsWord(kReservedWords, word) ||
           containsWord(kMoreReservedWords, word);
}

bool Parser::atStatementEnd() const {
    const Token& token = peek();
    return token.kind == TokenKind::End || isOp(token, ";") || startsStatement(token);
}

void Parser::syntaxError(const Token& token) const {
    if (token.kind == TokenKind::End) {
        if (pos_ == 0 || tokens_.size() < 2)
            throw Error(QStringLiteral("Incorrect syntax near the end of the batch."));
        syntaxError(tokens_[tokens_.size() - 2]);
    }
    // SQLite's own words read as aliases first; name them for what they are.
    const std::size_t at = std::size_t(&token - tokens_.data());
    for (std::size_t i = at > 0 && at < tokens_.size() ? at - 1 : at; i <= at && i < tokens_.size(); ++i) {
        for (std::string_view sqliteWord : {"LIMIT", "OFFSET", "GLOB", "REGEXP"})
            if (isKeyword(tokens_[i], sqliteWord))
                throw Error(QStringLiteral("Incorrect syntax near '%1': %2 is SQLite's, not the server's.")
                                .arg(QString::fromUtf8(text(tokens_[i])), QString::fromUtf8(sqliteWord)));
    }
    const std::string_view word = text(token);
    const QString shown = QString::fromUtf8(word.data(), qsizetype(std::min<std::size_t>(word.size(), 128)));
    if (isReserved(token)) throw Error(QStringLiteral("Incorrect syntax near the keyword '%1'.").arg(shown));
    throw Error(QStringLiteral("Incorrect syntax near '%1'.").arg(shown));
}

std::string Parser::nameOf(const Token& token) const {
    const std::string_view raw = text(token);
    if (token.kind != TokenKind::Bracketed) return std::string(raw);
    std::string name;
    name.reserve(raw.size());
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        name += raw[i];
        if (raw[i] == ']') ++i;  // "]]" stands for one "]"
    }
    return name;
}

std::string Parser::identifierSql(const Token& token) const {
    if (token.kind == TokenKind::Word) return std::string(text(token));
    return quoteIdentifier(nameOf(token));
}

std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string Parser::stringValue(const Token& token) const {
    std::string_view raw = text(token);
    if (token.kind == TokenKind::NString) raw.remove_prefix(1);
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        value += raw[i];
        if (raw[i] == '\'') ++i;
    }
    return value;
}

std::string Parser::stringSql(const Token& token) const {
    std::string_view raw = text(token);
    if (token.kind == TokenKind::NString) raw.remove_prefix(1);
    return std::string(raw);
}

// Where this query's clause begins at the current nesting level, or npos when
// the query ends first. Lets a SELECT read its FROM before its column list.
std::size_t Parser::findClauseKeyword(std::string_view keyword) const {
    int depth = 0;
    for (std::size_t i = pos_; i < tokens_.size(); ++i) {
        const Token& token = tokens_[i];
        if (token.kind == TokenKind::End) return std::string_view::npos;
        if (token.kind == TokenKind::Operator) {
            const std::string_view op = text(token);
            if (op == "(") ++depth;
            if (op == ")" && --depth < 0) return std::string_view::npos;
            if (op == ";" && depth == 0) return std::string_view::npos;
            continue;
        }
        if (depth != 0 || token.kind != TokenKind::Word) continue;
        const std::string_view word = text(token);
        if (equalsIgnoreCase(word, keyword)) return i;
        static constexpr std::string_view kEnders[] = {"FROM",  "WHERE",  "GROUP",     "HAVING", "ORDER",
                                                       "UNION", "EXCEPT", "INTERSECT", "OPTION"};
        if (containsWord(kEnders, word) || startsStatement(token)) return std::string_view::npos;
    }
    return std::string_view::npos;
}

void Parser::skipParenthesized() {
    expectOp("(");
    int depth = 1;
    while (depth > 0) {
        const Token& token = next();
        if (token.kind == TokenKind::End) syntaxError(token);
        if (isOp(token, "(")) ++depth;
        if (isOp(token, ")")) --depth;
    }
}

Statement Parser::sqlStatement(std::string sql) const {
    Statement statement;
    statement.kind = Statement::Kind::Sql;
    statement.sql = std::move(sql);
    return statement;
}

}  // namespace db::tsql::detail
