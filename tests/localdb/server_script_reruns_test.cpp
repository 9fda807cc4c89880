// A script run again brings each procedure the program adds to the script's
// text, except one the hospital changed since the script last wrote it: that
// one is left as it is and named. A run that stopped part way leaves no
// procedure that answers as if it had worked, and the next run completes it.
// No SQL Server runs here: the test plays the script's batches on a small
// model of what the server keeps of the procedures (each one's text and the
// hash the script keeps beside it) and of the session (its database, its
// temporary objects, NOEXEC and open transaction), stopping a run at every
// batch in turn; the script's installing procedure is run by the model as
// the server runs it (install_procedure_model.h).
#include "install_procedure_model.h"
#include "platform/db/tsql/token.h"
#include "server_contract.h"

#include <gtest/gtest.h>
#include <QMap>
#include <QRegularExpression>
#include <optional>
#include "qt_printers.h"

namespace {

using namespace server_contract;
using db::tsql::TokenKind;
using install_model::hashOf;
using install_model::keptText;
using install_model::Server;
using install_model::Session;

struct RunOutcome {
    QStringList errors;
    QStringList named;  // the procedures the run says it kept
};

enum class OnError { Stop, GoOn };  // sqlcmd -b; SSMS and tsql

// The text a T-SQL expression of N'' literals, QUOTENAME(@Name) and @Name
// joined by + gives for a name, up to the ; that ends it.
QString evaluated(const QString& expression, const QString& name) {
    const std::string utf8 = expression.toStdString();
    const auto tokens = db::tsql::tokenize(utf8);
    const auto text = [&](std::size_t i) {
        return QString::fromStdString(utf8.substr(tokens[i].begin, tokens[i].end - tokens[i].begin));
    };
    QString value;
    for (std::size_t i = 0; i < tokens.size() && text(i) != QLatin1String(";"); ++i) {
        if (tokens[i].kind == TokenKind::NString)
            value += text(i).mid(2).chopped(1).replace(QLatin1String("''"), QLatin1String("'"));
        else if (text(i).compare(QLatin1String("QUOTENAME"), Qt::CaseInsensitive) == 0)
            value += QLatin1Char('[') + name + QLatin1Char(']'), i += 3;
        else if (tokens[i].kind == TokenKind::Variable)
            value += name;
    }
    return value;
}

// Whether a procedure's text refuses every call: its body raises an error of
// severity 11 or more that names the script to run.
bool refusesEveryCall(const QString& text, const QString& script) {
    static const QRegularExpression raises(
        QStringLiteral("^\\s*CREATE PROCEDURE [\\w.\\[\\]]+ AS (?:RAISERROR\\(N'(.*)', (\\d+), \\d+\\)|THROW "
                       "5\\d{4}, N'(.*)', \\d+);\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = raises.match(text);
    if (!m.hasMatch()) return false;
    const bool severe = !m.captured(1).isEmpty() ? m.captured(2).toInt() >= 11 : true;
    return severe && (m.captured(1) + m.captured(3)).contains(script);
}

// Plays a script's batches in order; the batch `refused` (if any) is refused
// by the server, as an ALTER naming a column the hospital's table lacks is.
class ScriptPlayer {
public:
    ScriptPlayer(QStringList batches, Server& server, Session& session)
        : batches_(std::move(batches)), server_(server), session_(session) {}

    // The hospital's table lacks a column ("table.column"): the server
    // refuses, as it compiles it, every text that reads or writes it.
    ScriptPlayer& lacking(const QString& tableColumn) {
        lackedColumn_ = tableColumn;
        return *this;
    }

    RunOutcome play(std::optional<qsizetype> refused = {}, OnError onError = OnError::Stop) {
        RunOutcome run;
        for (qsizetype i = 0; i < batches_.size(); ++i) {
            const QString error =
                i == refused ? QStringLiteral("refused by the server") : batch(batches_[i], run);
            if (error.isEmpty()) continue;
            run.errors << QStringLiteral("batch %1: %2").arg(i).arg(error);
            if (onError == OnError::Stop) break;
        }
        return run;
    }

private:
    // One batch, its statements in order; an error ends the batch.
    QString batch(const QString& text, RunOutcome& run) {
        const QString sql = withoutCommentLines(text);
        static const QRegularExpression alter(QStringLiteral("^\\s*ALTER PROCEDURE dbo\\.(\\w+)"));
        static const QRegularExpression createTemporary(QStringLiteral("^\\s*CREATE PROCEDURE (#\\w+)"));
        if (const auto m = alter.match(sql); m.hasMatch()) {
            if (session_.noexec) return {};
            if (!server_.contains(m.captured(1)))
                return QStringLiteral("Cannot alter '%1' because it does not exist").arg(m.captured(1));
            server_[m.captured(1)].text = text;
            return {};
        }
        if (const auto m = createTemporary.match(sql); m.hasMatch()) {
            if (session_.noexec) return {};
            if (session_.temporaryProcedures.contains(m.captured(1))) return alreadyThere(m.captured(1));
            session_.temporaryProcedures.insert(m.captured(1), sql);
            return {};
        }
        static const QRegularExpression statements(QStringLiteral(
            "IF OBJECT_ID\\(N'tempdb\\.\\.(#\\w+)'\\) IS NOT NULL DROP "
            "(?:TABLE|PROCEDURE) #\\w+;"  // 1
            "|IF EXISTS \\(SELECT 1 FROM #WardProcedures WHERE Name = N'(\\w+)' "
            "AND Kept = 1\\) "
            "SET NOEXEC ON;"             // 2
            "|SET NOEXEC (ON|OFF);"      // 3
            "|(?<!INSERT )INTO (#\\w+)"  // 4
            "|EXEC (#\\w+) N'(\\w+)';"   // 5, 6
            "|IF OBJECT_ID\\(N'dbo\\.(\\w+)', N'P'\\) IS NULL\\s+EXEC "
            "\\(N'((?:[^']|'')*)'\\);"                                     // 7, 8
            "|(sp_addextendedproperty)"                                    // 9
            "|(PRINT N'INVENTORY\\.\\.' \\+ @Name)"                        // 10
            "|(IF @@TRANCOUNT > 0 )?(BEGIN|COMMIT|ROLLBACK) TRANSACTION;"  // 11, 12
            "|SET XACT_ABORT (ON|OFF);"                                    // 13
            "|DECLARE @Text nvarchar\\(max\\) = N'((?:[^']|'')*)';\\s*EXEC (#\\w+) "
            "N'(\\w+)', @Text;"  // 14-16
            "|USE (\\w+);"       // 17
            "|IF DB_NAME\\(\\) <> N'(\\w+)'\\s+BEGIN\\s+RAISERROR\\(N'((?:[^']|'')*)', 16, 1\\);\\s+"
            "SET NOEXEC ON;\\s+END;"         // 18, 19
            "|CREATE TABLE dbo\\.(\\w+)"));  // 20
        for (auto it = statements.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(3).isEmpty()) {
                session_.noexec = m.captured(3) == QLatin1String("ON");
                continue;
            }
            if (session_.noexec) continue;
            if (const QString error = statement(m, sql, run); !error.isEmpty()) {
                // XACT_ABORT rolls back what the failed statement's transaction did.
                if (session_.xactAbort) session_.rollback(server_);
                return error;
            }
        }
        return {};
    }

    QString statement(const QRegularExpressionMatch& m, const QString& sql, RunOutcome& run) {
        if (!m.captured(1).isEmpty()) {
            session_.temporaryTables.remove(m.captured(1));
            session_.temporaryProcedures.remove(m.captured(1));
        } else if (!m.captured(2).isEmpty()) {
            if (!session_.temporaryTables.contains(QStringLiteral("#WardProcedures")))
                return QStringLiteral("Invalid object name '#WardProcedures'");
            session_.noexec = session_.kept.value(m.captured(2));
        } else if (!m.captured(4).isEmpty()) {
            return selectInto(m.captured(4), sql);
        } else if (!m.captured(5).isEmpty()) {
            return call(m.captured(5), m.captured(6));
        } else if (!m.captured(7).isEmpty()) {
            if (!server_.contains(m.captured(7)))
                server_.insert(m.captured(7),
                               {QString(m.captured(8)).replace(QLatin1String("''"), QLatin1String("'")), {}});
        } else if (!m.captured(9).isEmpty() && !sql.contains(QLatin1String("CREATE PROCEDURE"))) {
            // The end of a run that writes every hash down at once.
            for (auto k = session_.kept.cbegin(); k != session_.kept.cend(); ++k)
                if (!k.value() && server_.contains(k.key())) remember(k.key());
        } else if (!m.captured(10).isEmpty()) {
            for (auto k = session_.kept.cbegin(); k != session_.kept.cend(); ++k)
                if (k.value()) run.named << k.key();
        } else if (!m.captured(12).isEmpty()) {
            return transaction(m.captured(12), !m.captured(11).isEmpty());
        } else if (!m.captured(13).isEmpty()) {
            session_.xactAbort = m.captured(13) == QLatin1String("ON");
        } else if (!m.captured(15).isEmpty()) {
            return install(m.captured(15), m.captured(16),
                           QString(m.captured(14)).replace(QLatin1String("''"), QLatin1String("'")), run);
        } else if (!m.captured(17).isEmpty()) {
            session_.database = m.captured(17).toUpper();
        } else if (!m.captured(18).isEmpty()) {
            if (session_.database == m.captured(18).toUpper()) return {};
            session_.noexec = true;
            return m.captured(19);
        } else if (!m.captured(20).isEmpty()) {
            session_.tablesMade << session_.database + QLatin1Char('.') + m.captured(20);
        }
        return {};
    }

    // The run's installing procedure called for one procedure of the script,
    // run by the model as the server runs it.
    QString install(const QString& procedure, const QString& name, const QString& text, RunOutcome& run) {
        const auto body = session_.temporaryProcedures.constFind(procedure);
        if (body == session_.temporaryProcedures.cend())
            return QStringLiteral("Could not find stored procedure '%1'.").arg(procedure);
        const auto outcome =
            install_model::callProcedure(*body, {name, text}, server_, session_, lackedColumn_);
        static const QRegularExpression kept(
            QStringLiteral("^INVENTORY\\.\\.(\\w+) is not the text this script wrote"));
        for (const QString& line : outcome.printed)
            if (const auto m = kept.match(line); m.hasMatch()) run.named << m.captured(1);
        return outcome.errors.join(QLatin1Char('\n'));
    }

    QString transaction(const QString& verb, bool whenOpen) {
        if (verb == QLatin1String("BEGIN")) {
            session_.begin(server_);
            return {};
        }
        if (session_.transactions == 0)
            return whenOpen ? QString() : QStringLiteral("The %1 TRANSACTION request has no BEGIN").arg(verb);
        if (verb == QLatin1String("ROLLBACK"))
            session_.rollback(server_);
        else
            --session_.transactions;
        return {};
    }

    static QString alreadyThere(const QString& name) {
        return QStringLiteral("There is already an object named '%1' in the database.").arg(name);
    }

    QString selectInto(const QString& table, const QString& sql) {
        if (session_.temporaryTables.contains(table)) return alreadyThere(table);
        session_.temporaryTables.insert(table);
        if (table != QLatin1String("#WardProcedures")) return {};
        session_.kept.clear();
        static const QRegularExpression value(QStringLiteral("\\(N'(\\w+)'\\)"));
        const QString values =
            sql.section(QStringLiteral("FROM (VALUES"), 1).section(QStringLiteral("AS P (Name)"), 0, 0);
        for (auto it = value.globalMatch(values); it.hasNext();) {
            const QString name = it.next().captured(1);
            const auto stored = server_.constFind(name);
            session_.kept.insert(name,
                                 stored != server_.cend() && stored->remembered != hashOf(stored->text));
        }
        return {};
    }

    void remember(const QString& name) { server_[name].remembered = hashOf(server_[name].text); }

    QString call(const QString& procedure, const QString& name) {
        const auto body = session_.temporaryProcedures.constFind(procedure);
        if (body == session_.temporaryProcedures.cend())
            return QStringLiteral("Could not find stored procedure '%1'.").arg(procedure);
        if (body->contains(QLatin1String("sp_addextendedproperty"))) {
            if (server_.contains(name)) remember(name);
            return {};
        }
        // The placeholder: made and written down in one transaction, or not at all.
        if (server_.contains(name)) return {};
        if (body->contains(QLatin1String("EXEC #WardRemember @Name")) &&
            !session_.temporaryProcedures.contains(QStringLiteral("#WardRemember")))
            return QStringLiteral("Could not find stored procedure '#WardRemember'.");
        server_.insert(
            name, {evaluated(body->section(QStringLiteral("DECLARE @Create nvarchar(max) ="), 1), name), {}});
        if (body->contains(QLatin1String("EXEC #WardRemember @Name"))) remember(name);
        return {};
    }

    QStringList batches_;
    Server& server_;
    Session& session_;
    QString lackedColumn_;
};

struct ScriptFixture : ::testing::Test {
    void SetUp() override {
        const QString script = readText(QStringLiteral("server/INVENTORY.sql"));
        batches = scriptBatches(script);
        ASSERT_FALSE(batches.isEmpty());
        for (const auto& [name, text] : installedProcedures(script)) full.insert(name, text);
        // A script that alters each procedure in a batch of its own, as the
        // model plays too: each such batch is the procedure's text.
        static const QRegularExpression alter(QStringLiteral("^ALTER PROCEDURE dbo\\.(\\w+)"),
                                              QRegularExpression::MultilineOption);
        for (const QString& batch : batches)
            if (const auto m = alter.match(batch); m.hasMatch()) full.insert(m.captured(1), batch);
        ASSERT_EQ(full.size(), 6);
    }

    // Each procedure holds the script's text, written down as the script's:
    // what is not so, empty when all is.
    QStringList incomplete(const Server& server, const RunOutcome& run) const {
        QStringList wrong = run.errors;
        if (!run.named.isEmpty()) wrong << QStringLiteral("named: ") + run.named.join(' ');
        for (auto it = full.cbegin(); it != full.cend(); ++it) {
            if (!server.contains(it.key()))
                wrong << it.key() + QStringLiteral(" is missing");
            else if (server[it.key()].text != keptText(it.value()))
                wrong << it.key() + QStringLiteral(" is not the script's whole text");
            else if (server[it.key()].remembered != hashOf(keptText(it.value())))
                wrong << it.key() + QStringLiteral(" is not known for the script's");
        }
        return wrong;
    }
    void expectComplete(const Server& server, const RunOutcome& run) const {
        const QStringList wrong = incomplete(server, run);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    }

    // After a run that stopped a procedure is whole (this text or the one
    // before) or refuses every call.
    bool isWholeOrAsBefore(const QString& name, const QString& text, const Server& before) const {
        return keptText(full.value(name)) == text || before.value(name).text == text ||
               refusesEveryCall(text, QStringLiteral("server/INVENTORY.sql"));
    }
    void expectNoneAnswersAsIfItWorked(const Server& server, const Server& before) const {
        for (auto it = server.cbegin(); it != server.cend(); ++it)
            EXPECT_TRUE(isWholeOrAsBefore(it.key(), it->text, before))
                << it.key().toStdString() << " answers without doing its work:\n"
                << it->text.toStdString();
    }

    // The script of an earlier version, written down as the script's.
    Server earlierVersion() const {
        Server earlier;
        for (const QString& name : full.keys()) {
            const QString text =
                QStringLiteral("CREATE PROCEDURE dbo.%1 AS SELECT 1; -- an earlier text").arg(name);
            earlier.insert(name, {text, hashOf(text)});
        }
        return earlier;
    }

    QStringList batches;
    QMap<QString, QString> full;  // name -> the text the script installs
};

using ServerScriptReruns = ScriptFixture;

TEST_F(ServerScriptReruns, ARunStoppedAtAnyBatchIsCompletedByTheNext) {
    const Server earlier = earlierVersion();
    for (const auto& [installed, before] : {std::pair{"a first install", Server{}}, {"an upgrade", earlier}})
        for (const OnError onError : {OnError::Stop, OnError::GoOn})
            for (const bool sameSession : {false, true})
                for (qsizetype stop = 0; stop <= batches.size(); ++stop) {
                    SCOPED_TRACE(QStringLiteral("%1, batch %2 refused, %3, the next run in %4 session")
                                     .arg(QLatin1String(installed))
                                     .arg(stop)
                                     .arg(onError == OnError::Stop ? "stopping there" : "going on")
                                     .arg(sameSession ? "the same" : "a new")
                                     .toStdString());
                    Server server = before;
                    Session first;
                    ScriptPlayer(batches, server, first).play(stop, onError);
                    if (!sameSession) first.close(server);
                    expectNoneAnswersAsIfItWorked(server, before);
                    Session second;
                    expectComplete(server,
                                   ScriptPlayer(batches, server, sameSession ? first : second).play());
                }
}

TEST_F(ServerScriptReruns, AProcedureTheHospitalChangedIsLeftAsItIsAndNamed) {
    Server server;
    Session install;
    expectComplete(server, ScriptPlayer(batches, server, install).play());
    // One changed since, one the hospital had before the script's first run.
    server[QStringLiteral("Pharma_ListIssued")].text =
        QStringLiteral("CREATE PROCEDURE dbo.Pharma_ListIssued -- ours");
    server[QStringLiteral("sp_Nurse_StockItem")] = {
        QStringLiteral("CREATE PROCEDURE dbo.sp_Nurse_StockItem -- ours"), {}};
    const Server before = server;
    for (const bool sameSession : {false, true}) {
        Session next;
        const RunOutcome run = ScriptPlayer(batches, server, sameSession ? install : next).play();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join('\n').toStdString();
        QStringList named = run.named;
        named.sort();
        EXPECT_EQ(named.join(' ').toStdString(), "Pharma_ListIssued sp_Nurse_StockItem");
        for (const QString& name : full.keys())
            if (before[name].remembered != hashOf(before[name].text)) {
                EXPECT_EQ(server[name].text, before[name].text) << name.toStdString();
                EXPECT_EQ(server[name].remembered, before[name].remembered) << name.toStdString();
            } else {
                EXPECT_EQ(server[name].text, keptText(full[name])) << name.toStdString();
            }
    }
}

TEST_F(ServerScriptReruns, TheScriptKnowsItsTextsByTheirWholeHash) {
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        EXPECT_LT(it->trimmed().size(), 4000)
            << "the hash covers the first 4000 characters: " << it.key().toStdString();
    // The hash the decision compares and the one written down are of the
    // same text, read the same way; the text to write is hashed alike.
    const QString script = readText(QStringLiteral("server/INVENTORY.sql"));
    EXPECT_EQ(script.count(QLatin1String("HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), M.definition))")), 2);
    EXPECT_EQ(script.count(QLatin1String("FROM INVENTORY.sys.sql_modules M WHERE M.object_id = @Id);")), 2);
    EXPECT_TRUE(script.contains(QLatin1String("HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), @Text))")));
}

TEST(ServerScriptModel, APlaceholderRefusesOnlyWithAnErrorNamingTheScript) {
    const QString script = QStringLiteral("server/INVENTORY.sql");
    EXPECT_TRUE(refusesEveryCall(
        QStringLiteral("CREATE PROCEDURE dbo.[X] AS RAISERROR(N'run server/INVENTORY.sql', 16, 1);"),
        script));
    EXPECT_TRUE(refusesEveryCall(
        QStringLiteral("CREATE PROCEDURE dbo.X AS THROW 50001, N'run server/INVENTORY.sql again', 1;"),
        script));
    EXPECT_FALSE(refusesEveryCall(QStringLiteral("CREATE PROCEDURE dbo.X AS RETURN 0"), script));
    EXPECT_FALSE(refusesEveryCall(
        QStringLiteral("CREATE PROCEDURE dbo.X AS RAISERROR(N'run server/INVENTORY.sql', 10, 1);"), script));
    EXPECT_FALSE(refusesEveryCall(
        QStringLiteral("CREATE PROCEDURE dbo.X AS RAISERROR(N'not installed', 16, 1);"), script));
    EXPECT_EQ(
        evaluated(QStringLiteral("N'CREATE PROCEDURE dbo.' + QUOTENAME(@Name) + N' AS RAISERROR(N''' + @Name "
                                 "+ N' is missing'', 16, 1);'; EXEC x"),
                  QStringLiteral("P"))
            .toStdString(),
        "CREATE PROCEDURE dbo.[P] AS RAISERROR(N'P is missing', 16, 1);");
}

// In a window that goes on after an error (SSMS, tsql), a refused batch
// must not let a later one alter a procedure the hospital made or changed:
// whichever batch is refused, each stays the hospital's, is not written down
// as the script's, and the next run still leaves it and names it.
TEST_F(ServerScriptReruns, AProcedureTheHospitalChangedIsNeverAlteredWhicheverBatchIsRefused) {
    Server hospitals;
    for (const QString& name : full.keys())
        hospitals.insert(
            name, {QStringLiteral("CREATE PROCEDURE dbo.%1 AS SELECT 1; -- the hospital's").arg(name), {}});
    for (qsizetype refused = 0; refused < batches.size(); ++refused) {
        SCOPED_TRACE(QStringLiteral("batch %1 refused, the run going on").arg(refused).toStdString());
        Server server = hospitals;
        Session window;
        ScriptPlayer(batches, server, window).play(refused, OnError::GoOn);
        window.close(server);
        Session next;
        const RunOutcome again = ScriptPlayer(batches, server, next).play();
        EXPECT_TRUE(again.errors.isEmpty()) << again.errors.join('\n').toStdString();
        QStringList named = again.named;
        named.sort();
        EXPECT_EQ(named, QStringList(hospitals.keys()));
        for (const QString& name : full.keys()) {
            EXPECT_EQ(server[name].text, hospitals[name].text) << name.toStdString();
            EXPECT_FALSE(server[name].remembered.has_value()) << name.toStdString();
        }
    }
}

// A run stopped in an SSMS window whose closing was answered "Yes" (commit)
// may keep a text of the script's without its hash: the next run knows the
// text for the script's own by the text itself and completes the install.
TEST_F(ServerScriptReruns, AStoppedRunCommittedOnClosingTheWindowIsCompletedByTheNext) {
    const Server earlier = earlierVersion();
    Server unremembered;  // the script's texts, their hashes never written
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        unremembered.insert(it.key(), {keptText(it.value()), {}});
    for (const auto& [installed, before] : {std::pair{"a first install", Server{}},
                                            {"an upgrade", earlier},
                                            {"texts without hashes", unremembered}})
        for (qsizetype stop = 0; stop <= batches.size(); ++stop) {
            SCOPED_TRACE(QStringLiteral("%1, stopped at batch %2, the window closed committing")
                             .arg(QLatin1String(installed))
                             .arg(stop)
                             .toStdString());
            Server server = before;
            Session window;
            ScriptPlayer(batches, server, window).play(stop, OnError::Stop);
            window.closeCommitting();
            expectNoneAnswersAsIfItWorked(server, before);
            Session next;
            expectComplete(server, ScriptPlayer(batches, server, next).play());
        }
}

// A procedure's text the server refuses as it compiles it (a column the
// hospital's table lacks) is rolled back with its placeholder and its hash,
// and the run names the procedure and the server's reason; nothing is left
// that answers a call as done, and the next run completes the install.
// What is wrong after such a run of `batches`, and after the next run of the
// script, on a first install and an upgrade; empty when all is as it should.
QStringList whatARefusedTextLeaves(const ScriptFixture& fixture, const QStringList& batches) {
    const QString refused = QStringLiteral("sp_Nurse_AppendStockCard");
    QStringList wrong;
    const auto check = [&](bool holds, const QString& what) {
        if (!holds) wrong << what;
    };
    const Server earlier = fixture.earlierVersion();
    for (const auto& [installed, before] : {std::pair{"a first install", Server{}}, {"an upgrade", earlier}})
        for (const OnError onError : {OnError::Stop, OnError::GoOn}) {
            const QString scenario =
                QStringLiteral("%1, %2: ")
                    .arg(QLatin1String(installed), onError == OnError::Stop ? "stopping" : "going on");
            Server server = before;
            Session session;
            // Only this procedure's text reads the stations' revenue codes by their stock location.
            const RunOutcome run = ScriptPlayer(batches, server, session)
                                       .lacking(QStringLiteral("tbCoRevenueCode.LocationID"))
                                       .play({}, onError);
            session.close(server);
            check(run.errors.join('\n').contains(QLatin1String(
                      "INVENTORY..sp_Nurse_AppendStockCard was not installed, the server refused it "
                      "(error 207: Invalid column name 'LocationID'")),
                  scenario + QStringLiteral("the run said: ") + run.errors.join('\n'));
            check(server.contains(refused) == before.contains(refused),
                  scenario + QStringLiteral("the procedure made or dropped"));
            check(server.value(refused).text == before.value(refused).text &&
                      server.value(refused).remembered == before.value(refused).remembered,
                  scenario + QStringLiteral("the procedure changed"));
            for (auto it = server.cbegin(); it != server.cend(); ++it)
                check(fixture.isWholeOrAsBefore(it.key(), it->text, before),
                      scenario + it.key() + QStringLiteral(" answers without doing its work"));
            Session next;
            for (const QString& left : fixture.incomplete(server, ScriptPlayer(batches, server, next).play()))
                wrong << scenario + QStringLiteral("after the next run, ") + left;
        }
    return wrong;
}

TEST_F(ServerScriptReruns, ATextTheServerRefusesLeavesTheProcedureAsItWasAndIsNamed) {
    const QStringList wrong = whatARefusedTextLeaves(*this, batches);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}

// The placeholder made outside the transaction that holds the ALTER stays
// behind when the server refuses the ALTER's text.
TEST_F(ServerScriptReruns, APlaceholderMadeOutsideTheInstallsTransactionIsCaught) {
    const QString script = readText(QStringLiteral("server/INVENTORY.sql"));
    const QString placeholder =
        QStringLiteral("    IF @Id IS NULL EXEC INVENTORY.sys.sp_executesql @Create;\n");
    const QString guarded = QStringLiteral("BEGIN TRY\n    BEGIN TRANSACTION;\n");
    ASSERT_EQ(script.count(placeholder), 1);
    ASSERT_EQ(script.count(guarded), 1);
    QString outside = script;
    outside.remove(placeholder).replace(guarded, placeholder.trimmed() + QLatin1Char('\n') + guarded);
    EXPECT_FALSE(whatARefusedTextLeaves(*this, scriptBatches(outside)).isEmpty())
        << "the planted fault passes every check";
}

// The placeholder an earlier version of the script made answered every call
// as done: a procedure left so is the script's, and is brought to its text.
TEST_F(ServerScriptReruns, AnEarlierScriptsPlaceholderThatAnsweredEveryCallIsReplaced) {
    Server server;
    for (const QString& name : full.keys())
        server.insert(name, {QStringLiteral("CREATE PROCEDURE dbo.%1 AS RETURN 0").arg(name), {}});
    Session session;
    expectComplete(server, ScriptPlayer(batches, server, session).play());
}

// A USE refused in a window that goes on leaves the session in the database
// it had open: nothing of the script is made there, and the run is told.
TEST(ServerScriptDatabases, NoScriptMakesAnythingOutsideItsDatabase) {
    for (const char* script : {"server/STATION.sql", "server/INVENTORY.sql"}) {
        SCOPED_TRACE(script);
        const QStringList batches = scriptBatches(readText(QString::fromLatin1(script)));
        ASSERT_FALSE(batches.isEmpty());
        Server server;
        Session window;  // open on master
        const RunOutcome run = ScriptPlayer(batches, server, window).play(0, OnError::GoOn);
        EXPECT_TRUE(window.tablesMade.isEmpty()) << window.tablesMade.join(' ').toStdString();
        EXPECT_TRUE(server.isEmpty());
        EXPECT_TRUE(window.elsewhere.isEmpty());
        EXPECT_TRUE(run.errors.join('\n').contains(QLatin1String("its USE was refused")))
            << run.errors.join('\n').toStdString();
        // In its database the same run makes its tables there.
        Session fresh;
        ScriptPlayer(batches, server, fresh).play();
        ASSERT_FALSE(fresh.tablesMade.isEmpty());
        for (const QString& table : fresh.tablesMade)
            EXPECT_TRUE(
                table.startsWith(QString::fromLatin1(script).section('/', 1).section('.', 0, 0) + '.'))
                << table.toStdString();
    }
}

// The model runs the installing procedure's own decision, guard and writes:
// a script whose procedure decides, orders or writes wrongly fails here.
TEST_F(ServerScriptReruns, AnInstallingProcedureThatDecidesOrWritesWronglyIsCaught) {
    const QString script = readText(QStringLiteral("server/INVENTORY.sql"));
    const QString alter = QStringLiteral("EXEC INVENTORY.sys.sp_executesql @Text;");
    const QString guard = QStringLiteral("IF @Ours = 0");
    ASSERT_EQ(script.count(alter), 1);
    ASSERT_EQ(script.count(guard), 1);
    QString alterFirst = script;
    alterFirst.remove(alter).replace(guard, alter + QLatin1Char('\n') + guard);
    const QList<std::pair<const char*, QString>> planted{
        {"every procedure taken for the script's",
         QString(script).replace(QLatin1String("THEN 1 ELSE 0 END;"), QLatin1String("THEN 1 ELSE 1 END;"))},
        {"the ALTER ahead of the decision", alterFirst},
        {"a wrong length in the ALTER-to-CREATE rewrite",
         QString(script).replace(QLatin1String("STUFF(@Text, 1, 5, N'CREATE')"),
                                 QLatin1String("STUFF(@Text, 1, 6, N'CREATE')"))},
        {"sp_executesql without its database",
         QString(script).replace(alter, QLatin1String("EXEC sys.sp_executesql @Text;"))},
    };
    Server hospitals, unremembered;
    for (auto it = full.cbegin(); it != full.cend(); ++it) {
        hospitals.insert(
            it.key(),
            {QStringLiteral("CREATE PROCEDURE dbo.%1 AS SELECT 1; -- the hospital's").arg(it.key()), {}});
        unremembered.insert(it.key(), {keptText(it.value()), {}});
    }
    for (const auto& [fault, text] : planted) {
        SCOPED_TRACE(fault);
        ASSERT_NE(text, script);
        const QStringList faulty = scriptBatches(text);
        QStringList wrong;
        Server server = hospitals;
        Session one;
        ScriptPlayer(faulty, server, one).play();
        for (const QString& name : full.keys())
            if (server[name].text != hospitals[name].text)
                wrong << name + QStringLiteral(" of the hospital's altered");
        for (const Server& before : {Server{}, unremembered}) {
            server = before;
            Session two;
            const RunOutcome run = ScriptPlayer(faulty, server, two).play();
            if (!run.errors.isEmpty() || !run.named.isEmpty()) wrong << run.errors + run.named;
            for (auto it = full.cbegin(); it != full.cend(); ++it)
                if (server.value(it.key()).text != keptText(it.value()))
                    wrong << it.key() + QStringLiteral(" not installed");
        }
        EXPECT_FALSE(wrong.isEmpty()) << "the planted fault passes every check";
    }
}

}  // namespace
