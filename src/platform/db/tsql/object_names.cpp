#include "../error.h"
#include "parser.h"

namespace db::tsql::detail {
namespace {

// Hints the server takes after a table name; SQLite has no use for them.
constexpr std::string_view kTableHints[] = {"NOLOCK",   "READUNCOMMITTED", "READCOMMITTED", "ROWLOCK",
                                            "PAGLOCK",  "TABLOCK",         "TABLOCKX",      "UPDLOCK",
                                            "HOLDLOCK", "NOWAIT",          "READPAST",      "XLOCK",
                                            "INDEX",    "SERIALIZABLE",    "REPEATABLEREAD"};

std::string filteredRegistry(const char* table, const char* catalogColumn, const std::string& database,
                             const std::string& alias) {
    return std::string("(SELECT * FROM temp.") + table + " WHERE " + catalogColumn + " = '" + database +
           "') AS " + alias;
}

}  // namespace

// db..name, db.schema.name, schema.name, name, #temp; an empty part stands
// for the default schema.
std::vector<const Token*> Parser::parseObjectNameParts() {
    std::vector<const Token*> parts;
    for (;;) {
        const Token& token = peek();
        if (token.kind == TokenKind::Word || token.kind == TokenKind::Bracketed ||
            token.kind == TokenKind::TempName) {
            parts.push_back(&next());
        } else if (isOp(token, ".")) {
            parts.push_back(nullptr);  // db..name
        } else {
            syntaxError(token);
        }
        if (!isOp(peek(), ".")) break;
        next();
        if (parts.size() >= 3) syntaxErrorHere();  // linked servers are out of reach
    }
    if (parts.back() == nullptr) syntaxErrorHere();
    return parts;
}

std::string Parser::databaseOf(const Token* part) const {
    if (part == nullptr) syntaxErrorHere();
    const std::string name = nameOf(*part);
    const QString canonical = canonicalDatabase(QString::fromStdString(name));
    if (canonical.isEmpty())
        throw Error(
            QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.")
                .arg(QString::fromStdString(name)));
    return canonical.toStdString();
}

std::string Parser::tableSql(const std::vector<const Token*>& parts, TableRef& ref) {
    const Token& nameToken = *parts.back();
    ref.table = nameOf(nameToken);
    if (nameToken.kind == TokenKind::TempName) {
        if (parts.size() != 1) syntaxError(nameToken);
        ref.database.clear();
        return "temp." + quoteIdentifier(ref.table);
    }
    ref.database = parts.size() == 3 ? databaseOf(parts[0]) : currentDatabase_;
    const Token* schema = parts.size() >= 2 ? parts[parts.size() - 2] : nullptr;
    if (schema != nullptr) {
        const std::string schemaName = nameOf(*schema);
        // The procedure registry stands in for the server's catalog views.
        if (equalsIgnoreCase(schemaName, "information_schema") && equalsIgnoreCase(ref.table, "parameters")) {
            ref.alias = ref.aliasSql = "parameters";
            return "\x01parameters";
        }
        if (equalsIgnoreCase(schemaName, "sys") && equalsIgnoreCase(ref.table, "procedures")) {
            ref.alias = ref.aliasSql = "procedures";
            return "\x01procedures";
        }
    }
    return ref.database + "." + identifierSql(nameToken);
}

void Parser::skipTableHints() {
    for (;;) {
        if (isKeyword(peek(), "WITH") && isOp(peek(1), "(")) {
            next();
            skipParenthesized();
        } else if (isOp(peek(), "(") && peek(1).kind == TokenKind::Word) {
            const std::string_view hint = text(peek(1));
            bool known = false;
            for (std::string_view h : kTableHints) known = known || equalsIgnoreCase(h, hint);
            if (!known) return;
            skipParenthesized();
        } else {
            return;
        }
    }
}

// True when an alias followed.
bool Parser::parseTableAlias(TableRef& ref) {
    skipTableHints();
    const Token& token = peek();
    bool found = false;
    if (isKeyword(token, "AS")) {
        next();
        if (peek().kind != TokenKind::Word && peek().kind != TokenKind::Bracketed) syntaxErrorHere();
        found = true;
    } else if (token.kind == TokenKind::Bracketed || (token.kind == TokenKind::Word && !isReserved(token))) {
        found = true;
    }
    if (found) {
        const Token& alias = next();
        ref.alias = nameOf(alias);
        ref.aliasSql = identifierSql(alias);
    }
    skipTableHints();
    return found;
}

// Renders a table reference with its alias, resolving the registry's views.
std::string renderTableSource(const std::string& sql, const TableRef& ref, const std::string& aliasSql) {
    if (!sql.empty() && sql[0] == '\x01') {
        const bool parameters = sql == "\x01parameters";
        return filteredRegistry(parameters ? "information_schema_parameters" : "sys_procedures",
                                parameters ? "specific_catalog" : "catalog", ref.database, aliasSql);
    }
    return aliasSql.empty() ? sql : sql + " AS " + aliasSql;
}

}  // namespace db::tsql::detail
