#include "../error.h"
#include "parser.h"

#include <QString>

namespace db::tsql::detail {
namespace {

enum class ResultType : std::uint8_t { Number, Text, Date, FirstArgument };

struct FunctionRule {
    std::string_view name;  // as T-SQL spells it, lower case
    std::string_view sqliteName;
    ResultType result;
};

// The functions that keep their argument lists; the ones with keyword
// arguments (convert, cast, datepart...) are read apart.
constexpr FunctionRule kFunctions[] = {
    {"isnull", "coalesce", ResultType::FirstArgument},
    {"coalesce", "coalesce", ResultType::FirstArgument},
    {"nullif", "nullif", ResultType::FirstArgument},
    {"count", "count", ResultType::Number},
    {"sum", "sum", ResultType::Number},
    {"avg", "avg", ResultType::Number},
    {"min", "min", ResultType::FirstArgument},
    {"max", "max", ResultType::FirstArgument},
    {"getdate", "tsql_getdate", ResultType::Date},
    {"host_name", "tsql_host_name", ResultType::Text},
    {"scope_identity", "last_insert_rowid", ResultType::Number},
    {"len", "tsql_len", ResultType::Number},
    {"left", "tsql_left", ResultType::Text},
    {"right", "tsql_right", ResultType::Text},
    {"substring", "tsql_substring", ResultType::Text},
    {"charindex", "tsql_charindex", ResultType::Number},
    {"replace", "tsql_replace", ResultType::Text},
    {"space", "tsql_space", ResultType::Text},
    {"replicate", "tsql_replicate", ResultType::Text},
    {"round", "tsql_round", ResultType::Number},
    {"upper", "tsql_upper", ResultType::Text},
    {"lower", "tsql_lower", ResultType::Text},
    {"ltrim", "tsql_ltrim", ResultType::Text},
    {"rtrim", "tsql_rtrim", ResultType::Text},
    {"isnumeric", "tsql_isnumeric", ResultType::Number},
    {"isdate", "tsql_isdate", ResultType::Number},
    {"str", "tsql_str", ResultType::Text},
    {"abs", "tsql_abs", ResultType::Number},
    {"ceiling", "tsql_ceiling", ResultType::Number},
    {"floor", "tsql_floor", ResultType::Number},
    {"newid", "tsql_newid", ResultType::Text},
    {"serverproperty", "tsql_serverproperty", ResultType::Text},
    {"databasepropertyex", "tsql_databasepropertyex", ResultType::Text},
    {"char", "char", ResultType::Text},
};

constexpr std::string_view kDateParts[] = {
    "yy",        "yyyy", "year", "qq",     "q",  "quarter", "mm",     "m",  "month",      "dy",      "y",
    "dayofyear", "dd",   "d",    "day",    "wk", "ww",      "week",   "dw", "w",          "weekday", "hh",
    "hour",      "mi",   "n",    "minute", "ss", "s",       "second", "ms", "millisecond"};

ValueType typeOfConversion(std::string_view type) {
    const std::string_view base = type.substr(0, type.find('('));
    if (base == "datetime" || base == "smalldatetime" || base == "date" || base == "datetime2")
        return ValueType::Date;
    if (base == "varchar" || base == "char" || base == "nvarchar" || base == "nchar" || base == "text" ||
        base == "ntext")
        return ValueType::Text;
    return ValueType::Number;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return lower;
}

bool isAggregate(std::string_view lowerName) {
    return lowerName == "count" || lowerName == "sum" || lowerName == "avg" || lowerName == "min" ||
           lowerName == "max";
}

const FunctionRule* findRule(std::string_view lowerName) {
    for (const FunctionRule& rule : kFunctions)
        if (rule.name == lowerName) return &rule;
    return nullptr;
}

}  // namespace

Expr Parser::parseFunctionCall(const Scope& scope) {
    DepthGuard guard(*this);
    const Token& nameToken = next();
    const std::string name = lowerAscii(text(nameToken));
    expectOp("(");
    Expr expr;
    if (name == "convert") {
        const std::string type = parseTypeName();
        expectOp(",");
        expr.sql = "tsql_convert('" + type + "', " + parseExpr(scope).sql;
        if (acceptOp(",")) expr.sql += ", " + parseExpr(scope).sql;
        expr.type = typeOfConversion(type);
    } else if (name == "cast") {
        expr.sql = parseExpr(scope).sql;
        expectKeyword("AS");
        const std::string type = parseTypeName();
        expr.sql = "tsql_convert('" + type + "', " + expr.sql;
        expr.type = typeOfConversion(type);
    } else if (name == "datepart" || name == "datename" || name == "dateadd" || name == "datediff") {
        expr.sql = "tsql_" + name + "('" + parseDatePartUnit() + "'";
        const int arguments = name == "datepart" || name == "datename" ? 1 : 2;
        for (int i = 0; i < arguments; ++i) {
            expectOp(",");
            expr.sql += ", " + parseExpr(scope).sql;
        }
        expr.type = name == "dateadd"    ? ValueType::Date
                    : name == "datename" ? ValueType::Text
                                         : ValueType::Number;
    } else if (name == "year" || name == "month" || name == "day") {
        expr.sql = std::string("tsql_datepart('") +
                   (name == "year"    ? "yy"
                    : name == "month" ? "mm"
                                      : "dd") +
                   "', " + parseExpr(scope).sql;
        expr.type = ValueType::Number;
    } else if (name == "db_name" && isOp(peek(), ")")) {
        next();
        expr.sql = "'" + currentDatabase_ + "'";
        expr.type = ValueType::Text;
        return expr;
    } else {
        const FunctionRule* rule = findRule(name);
        if (rule == nullptr)
            throw Error(QStringLiteral("'%1' is not a recognized built-in function name.")
                            .arg(QString::fromUtf8(text(nameToken))));
        expr.sql = std::string(rule->sqliteName) + "(";
        const bool aggregate = isAggregate(name);
        if (aggregate) noteAggregate(true);
        const std::vector<Expr> arguments = parseArguments(scope, expr.sql);
        if (aggregate) noteAggregate(false);
        switch (rule->result) {
            case ResultType::Number:
                expr.type = ValueType::Number;
                break;
            case ResultType::Text:
                expr.type = ValueType::Text;
                break;
            case ResultType::Date:
                expr.type = ValueType::Date;
                break;
            case ResultType::FirstArgument:
                for (const Expr& argument : arguments) {
                    if (argument.type == ValueType::Unknown && argument.column.empty()) continue;
                    expr.type = argument.column.empty() ? argument.type : ValueType::Unknown;
                    if (!argument.column.empty() && isDate(argument, scope)) expr.type = ValueType::Date;
                    break;
                }
                break;
        }
        expectOp(")");
        expr.sql += ')';
        return expr;
    }
    expectOp(")");
    expr.sql += ')';
    return expr;
}

// Appends the arguments to sql (after its opening parenthesis).
std::vector<Expr> Parser::parseArguments(const Scope& scope, std::string& sql) {
    std::vector<Expr> arguments;
    if (isOp(peek(), ")")) return arguments;
    if (isOp(peek(), "*") && isOp(peek(1), ")")) {
        next();
        sql += '*';
        return arguments;
    }
    if (acceptKeyword("DISTINCT")) sql += "DISTINCT ";
    do {
        if (!arguments.empty()) sql += ", ";
        arguments.push_back(parseExpr(scope));
        sql += arguments.back().sql;
    } while (acceptOp(","));
    return arguments;
}

// varchar(10), decimal(18,2), nvarchar(max), datetime: lower case, no blanks.
std::string Parser::parseTypeName() {
    const Token& base = next();
    if (base.kind != TokenKind::Word && base.kind != TokenKind::Bracketed) syntaxError(base);
    std::string type = lowerAscii(nameOf(base));
    for (char c : type)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) syntaxError(base);
    if (!acceptOp("(")) return type;
    type += '(';
    for (int i = 0;; ++i) {
        const Token& size = next();
        if (size.kind == TokenKind::Number &&
            text(size).find_first_not_of("0123456789") == std::string_view::npos) {
            type += text(size);
        } else if (isKeyword(size, "MAX")) {
            type += "max";
        } else {
            syntaxError(size);
        }
        if (i == 1 || !acceptOp(",")) break;
        type += ',';
    }
    expectOp(")");
    return type + ')';
}

std::string Parser::parseDatePartUnit() {
    const Token& unit = next();
    const std::string lower = lowerAscii(text(unit));
    if (unit.kind == TokenKind::Word)
        for (std::string_view part : kDateParts)
            if (part == lower) return lower;
    throw Error(
        QStringLiteral(
            "Invalid parameter 1 specified for date function: '%1' is not a recognized datepart option.")
            .arg(QString::fromUtf8(text(unit))));
}

}  // namespace db::tsql::detail
