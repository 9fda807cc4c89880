// The installing procedure run as the server runs it, on the model of
// install_procedure_model.h. Only the T-SQL such a procedure is written in is
// read: DECLARE, SET, IF / ELSE, BEGIN ... END, TRY / CATCH, transactions,
// PRINT, RETURN, THROW, RAISERROR and EXEC of sp_executesql and of the two
// extended-property procedures; expressions of literals, variables, +, CASE,
// comparisons, IN, IS NULL, EXISTS and scalar subqueries over sys.sql_modules
// and sys.extended_properties, and the functions OBJECT_ID, QUOTENAME,
// HASHBYTES, CONVERT, STUFF, DB_NAME, ERROR_NUMBER and ERROR_MESSAGE.
// Anything else fails the test that plays it, so that a script written past
// what the model knows is noticed, never run on a guess.
#include "install_procedure_model.h"

#include "platform/db/tsql/token.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace install_model {

// size() counts UTF-16 units, hence twice as many bytes: "AB" is hashed as four bytes, with no
// terminator. The bytes are taken in the machine's own order, which matches the server's on a
// little-endian machine.
QByteArray hashOf(const QString& text) {
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return QCryptographicHash::hash(utf16, QCryptographicHash::Sha256);
}

// Skips leading white space and swaps only the first word, so "  ALTER PROC x" is kept as "
// CREATE PROC x". A text that starts with anything else comes back unchanged. Spacing has to
// survive, as a hash of the text would change with it.
QString keptText(const QString& statement) {
    qsizetype i = 0;
    while (i < statement.size() && statement[i].isSpace()) ++i;
    // 5 is the length of ALTER, both for the comparison and for the cut below.
    if (statement.mid(i, 5).compare(QLatin1String("ALTER"), Qt::CaseInsensitive) != 0) return statement;
    return statement.left(i) + QStringLiteral("CREATE") + statement.mid(i + 5);
}

namespace {

using db::tsql::TokenKind;

// ---- values ---------------------------------------------------------------

using Value = std::variant<std::monostate, qint64, QString, QByteArray>;
// The empty alternative is SQL's NULL. It is also what a default-made Value holds, so a variable
// declared without a value is NULL with no further step.
bool isNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

// NULL and binary values both come out as an empty text. Callers for whom NULL must stay NULL,
// such as the joining of texts, test isNull first.
QString asText(const Value& v) {
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* n = std::get_if<qint64>(&v)) return QString::number(*n);
    return {};
}

// Three-valued: nullopt is UNKNOWN.
using Truth = std::optional<bool>;

// NULL on either side gives unknown, whatever the operator. Two numbers compare as numbers, two
// binaries byte by byte, and a binary against another kind counts as different. Everything else
// compares as text, so the number 5 equals '5'.
Truth compare(const Value& a, const Value& b, const QString& op) {
    if (isNull(a) || isNull(b)) return std::nullopt;
    int order = 0;
    if (std::holds_alternative<qint64>(a) && std::holds_alternative<qint64>(b))
        order = std::get<qint64>(a) < std::get<qint64>(b) ? -1 : std::get<qint64>(a) > std::get<qint64>(b);
    else if (std::holds_alternative<QByteArray>(a) || std::holds_alternative<QByteArray>(b))
        order = std::get_if<QByteArray>(&a) && std::get_if<QByteArray>(&b)
                    ? std::get<QByteArray>(a).compare(std::get<QByteArray>(b))
                    : 1;
    else
        order = asText(a).compare(asText(b), Qt::CaseInsensitive);  // the databases' collation ignores case
    if (op == QLatin1String("=")) return order == 0;
    if (op == QLatin1String("<>") || op == QLatin1String("!=")) return order != 0;
    if (op == QLatin1String(">")) return order > 0;
    if (op == QLatin1String("<")) return order < 0;
    throw std::runtime_error("comparison the model does not know: " + op.toStdString());
}

// ---- errors the server raises ----------------------------------------------

struct ServerError {
    // The kind decides how far an error reaches. Outside TRY, Thrown ends the call, Runtime does
    // so only under XACT_ABORT, and Compile and Raised end just their own statement. Inside TRY
    // the kind makes no difference.
    enum Kind { Compile, Runtime, Thrown, Raised } kind;
    int number;
    QString message;
};

// ---- the procedure's text, read into statements ------------------------------

struct Tok {
    TokenKind kind;
    QString text;
};

struct Expr;
using ExprPtr = std::shared_ptr<Expr>;
// One node type serves values and conditions alike; the kind tells which fields mean something.
// Run::value() works out the first sort and Run::truth() the second.
struct Expr {
    enum Kind {
        Literal,
        Variable,
        Column,
        Call,
        Concat,
        Case,
        Compare,
        In,
        IsNull,
        And,
        Or,
        Not,
        Exists,
        Subquery
    } kind;
    Value literal;
    QString name;  // variable, column, function, operator, or the subquery's table
    QString alias;
    std::vector<ExprPtr> args;  // operands; CASE: when, then, ..., else; subquery: select, where
    // Set for IS NOT NULL and NOT IN; a NOT standing before a condition gets a node of its own.
    bool negated = false;
};

// Declared ahead because a statement holds blocks of statements by value; std::vector allows an
// element type that is still incomplete at that point.
struct Stmt;
using Block = std::vector<Stmt>;
struct Stmt {
    enum Kind {
        Option,
        Declare,
        Assign,
        If,
        Compound,
        TryCatch,
        Begin,
        Commit,
        Rollback,
        Print,
        Return,
        Exec,
        Throw,
        Raiserror
    } kind;
    QString name;  // option, variable, or procedure called
    bool on = false;
    std::vector<ExprPtr> args;
    QStringList argNames;  // EXEC's @name = ... (empty for a positional one)
    Block body, other;     // IF: then / else; TRY / CATCH; BEGIN ... END
};

// A recursive-descent reader: each method takes its own tokens from pos_ onward and leaves pos_ on
// the first one it did not use. Conditions go from OR through AND to single tests, then to values
// joined by + and to single terms. What it cannot read throws std::runtime_error, not ServerError,
// so the script's own TRY cannot swallow it. The parameters are filled in by procedure(), so that
// has to be called first.
class Reader {
public:
    explicit Reader(const QString& text) {
        // Token positions count bytes of the UTF-8 form, so the pieces are cut from it and only
        // then turned back into QString. Cutting the original text at those positions would slip
        // after the first character outside ASCII.
        const std::string utf8 = text.toStdString();
        for (const auto& t : db::tsql::tokenize(utf8))
            toks_.push_back({t.kind, QString::fromStdString(utf8.substr(t.begin, t.end - t.begin))});
    }

    // The procedure's parameters, in order, and its body.
    QStringList parameters;
    Block procedure() {
        expectWord("CREATE");
        if (!isWord("PROC"))
            expectWord("PROCEDURE");
        else
            ++pos_;
        ++pos_;  // its name
        // Only the variables are picked from the heading; types and commas are passed over. "@a
        // nvarchar(max), @b sysname AS" gives @a and @b, the order in which callProcedure() hands
        // out its arguments.
        while (!isWord("AS")) {
            if (at().kind == TokenKind::Variable) parameters << at().text;
            ++pos_;
        }
        ++pos_;
        Block body;
        while (at().kind != TokenKind::End) body.push_back(statement());
        return body;
    }

private:
    // Looking past the end gives the last token again, so callers may look ahead without testing
    // the length first.
    const Tok& at(int ahead = 0) const { return toks_[std::min<size_t>(pos_ + ahead, toks_.size() - 1)]; }
    bool isWord(const char* w, int ahead = 0) const {
        return at(ahead).kind == TokenKind::Word &&
               at(ahead).text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char* o, int ahead = 0) const {
        return at(ahead).kind == TokenKind::Operator && at(ahead).text == QLatin1String(o);
    }
    [[noreturn]] void unknown(const char* what) const {
        throw std::runtime_error(std::string("the model does not read ") + what + " at '" +
                                 at().text.toStdString() + "'");
    }
    void expectWord(const char* w) {
        if (!isWord(w)) unknown(w);
        ++pos_;
    }
    void expectOp(const char* o) {
        if (!isOp(o)) unknown(o);
        ++pos_;
    }
    // Semicolons are optional and may be repeated.
    void endOfStatement() {
        while (isOp(";")) ++pos_;
    }
    bool isTransactionWord(int ahead) const { return isWord("TRAN", ahead) || isWord("TRANSACTION", ahead); }

    // Reads up to END, or up to END TRY or END CATCH when a closing word is given. Inner blocks
    // are used up whole by statement(), so the END met here belongs to this block. For a TRY block
    // a bare END is no match and is refused as a statement.
    Block blockUntil(const char* closing) {
        Block block;
        while (!(isWord("END") && (closing == nullptr || isWord(closing, 1)))) {
            if (at().kind == TokenKind::End) unknown("END");
            block.push_back(statement());
        }
        ++pos_;
        if (closing) ++pos_;
        endOfStatement();
        return block;
    }

    Stmt statement() {
        Stmt s{};
        // A word after SET means an option, as in SET NOCOUNT ON; a variable there means an
        // assignment, read by the next branch.
        if (isWord("SET") && at(1).kind == TokenKind::Word) {
            s.kind = Stmt::Option;
            s.name = at(1).text.toUpper();
            s.on = isWord("ON", 2);
            pos_ += 3;
        } else if (isWord("SET")) {
            s.kind = Stmt::Assign;
            s.name = at(1).text;
            pos_ += 2;
            expectOp("=");
            s.args.push_back(expression());
        } else if (isWord("DECLARE")) {
            // Takes one variable for each DECLARE. A comma after the type is left over and refused
            // as the start of the next statement.
            s.kind = Stmt::Declare;
            s.name = at(1).text;
            pos_ += 2;
            typeName();
            if (isOp("=")) {
                ++pos_;
                s.args.push_back(expression());
            }
        } else if (isWord("IF")) {
            s.kind = Stmt::If;
            ++pos_;
            s.args.push_back(condition());
            // The inner statement takes its own semicolon with it, so an ELSE after "...;" is
            // still found. With nested IFs the ELSE goes to the nearest one.
            s.body.push_back(statement());
            if (isWord("ELSE")) {
                ++pos_;
                s.other.push_back(statement());
            }
            return s;
        } else if (isWord("BEGIN") && isWord("TRY", 1)) {
            // BEGIN TRY and BEGIN TRAN have to be tried before the plain BEGIN, which would
            // otherwise take them for a block.
            s.kind = Stmt::TryCatch;
            pos_ += 2;
            s.body = blockUntil("TRY");
            expectWord("BEGIN");
            expectWord("CATCH");
            s.other = blockUntil("CATCH");
            return s;
        } else if (isWord("BEGIN") && isTransactionWord(1)) {
            s.kind = Stmt::Begin;
            pos_ += 2;
        } else if (isWord("BEGIN")) {
            s.kind = Stmt::Compound;
            ++pos_;
            s.body = blockUntil(nullptr);
            return s;
        } else if (isWord("COMMIT") || isWord("ROLLBACK")) {
            s.kind = isWord("COMMIT") ? Stmt::Commit : Stmt::Rollback;
            ++pos_;
            if (isTransactionWord(0)) ++pos_;
        } else if (isWord("PRINT")) {
            s.kind = Stmt::Print;
            ++pos_;
            s.args.push_back(expression());
        } else if (isWord("RETURN")) {
            s.kind = Stmt::Return;
            ++pos_;
        } else if (isWord("THROW")) {
            s.kind = Stmt::Throw;
            ++pos_;
            // All three arguments are required, so a bare THROW that passes the caught error on is
            // not read.
            s.args = list(3);
        } else if (isWord("RAISERROR")) {
            s.kind = Stmt::Raiserror;
            ++pos_;
            expectOp("(");
            s.args = list(3);
            expectOp(")");
        } else if (isWord("EXEC") || isWord("EXECUTE")) {
            s.kind = Stmt::Exec;
            ++pos_;
            s.name = dottedName();
            // The arguments run until a semicolon, ELSE, END or the end of the text. An EXEC
            // followed by any other statement therefore needs its semicolon, or that statement
            // would be read as arguments. One entry goes into argNames for each argument, so the
            // two lists stay in step.
            while (!isOp(";") && !isWord("ELSE") && !isWord("END") && at().kind != TokenKind::End) {
                if (at().kind == TokenKind::Variable && isOp("=", 1)) {
                    s.argNames << at().text;
                    pos_ += 2;
                } else {
                    s.argNames << QString();
                }
                s.args.push_back(expression());
                if (isOp(",")) ++pos_;
            }
        } else {
            unknown("a statement");
        }
        endOfStatement();
        return s;
    }

    std::vector<ExprPtr> list(int count) {
        std::vector<ExprPtr> items;
        for (int i = 0; i < count; ++i) {
            if (i > 0) expectOp(",");
            items.push_back(expression());
        }
        return items;
    }

    // nvarchar(max), varbinary(32), sysname, int
    QString typeName() {
        // The type comes back as a single lower-case text such as "nvarchar(max)". DECLARE drops
        // it, while CONVERT keeps it and takes it apart again when run. Just one item is read
        // between the brackets.
        QString type = at().text.toLower();
        ++pos_;
        if (isOp("(")) {
            type += QLatin1Char('(') + at(1).text.toLower() + QLatin1Char(')');
            pos_ += 3;
        }
        return type;
    }

    // INVENTORY.sys.sp_executesql, sys.sp_executesql, sp_executesql; INVENTORY..x
    QString dottedName() {
        QString name = at().text;
        ++pos_;
        // The double dot is kept as written, so INVENTORY..x later splits at its dots into three
        // parts with an empty middle one, and still counts as naming its database.
        while (isOp(".") || isOp("..")) {
            name += at().text;
            ++pos_;
            if (at().kind == TokenKind::Word || at().kind == TokenKind::Bracketed) {
                name += at().text;
                ++pos_;
            }
        }
        return name;
    }

    ExprPtr node(Expr::Kind kind, std::vector<ExprPtr> args = {}, const QString& name = {}) {
        auto e = std::make_shared<Expr>();
        e->kind = kind;
        e->args = std::move(args);
        e->name = name;
        return e;
    }

    // OR binds loosest: "a OR b AND c" becomes Or(a, And(b, c)). Operators of the same rank group
    // from the left.
    ExprPtr condition() {
        ExprPtr left = conjunction();
        while (isWord("OR")) {
            ++pos_;
            left = node(Expr::Or, {left, conjunction()});
        }
        return left;
    }
    ExprPtr conjunction() {
        ExprPtr left = predicate();
        while (isWord("AND")) {
            ++pos_;
            left = node(Expr::And, {left, predicate()});
        }
        return left;
    }
    ExprPtr predicate() {
        if (isWord("NOT")) {
            ++pos_;
            return node(Expr::Not, {predicate()});
        }
        if (isWord("EXISTS")) {
            ++pos_;
            expectOp("(");
            ExprPtr query = subquery();
            expectOp(")");
            return node(Expr::Exists, {query});
        }
        // The other conditions start with a value; the token after it decides between a
        // comparison, IS NULL and IN. Brackets are read as belonging to that value, not as
        // grouping conditions.
        ExprPtr left = expression();
        if (isOp("=") || isOp("<>") || isOp("!=") || isOp(">") || isOp("<")) {
            const QString op = at().text;
            ++pos_;
            return node(Expr::Compare, {left, expression()}, op);
        }
        if (isWord("IS")) {
            ++pos_;
            const bool negated = isWord("NOT");
            if (negated) ++pos_;
            expectWord("NULL");
            ExprPtr e = node(Expr::IsNull, {left});
            e->negated = negated;
            return e;
        }
        if (isWord("IN") || (isWord("NOT") && isWord("IN", 1))) {
            const bool negated = isWord("NOT");
            pos_ += negated ? 2 : 1;
            expectOp("(");
            // The tested value goes in as item 0 and the candidates from 1 on, which is how
            // Run::truth() reads them back.
            std::vector<ExprPtr> items{left};
            items.push_back(expression());
            while (isOp(",")) {
                ++pos_;
                items.push_back(expression());
            }
            expectOp(")");
            ExprPtr e = node(Expr::In, items);
            e->negated = negated;
            return e;
        }
        unknown("a condition");
    }

    // The one operator read between values is +, grouped from the left and carried out as the
    // joining of texts.
    ExprPtr expression() {
        ExprPtr left = term();
        while (isOp("+")) {
            ++pos_;
            left = node(Expr::Concat, {left, term()});
        }
        return left;
    }

    ExprPtr term() {
        const Tok t = at();
        if (t.kind == TokenKind::NString || t.kind == TokenKind::String) {
            ++pos_;
            auto e = node(Expr::Literal);
            // Drops the opening N' or ', then the closing quote, and halves doubled quotes:
            // N'it''s' becomes it's.
            e->literal = t.text.mid(t.kind == TokenKind::NString ? 2 : 1)
                             .chopped(1)
                             .replace(QLatin1String("''"), QLatin1String("'"));
            return e;
        }
        if (t.kind == TokenKind::Number) {
            ++pos_;
            auto e = node(Expr::Literal);
            e->literal = t.text.toLongLong();
            return e;
        }
        if (t.kind == TokenKind::Variable || t.kind == TokenKind::SystemVariable) {
            ++pos_;
            // @@TRANCOUNT is brought to upper case so that value() knows it however it was
            // written. Other variables keep their spelling and are looked up by it.
            return node(Expr::Variable, {},
                        t.text.toUpper() == QLatin1String("@@TRANCOUNT") ? t.text.toUpper() : t.text);
        }
        if (isWord("NULL")) {
            ++pos_;
            // A literal with nothing put into it holds the empty alternative, which is NULL.
            return node(Expr::Literal);
        }
        // Reads only the form with a condition after each WHEN, and requires ELSE. The parts lie
        // flat, so two WHENs give five: when, then, when, then, else.
        if (isWord("CASE")) {
            ++pos_;
            std::vector<ExprPtr> parts;
            while (isWord("WHEN")) {
                ++pos_;
                parts.push_back(condition());
                expectWord("THEN");
                parts.push_back(expression());
            }
            expectWord("ELSE");
            parts.push_back(expression());
            expectWord("END");
            return node(Expr::Case, parts);
        }
        if (isOp("(")) {
            ++pos_;
            ExprPtr inner = isWord("SELECT") ? subquery() : expression();
            expectOp(")");
            return inner;
        }
        if (t.kind == TokenKind::Word && isOp("(", 1)) {
            const QString function = t.text.toUpper();
            pos_ += 2;
            std::vector<ExprPtr> args;
            // The first argument of CONVERT is a type, not a value, so it is read apart and stored
            // as text; the value follows as argument 1.
            if (function == QLatin1String("CONVERT")) {
                auto type = node(Expr::Literal);
                type->literal = typeName();
                args.push_back(type);
                expectOp(",");
            }
            while (!isOp(")")) {
                args.push_back(expression());
                if (isOp(",")) ++pos_;
            }
            ++pos_;
            return node(Expr::Call, args, function);
        }
        // Only the last part of a qualified column is kept, in lower case like the keys of the
        // rows that Run::rows() builds. This branch must come after the words with a meaning of
        // their own, NULL, CASE and the function calls.
        if (t.kind == TokenKind::Word) {  // a column: M.definition, class
            ++pos_;
            QString column = t.text;
            if (isOp(".")) {
                column = at(1).text;
                pos_ += 2;
            }
            return node(Expr::Column, {}, column.toLower());
        }
        unknown("an expression");
    }

    // SELECT <expression> FROM <database>.sys.<view> [alias] [WHERE <condition>]
    ExprPtr subquery() {
        // Argument 0 is the selected expression, and argument 1 exists only when there is a WHERE;
        // Run::matching() tells the two cases apart by the number of arguments.
        expectWord("SELECT");
        ExprPtr select = expression();
        expectWord("FROM");
        ExprPtr e = node(Expr::Subquery, {select}, dottedName());
        if (at().kind == TokenKind::Word && !isWord("WHERE")) {
            e->alias = at().text;
            ++pos_;
        }
        if (isWord("WHERE")) {
            ++pos_;
            e->args.push_back(condition());
        }
        return e;
    }

    std::vector<Tok> toks_;
    size_t pos_ = 0;
};

// ---- the run ------------------------------------------------------------------

struct ReturnNow {};

// Carries out one call. The server and the session belong to the caller and keep what the call
// changes; the variables, object ids, caught error and outcome last only as long as this object,
// so callProcedure() makes a new one each time.
class Run {
public:
    Run(Server& server, Session& session, const QString& lackedColumn)
        : server_(server), session_(session), lackedColumn_(lackedColumn) {}

    CallOutcome call(const Block& body, const QMap<QString, Value>& arguments) {
        variables_ = arguments;
        const bool xactAbortBefore = session_.xactAbort;
        // Remembered to spot a transaction left open or closed too many: entering with 0 and
        // returning with 1 adds the mismatch message below.
        const int transactionsBefore = session_.transactions;
        try {
            block(body);
        } catch (const ReturnNow&) {
        } catch (const ServerError& error) {
            outcome_.errors << error.message;
            outcome_.abortsBatch = true;
            // The rollback follows the setting as the procedure left it, so it must come before
            // the caller's own value is put back.
            if (session_.xactAbort) session_.rollback(server_);
        }
        if (!outcome_.abortsBatch && session_.transactions != transactionsBefore)
            outcome_.errors << QStringLiteral(
                "Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT "
                "statements.");
        session_.xactAbort = xactAbortBefore;  // a procedure's SET lasts as long as it runs
        return outcome_;
    }

private:
    // An error ends the statement it met; it ends the whole call when it is
    // THROW's, or with XACT_ABORT on one the server meets while running (not
    // one it meets compiling a text); inside TRY it goes to CATCH.
    void block(const Block& statements) {
        for (const Stmt& s : statements) {
            try {
                statement(s);
            } catch (const ServerError& error) {
                const bool ends = error.kind == ServerError::Thrown ||
                                  (error.kind == ServerError::Runtime && session_.xactAbort);
                // Inside TRY each server error is passed up to the statement that opened it.
                // Outside, an error that does not end the call is noted, and the loop goes on with
                // the next statement, as the server does after RAISERROR.
                if (tryDepth_ > 0 || ends) throw;
                outcome_.errors << error.message;
            }
        }
    }

    void statement(const Stmt& s) {
        switch (s.kind) {
            case Stmt::Option:
                if (s.name == QLatin1String("XACT_ABORT"))
                    session_.xactAbort = s.on;
                else if (s.name != QLatin1String("NOCOUNT"))
                    throw std::runtime_error("option " + s.name.toStdString());
                return;
            case Stmt::Declare:
            case Stmt::Assign:
                // A DECLARE without a value makes the variable NULL, but present, so that reading
                // it later is no error.
                variables_[s.name] = s.args.empty() ? Value{} : value(*s.args[0]);
                return;
            case Stmt::If:
                // An unknown condition counts as not met and takes the ELSE branch: IF @x = 1 with
                // @x NULL runs ELSE.
                if (truth(*s.args[0]).value_or(false))
                    block(s.body);
                else
                    block(s.other);
                return;
            case Stmt::Compound:
                block(s.body);
                return;
            case Stmt::TryCatch: {
                ++tryDepth_;
                try {
                    block(s.body);
                } catch (const ServerError& error) {
                    // Lowered before the CATCH body runs, so an error raised in there follows the
                    // rules outside this TRY and is not sent back to the same CATCH.
                    --tryDepth_;
                    // Kept while CATCH runs, for ERROR_NUMBER() and ERROR_MESSAGE(); once it is
                    // reset they give NULL again.
                    caught_ = error;
                    block(s.other);
                    caught_.reset();
                    return;
                }
                --tryDepth_;
                return;
            }
            case Stmt::Begin:
                session_.begin(server_);
                return;
            case Stmt::Commit:
                if (session_.transactions == 0)
                    throw ServerError{
                        ServerError::Runtime, 3902,
                        QStringLiteral(
                            "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.")};
                // Only the count goes down. The snapshot from the outermost BEGIN stays, so BEGIN,
                // BEGIN, COMMIT, ROLLBACK still brings back the state before the first BEGIN.
                --session_.transactions;
                return;
            case Stmt::Rollback:
                if (session_.transactions == 0)
                    throw ServerError{
                        ServerError::Runtime, 3903,
                        QStringLiteral(
                            "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.")};
                // Ends every open level at once, not just the innermost, as the server does for a
                // plain ROLLBACK.
                session_.rollback(server_);
                return;
            case Stmt::Print:
                outcome_.printed << asText(value(*s.args[0]));
                return;
            case Stmt::Return:
                // Thrown as a type of its own, so it passes the handlers for ServerError in
                // block() and TRY and leaves all nested blocks at once. call() takes it as a
                // normal end.
                throw ReturnNow{};
            case Stmt::Throw:
                throw ServerError{ServerError::Thrown, int(std::get<qint64>(value(*s.args[0]))),
                                  asText(value(*s.args[1]))};
            case Stmt::Raiserror:
                // Severity 11 and up is an error that CATCH can take; below that the text is only
                // printed. So 16 throws and 10 prints.
                if (std::get<qint64>(value(*s.args[1])) >= 11)
                    throw ServerError{ServerError::Raised, 50000, asText(value(*s.args[0]))};
                outcome_.printed << asText(value(*s.args[0]));
                return;
            case Stmt::Exec:
                exec(s);
                return;
        }
    }

    // ---- what EXEC reaches ----

    // The database a name is in: its first part when it has three, else the
    // one the procedure runs in. A temporary procedure lives, and runs, in tempdb.
    static QString databaseOf(const QString& dotted, int parts) {
        const QStringList names = dotted.split(QLatin1Char('.'));
        return names.size() >= parts ? names.first().toUpper() : QStringLiteral("TEMPDB");
    }
    // Databases other than INVENTORY share one store in the session, so a procedure made in the
    // wrong place turns up there and not among the server's.
    Server& procedures(const QString& database) {
        return database == QLatin1String("INVENTORY") ? server_ : session_.elsewhere;
    }

    void exec(const Stmt& s) {
        const QString procedure = s.name.section(QLatin1Char('.'), -1).toLower();
        // The prefix of the called procedure decides where the work lands:
        // INVENTORY.sys.sp_executesql defines in INVENTORY, while sys.sp_executesql defines in
        // tempdb.
        Server& target = procedures(databaseOf(s.name, 3));
        if (procedure == QLatin1String("sp_executesql")) return define(asText(value(*s.args.at(0))), target);
        if (procedure != QLatin1String("sp_addextendedproperty") &&
            procedure != QLatin1String("sp_updateextendedproperty"))
            throw ServerError{ServerError::Runtime, 2812,
                              QStringLiteral("Could not find stored procedure '%1'.").arg(s.name)};
        QMap<QString, Value> named;
        // Names are lowered so their case does not matter. Positional arguments would all fall
        // under the empty name, and the check of @name below would then refuse the call, so these
        // two procedures have to be called with named arguments.
        for (size_t i = 0; i < s.args.size(); ++i) named[s.argNames.at(int(i)).toLower()] = value(*s.args[i]);
        const QString object = asText(named.value(QStringLiteral("@level1name")));
        if (asText(named.value(QStringLiteral("@name"))) != QLatin1String("WardStationScript"))
            throw std::runtime_error("an extended property the model does not keep");
        if (!target.contains(object))
            throw ServerError{ServerError::Runtime, 15135,
                              QStringLiteral("Object is invalid. Extended properties are not permitted on "
                                             "'dbo.%1', or the object does not exist.")
                                  .arg(object)};
        auto& remembered = target[object].remembered;
        const bool adding = procedure == QLatin1String("sp_addextendedproperty");
        // Adding needs the property absent and updating needs it present. A script that picks the
        // wrong one gets the server's error here instead of a silent overwrite.
        if (adding && remembered)
            throw ServerError{ServerError::Runtime, 15233,
                              QStringLiteral("Property cannot be added. Property 'WardStationScript' already "
                                             "exists for 'dbo.%1'.")
                                  .arg(object)};
        if (!adding && !remembered)
            throw ServerError{ServerError::Runtime, 15217,
                              QStringLiteral("Property cannot be updated or deleted. Property "
                                             "'WardStationScript' does not exist for 'dbo.%1'.")
                                  .arg(object)};
        const Value hash = named.value(QStringLiteral("@value"));
        // A value that is not binary is stored as an empty one: the property then exists, but
        // equals no SHA-256 hash.
        remembered = std::get_if<QByteArray>(&hash) ? std::get<QByteArray>(hash) : QByteArray();
    }

    // A CREATE or ALTER PROCEDURE text run by sp_executesql.
    void define(const QString& text, Server& target) {
        // Takes both "CREATE PROCEDURE [dbo].[Foo]" and "alter proc Foo", and captures the verb
        // and the bare name Foo. Only white space may stand before the verb.
        static const QRegularExpression head(
            QStringLiteral("^\\s*(CREATE|ALTER)\\s+PROC(?:EDURE)?\\s+(?:\\[?dbo\\]?\\.)?\\[?(\\w+)\\]?"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = head.match(text);
        if (!m.hasMatch())
            throw std::runtime_error("a text the model does not run: " + text.left(60).toStdString());
        const QString name = m.captured(2);
        const QString table = lackedColumn_.section(QLatin1Char('.'), 0, 0);
        const QString column = lackedColumn_.section(QLatin1Char('.'), 1);
        // Checked before the store is touched, so a refused text leaves the earlier procedure as
        // it was. Both names have to occur: for "Stock.Lot", a text that mentions Lot but not
        // Stock goes through.
        if (!lackedColumn_.isEmpty() && names(text, table) && names(text, column))
            throw ServerError{ServerError::Compile, 207,
                              QStringLiteral("Invalid column name '%1'.").arg(column)};
        if (m.captured(1).compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0) {
            if (target.contains(name))
                throw ServerError{
                    ServerError::Runtime, 2714,
                    QStringLiteral("There is already an object named '%1' in the database.").arg(name)};
            // A new procedure starts without a remembered hash; the script has to add the property
            // in a step of its own.
            target.insert(name, {text, {}});
            return;
        }
        if (!target.contains(name))
            throw ServerError{ServerError::Runtime, 208,
                              QStringLiteral("Cannot alter '%1' because it does not exist.").arg(name)};
        target[name].text = keptText(text);  // its extended properties stay
    }

    // ---- expressions ----

    // Each procedure's object id, while the call runs.
    qint64 objectId(const QString& database, const QString& name) {
        const QString key = database + QLatin1Char('.') + name;
        // Ids are handed out on first use, 1000, then 1001 and so on. One procedure gets the same
        // id from OBJECT_ID and from both views, which is what lets a WHERE match them.
        if (!ids_.contains(key)) ids_.insert(key, 1000 + ids_.size());
        return ids_.value(key);
    }

    // Brackets are stripped before the lookup, so INVENTORY.dbo.[Foo] finds Foo in INVENTORY. A
    // procedure that is not there gives NULL, and comparing that with an id is unknown, so no row
    // matches.
    Value objectIdOf(const QString& qualified) {
        QStringList parts = qualified.split(QLatin1Char('.'));
        for (QString& p : parts) p.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        const QString database = parts.size() >= 3 ? parts.first().toUpper() : QStringLiteral("TEMPDB");
        const QString name = parts.last();
        return procedures(database).contains(name) ? Value{objectId(database, name)} : Value{};
    }

    // The rows of sys.sql_modules or sys.extended_properties of a database.
    std::vector<QMap<QString, Value>> rows(const QString& table) {
        // The rows are built afresh from the store each time, so a query after an ALTER or a
        // rollback sees the state of that moment.
        const QString database = databaseOf(table, 3);
        const QString view = table.section(QLatin1Char('.'), -1).toLower();
        std::vector<QMap<QString, Value>> result;
        const Server& stored = procedures(database);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            const Value id = objectId(database, it.key());
            if (view == QLatin1String("sql_modules")) {
                result.push_back(
                    {{QStringLiteral("object_id"), id}, {QStringLiteral("definition"), it->text}});
            } else if (view == QLatin1String("extended_properties")) {
                // Without a written hash there is no row at all, so EXISTS is false and a scalar
                // subquery gives NULL.
                if (!it->remembered) continue;
                result.push_back({{QStringLiteral("class"), qint64(1)},
                                  {QStringLiteral("major_id"), id},
                                  {QStringLiteral("minor_id"), qint64(0)},
                                  {QStringLiteral("name"), QStringLiteral("WardStationScript")},
                                  {QStringLiteral("value"), *it->remembered}});
            } else {
                throw std::runtime_error("a view the model does not keep: " + table.toStdString());
            }
        }
        return result;
    }

    std::vector<QMap<QString, Value>> matching(const Expr& query) {
        std::vector<QMap<QString, Value>> found;
        for (const auto& row : rows(query.name)) {
            // Column names in the WHERE are looked up in the row that row_ points to. It is null
            // again afterwards, so a caller that was itself inside a row has to save and restore
            // it, as EXISTS and the scalar subquery do.
            row_ = &row;
            // A row stays only when the condition is true; false and unknown both drop it. A query
            // without WHERE keeps each row.
            const bool keep = query.args.size() < 2 || truth(*query.args[1]).value_or(false);
            row_ = nullptr;
            if (keep) found.push_back(row);
        }
        return found;
    }

    Truth truth(const Expr& e) {
        switch (e.kind) {
            case Expr::Compare:
                return compare(value(*e.args[0]), value(*e.args[1]), e.name);
            case Expr::IsNull:
                // IS NULL is never unknown; the comparison with negated turns the answer round for
                // IS NOT NULL.
                return isNull(value(*e.args[0])) != e.negated;
            // A match settles the answer at once. Without one, a NULL among the candidates leaves
            // it unknown: 1 IN (1, NULL) is true, but 1 NOT IN (2, NULL) is unknown, not true.
            // With no NULL about, IN ends false and NOT IN true.
            case Expr::In: {
                const Value left = value(*e.args[0]);
                Truth result = false;
                for (size_t i = 1; i < e.args.size(); ++i) {
                    const Truth equal = compare(left, value(*e.args[i]), QStringLiteral("="));
                    if (equal == true) return !e.negated;
                    if (!equal) result = std::nullopt;
                }
                return result ? Truth(e.negated) : std::nullopt;
            }
            case Expr::And: {
                // Both sides are worked out before either is looked at, so an error on the right
                // is met even when the left is false. False wins over unknown: false AND NULL is
                // false, true AND NULL is unknown.
                const Truth a = truth(*e.args[0]), b = truth(*e.args[1]);
                if (a == false || b == false) return false;
                return a && b ? Truth(true) : std::nullopt;
            }
            case Expr::Or: {
                // The mirror of AND: true wins over unknown, and the result is false only when
                // both sides are known to be false.
                const Truth a = truth(*e.args[0]), b = truth(*e.args[1]);
                if (a == true || b == true) return true;
                return a && b ? Truth(false) : std::nullopt;
            }
            case Expr::Not: {
                const Truth a = truth(*e.args[0]);
                return a ? Truth(!*a) : std::nullopt;
            }
            case Expr::Exists: {
                const QMap<QString, Value>* outer = row_;
                const bool any = !matching(*e.args[0]).empty();
                row_ = outer;
                return any;
            }
            default:
                throw std::runtime_error("not a condition");
        }
    }

    Value value(const Expr& e) {
        switch (e.kind) {
            case Expr::Literal:
                return e.literal;
            case Expr::Variable:
                if (e.name == QLatin1String("@@TRANCOUNT")) return qint64(session_.transactions);
                // An undeclared variable is an error of the script, which its TRY may catch; a
                // column that no row holds, further down, is one the model itself stops at.
                if (!variables_.contains(e.name))
                    throw ServerError{ServerError::Compile, 137,
                                      QStringLiteral("Must declare the scalar variable \"%1\".").arg(e.name)};
                return variables_.value(e.name);
            case Expr::Column:
                if (!row_ || !row_->contains(e.name))
                    throw std::runtime_error("column " + e.name.toStdString());
                return row_->value(e.name);
            case Expr::Concat: {
                const Value a = value(*e.args[0]), b = value(*e.args[1]);
                // One NULL makes the whole joined text NULL, so a message built from a missing
                // value is lost as a whole.
                if (isNull(a) || isNull(b)) return {};
                return asText(a) + asText(b);
            }
            case Expr::Case:
                // Steps over the pairs and stops before the last part: with five parts i is 0,
                // then 2, and part 4 is the ELSE. An unknown WHEN is passed over like a false one.
                for (size_t i = 0; i + 1 < e.args.size(); i += 2)
                    if (truth(*e.args[i]).value_or(false)) return value(*e.args[i + 1]);
                return value(*e.args.back());
            case Expr::Subquery: {
                const QMap<QString, Value>* outer = row_;
                // The first matching row gives the value and no row gives NULL. The rows are held
                // in this local list, so row_ must be put back before the list goes away.
                const auto found = matching(e);
                Value result;
                if (!found.empty()) {
                    row_ = &found.front();
                    result = value(*e.args[0]);
                }
                row_ = outer;
                return result;
            }
            case Expr::Call:
                return call(e);
            // A condition asked for as a value gives 1, 0 or NULL.
            default: {
                const Truth t = truth(e);
                return t ? Value{qint64(*t)} : Value{};
            }
        }
    }

    Value call(const Expr& e) {
        // Arguments are worked out only when a function asks for them, and at() throws when one is
        // absent.
        const auto arg = [&](size_t i) { return value(*e.args.at(i)); };
        if (e.name == QLatin1String("OBJECT_ID")) return objectIdOf(asText(arg(0)));
        if (e.name == QLatin1String("QUOTENAME")) {
            const Value v = arg(0);
            return isNull(v)
                       ? Value{}
                       : Value{QLatin1Char('[') + asText(v).replace(QLatin1String("]"), QLatin1String("]]")) +
                               QLatin1Char(']')};
        }
        if (e.name == QLatin1String("HASHBYTES")) {
            if (asText(arg(0)).toUpper() != QLatin1String("SHA2_256")) throw std::runtime_error("hash");
            const Value v = arg(1);
            // Goes through the same hashOf() that the tests can call, so both sides agree on the
            // bytes that are hashed.
            return isNull(v) ? Value{} : Value{hashOf(asText(v))};
        }
        if (e.name == QLatin1String("CONVERT")) {
            const QString type = asText(arg(0));
            const Value v = arg(1);
            if (isNull(v)) return {};
            // Splits a type such as varbinary(32) into its base and length. A length of -1 stands
            // for no limit, used for max and for a type without brackets. nvarchar(5) cuts
            // 'abcdefg' to 'abcde', and varbinary(32) holds a SHA-256 hash whole.
            static const QRegularExpression sized(QStringLiteral("^(\\w+)\\((\\d+|max)\\)$"));
            const auto m = sized.match(type);
            const QString base = m.hasMatch() ? m.captured(1) : type;
            const qsizetype length =
                m.hasMatch() && m.captured(2) != QLatin1String("max") ? m.captured(2).toInt() : -1;
            if (base == QLatin1String("varbinary")) {
                const QByteArray bytes =
                    std::get_if<QByteArray>(&v) ? std::get<QByteArray>(v) : asText(v).toUtf8();
                return length < 0 ? bytes : bytes.left(length);
            }
            if (base == QLatin1String("nvarchar") || base == QLatin1String("varchar"))
                return length < 0 ? asText(v) : asText(v).left(length);
            throw std::runtime_error("CONVERT to " + type.toStdString());
        }
        if (e.name == QLatin1String("STUFF")) {
            const Value v = arg(0);
            if (isNull(v)) return {};
            const QString text = asText(v);
            const qint64 start = std::get<qint64>(arg(1)), length = std::get<qint64>(arg(2));
            // Positions count from 1, and a start outside the text gives NULL. STUFF('ALTER PROC',
            // 1, 5, 'CREATE') keeps nothing before the cut, puts CREATE in and goes on from the
            // sixth character: 'CREATE PROC'.
            if (start < 1 || start > text.size()) return {};
            return text.left(start - 1) + asText(arg(3)) + text.mid(start - 1 + length);
        }
        // Agrees with databaseOf(), which places names without a database in tempdb as well.
        if (e.name == QLatin1String("DB_NAME")) return QStringLiteral("tempdb");
        if (e.name == QLatin1String("ERROR_NUMBER"))
            return caught_ ? Value{qint64(caught_->number)} : Value{};
        if (e.name == QLatin1String("ERROR_MESSAGE")) return caught_ ? Value{caught_->message} : Value{};
        throw std::runtime_error("a function the model does not know: " + e.name.toStdString());
    }

    // Whether the text names `name` (a table or a column), not as words of
    // its quoted texts: a placeholder's message reads no table.
    static bool names(const QString& text, const QString& name) {
        const std::string utf8 = text.toStdString();
        const std::string wanted = name.toStdString();
        for (const db::tsql::Token& token : db::tsql::tokenize(utf8)) {
            std::string_view word(utf8.data() + token.begin, token.end - token.begin);
            // The brackets are part of the token, so they come off before the comparison; [Lot]
            // and lot name the same column.
            if (token.kind == TokenKind::Bracketed) word = word.substr(1, word.size() - 2);
            if ((token.kind == TokenKind::Word || token.kind == TokenKind::Bracketed) &&
                db::tsql::equalsIgnoreCase(word, wanted))
                return true;
        }
        return false;
    }

    // References, so the installed procedures, the transaction count and the rollback snapshot
    // outlive this object.
    Server& server_;
    Session& session_;
    QString lackedColumn_;
    QMap<QString, Value> variables_;
    QMap<QString, qint64> ids_;
    // Not owned: it points into a list held by matching() or by the scalar subquery, and is null
    // while no row is being read.
    const QMap<QString, Value>* row_ = nullptr;
    std::optional<ServerError> caught_;
    // How many TRY bodies the run is inside at the moment. Above zero, block() passes on each
    // server error instead of noting it.
    int tryDepth_ = 0;
    CallOutcome outcome_;
};

}  // namespace

// Reads the whole procedure before running any of it, so a statement the model does not know stops
// the test with the server and the session still untouched.
CallOutcome callProcedure(const QString& procedure, const QStringList& arguments, Server& server,
                          Session& session, const QString& lackedColumn) {
    Reader reader(procedure);
    const Block body = reader.procedure();
    QMap<QString, Value> values;
    // Arguments are matched to parameters by position. With parameters @a and @b and one argument,
    // @b is NULL; arguments beyond the parameters are ignored.
    for (qsizetype i = 0; i < reader.parameters.size(); ++i)
        values[reader.parameters[i]] = i < arguments.size() ? Value{arguments[i]} : Value{};
    return Run(server, session, lackedColumn).call(body, values);
}

}  // namespace install_model
