/*
 * Parses T-SQL one statement at a time from a token list, choosing a branch by the leading word
 * and throwing for what the embedded database cannot run. The caller alternates atEnd, which eats
 * separators, with parseStatement, which insists that its branch stopped at a statement's end. The
 * statements share currentDatabase_: USE sets it, and a later procedure call that names no
 * database reads it. SET is checked but carries nothing over into its Statement.
 */
#include "../error.h"
#include "parser.h"

#include <cstdlib>

namespace db::tsql::detail {
namespace {

// SET options that change nothing the embedded database does.
constexpr std::string_view kHarmlessOptions[] = {"NOCOUNT",
                                                 "ANSI_WARNINGS",
                                                 "ANSI_NULLS",
                                                 "ANSI_PADDING",
                                                 "ANSI_NULL_DFLT_ON",
                                                 "QUOTED_IDENTIFIER",
                                                 "ARITHABORT",
                                                 "ARITHIGNORE",
                                                 "XACT_ABORT",
                                                 "CONCAT_NULL_YIELDS_NULL",
                                                 "NUMERIC_ROUNDABORT",
                                                 "LANGUAGE",
                                                 "TRANSACTION",
                                                 "DEADLOCK_PRIORITY",
                                                 "LOCK_TIMEOUT",
                                                 "TEXTSIZE",
                                                 "ANSI_DEFAULTS",
                                                 "CURSOR_CLOSE_ON_COMMIT",
                                                 "IMPLICIT_TRANSACTIONS",
                                                 "STATISTICS"};

bool isHarmlessOption(std::string_view option) {
    for (std::string_view known : kHarmlessOptions)
        if (equalsIgnoreCase(known, option)) return true;
    return false;
}

// The word is put in upper case whatever its spelling in the batch, so "grant" gives "The GRANT
// statement ...".
[[noreturn]] void refuseUnsupported(std::string_view word) {
    throw Error(QStringLiteral("The %1 statement is not supported by the embedded database.")
                    .arg(QString::fromUtf8(word.data(), qsizetype(word.size())).toUpper()));
}

}  // namespace

// This moves the parser as well as testing it: semicolons are consumed first, so empty statements
// such as ";;" never reach parseStatement.
bool Parser::atEnd() {
    while (acceptOp(";")) {
    }
    return peek().kind == TokenKind::End;
}

Statement Parser::parseStatement(bool firstInBatch) {
    // The leading token is only peeked at, because the branches consume their own keyword, as
    // parseUse does with expectKeyword. Consuming it here would make them fail.
    const Token& token = peek();
    Statement statement;
    if (token.kind == TokenKind::Word) {
        const std::string_view word = text(token);
        if (equalsIgnoreCase(word, "SELECT")) {
            statement = sqlStatement(parseQuery(nullptr));
        } else if (equalsIgnoreCase(word, "INSERT")) {
            statement = parseInsert();
        } else if (equalsIgnoreCase(word, "UPDATE")) {
            statement = parseUpdate();
        } else if (equalsIgnoreCase(word, "DELETE")) {
            statement = parseDelete();
        } else if (equalsIgnoreCase(word, "USE")) {
            statement = parseUse();
        } else if (equalsIgnoreCase(word, "SET")) {
            statement = parseSet();
        } else if (equalsIgnoreCase(word, "EXEC") || equalsIgnoreCase(word, "EXECUTE")) {
            statement = parseCall();
        } else if (equalsIgnoreCase(word, "CREATE")) {
            statement = parseCreate();
        } else if (equalsIgnoreCase(word, "DROP")) {
            statement = parseDrop();
        } else if (equalsIgnoreCase(word, "TRUNCATE")) {
            statement = parseTruncate();
        } else if (equalsIgnoreCase(word, "BEGIN") || equalsIgnoreCase(word, "COMMIT") ||
                   equalsIgnoreCase(word, "ROLLBACK") || equalsIgnoreCase(word, "SAVE")) {
            refuse(
                "Transactions cannot be opened or closed inside a batch here: use the connection's "
                "BeginTrans, "
                "CommitTrans and RollbackTrans.");
        } else if (equalsIgnoreCase(word, "WITH")) {
            refuse("Common table expressions (WITH ...) are not supported by the embedded database.");
        } else if (startsStatement(token)) {
            // This test has to come before the firstInBatch one. Otherwise an unsupported
            // statement that opens a batch would be read as a call to a procedure of that name.
            refuseUnsupported(word);
        } else if (firstInBatch) {
            statement = parseCall();  // the server reads a batch's leading name as EXEC name
        } else {
            syntaxError(token);
        }
    } else if (token.kind == TokenKind::Bracketed && firstInBatch) {
        // A name in brackets cannot be a keyword, so at the start of a batch it can only be a
        // procedure name.
        statement = parseCall();
    } else {
        syntaxError(token);
    }
    // Tokens that a branch left unread are refused here, so the tail of a statement is not
    // silently dropped.
    if (!atStatementEnd()) syntaxErrorHere();
    return statement;
}

Statement Parser::parseUse() {
    expectKeyword("USE");
    const Token& name = peek();
    if (name.kind != TokenKind::Word && name.kind != TokenKind::Bracketed) syntaxError(name);
    next();
    Statement statement;
    statement.kind = Statement::Kind::Use;
    // The change outlives this statement: parseCall falls back on this field for the rest of the
    // parser's life. It is set before the next line copies it into the result.
    currentDatabase_ = databaseOf(&name);
    statement.database = QString::fromStdString(currentDatabase_);
    return statement;
}

Statement Parser::parseSet() {
    expectKeyword("SET");
    const Token& option = next();
    if (option.kind == TokenKind::Variable)
        throw Error(
            QStringLiteral("Must declare the scalar variable \"%1\".").arg(QString::fromUtf8(text(option))));
    if (option.kind != TokenKind::Word) syntaxError(option);
    const std::string_view name = text(option);
    // The value is peeked at, not consumed, so that the loop at the end can read it together with
    // whatever follows.
    const Token& value = peek();
    if (equalsIgnoreCase(name, "DATEFORMAT")) {
        // Both the bare word and the quoted 'mdy' are accepted. An N'mdy' literal has another
        // token kind and is refused.
        if (!isKeyword(value, "mdy") &&
            !(value.kind == TokenKind::String && equalsIgnoreCase(stringValue(value), "mdy")))
            refuse("Only SET DATEFORMAT mdy is supported by the embedded database.");
    } else if (equalsIgnoreCase(name, "DATEFIRST")) {
        // The comparison is on the token's text, not its numeric value, so only the exact spelling
        // "7" passes.
        if (text(value) != "7") refuse("Only SET DATEFIRST 7 is supported by the embedded database.");
    } else if (equalsIgnoreCase(name, "ROWCOUNT")) {
        // Zero means no row limit in T-SQL, so it asks for nothing and can be accepted; another
        // value would change how many rows come back.
        if (text(value) != "0") refuse("SET ROWCOUNT is not supported by the embedded database: write TOP.");
    } else if (!isHarmlessOption(name)) {
        throw Error(
            QStringLiteral("'%1' is not a recognized SET option.").arg(QString::fromUtf8(text(option))));
    }
    // The option's value and any further options of the same SET.
    while (!atStatementEnd()) {
        const Token& token = next();
        if (token.kind != TokenKind::Word && token.kind != TokenKind::Number &&
            token.kind != TokenKind::String && !isOp(token, ","))
            syntaxError(token);
    }
    // The option has been checked and its tokens consumed, so a default Statement is enough to
    // report.
    return Statement{};
}

// [EXEC] [db.[schema].]procedure [@name =] value, ...
Statement Parser::parseCall() {
    // The keyword is optional because parseStatement also comes here for a batch that opens with a
    // bare procedure name.
    if (!acceptKeyword("EXEC")) acceptKeyword("EXECUTE");
    if (isOp(peek(), "(")) refuse("EXEC of a string is not supported by the embedded database.");
    // This is the "EXEC @result = name" form; a variable cannot begin a procedure name.
    if (peek().kind == TokenKind::Variable)
        refuse("EXEC with a return value is not supported by the embedded database.");
    const std::vector<const Token*> parts = parseObjectNameParts();
    if (parts.back()->kind == TokenKind::TempName) syntaxError(*parts.back());
    Statement statement;
    statement.kind = Statement::Kind::Call;
    // Only a three-part name carries its own database: STATION.dbo.spX takes it from STATION,
    // while dbo.spX and spX use the one set by the last USE or given at the start.
    statement.database = QString::fromStdString(parts.size() == 3 ? databaseOf(parts[0]) : currentDatabase_);
    statement.procedure = QString::fromStdString(nameOf(*parts.back()));
    if (atStatementEnd()) return statement;
    // Something is left to read, so at least one argument is required, and one more after each
    // comma. A trailing comma therefore ends in a syntax error from parseProcedureValue.
    do {
        ProcArg argument;
        // Two tokens of lookahead tell "@name = value" from a variable passed as a value. The
        // latter falls through to parseProcedureValue, which reports it as undeclared.
        if (peek().kind == TokenKind::Variable && isOp(peek(1), "=")) {
            argument.name = QString::fromUtf8(text(next()));
            next();
        }
        argument.value = parseProcedureValue();
        // OUTPUT follows the value, so it can be seen only now. In "@p = @x OUTPUT" the variable
        // @x is refused first.
        if (isKeyword(peek(), "OUTPUT") || isKeyword(peek(), "OUT"))
            refuse("OUTPUT parameters are not supported by the embedded database.");
        statement.args.push_back(std::move(argument));
    } while (acceptOp(","));
    return statement;
}

// Takes one literal, with an optional sign before a number. Expressions are not evaluated:
// whatever follows the literal is left for the caller to accept or refuse.
Value Parser::parseProcedureValue() {
    const Token& token = next();
    switch (token.kind) {
        case TokenKind::String:
        case TokenKind::NString:
            return Value(QString::fromStdString(stringValue(token)));
        case TokenKind::Word:
            if (isKeyword(token, "NULL")) return Value::null();
            return Value(QString::fromUtf8(text(token)));  // EXEC reads a bare word as text
        case TokenKind::Variable:
            throw Error(QStringLiteral("Must declare the scalar variable \"%1\".")
                            .arg(QString::fromUtf8(text(token))));
        case TokenKind::Operator:
        case TokenKind::Number: {
            bool negative = false;
            const Token* number = &token;
            // The tokenizer never puts a sign into a number, so -5 arrives as "-" and "5". Any
            // other operator stays in number and fails the kind check below.
            if (isOp(token, "-") || isOp(token, "+")) {
                negative = isOp(token, "-");
                number = &next();
            }
            const std::string digits(text(*number));
            // Hexadecimal has to be stopped here, since strtoll in base 10 would read 0x1F as 0.
            if (number->kind != TokenKind::Number ||
                (digits.size() > 1 && (digits[1] == 'x' || digits[1] == 'X')))
                syntaxError(*number);
            // Eighteen digits reach at most 999999999999999999, which fits a qint64 with either
            // sign; nineteen might not. Longer numbers, and those with a point or exponent, become
            // doubles, which may round: 1234567890123456789 is no longer exact.
            if (digits.find_first_of(".eE") == std::string::npos && digits.size() <= 18) {
                const qint64 value = std::strtoll(digits.c_str(), nullptr, 10);
                return Value(negative ? -value : value);
            }
            const double value = std::strtod(digits.c_str(), nullptr);
            return Value(negative ? -value : value);
        }
        // End lands here too, so a missing value is a syntax error.
        default:
            syntaxError(token);
    }
}

}  // namespace db::tsql::detail
