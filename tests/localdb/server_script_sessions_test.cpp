// The session a script runs in: whatever tool runs it (sqlcmd leaves
// QUOTED_IDENTIFIER OFF without -I) and whatever a stopped run left in the
// same window (NOEXEC on, a transaction open), each script starts as a new
// session would, with the two options a procedure keeps from its making ON
// before it makes or writes anything.
#include "server_contract.h"

#include <gtest/gtest.h>
#include "qt_printers.h"

namespace {

using namespace server_contract;

// A script's statements up to its first that makes, alters, writes or
// grants something: those that only set the session and choose a database.
QStringList sessionStatements(const QString& script) {
    QStringList leading;
    for (QString statement : withoutCommentLines(script).split(QLatin1Char(';'))) {
        statement = statement.simplified().toUpper();
        if (statement == QLatin1String("GO")) continue;
        const bool sets = statement.startsWith(QLatin1String("SET ")) ||
                          statement.startsWith(QLatin1String("USE ")) ||
                          statement == QLatin1String("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
        if (!sets) break;
        leading << statement;
    }
    return leading;
}

TEST(ServerScriptSessions, EachStartsCleanWithTheOptionsAProcedureKeepsOn) {
    const QStringList files = QDir(checkout().filePath(QStringLiteral("server")))
                                  .entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString script = readText(QStringLiteral("server/") + file);
        const QStringList leading = sessionStatements(script);
        ASSERT_FALSE(leading.isEmpty());
        EXPECT_EQ(leading.first().toStdString(), "SET NOEXEC OFF") << "before anything else runs";
        // A window with implicit transactions on (an SSMS option) would hold
        // every procedure the script makes locked until the window commits.
        for (const char* needed :
             {"SET ANSI_NULLS ON", "SET QUOTED_IDENTIFIER ON", "SET IMPLICIT_TRANSACTIONS OFF",
              "IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"})
            EXPECT_TRUE(leading.contains(QLatin1String(needed))) << needed << "\n"
                                                                 << leading.join('\n').toStdString();
        static const QRegularExpression off(QStringLiteral("SET\\s+(ANSI_NULLS|QUOTED_IDENTIFIER)\\s+OFF"),
                                            QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(off.match(withoutCommentLines(script)).hasMatch());
    }
}

TEST(ServerScriptSessions, TheDocumentedCommandsRunWithQuotedIdentifiersOn) {
    int commands = 0;
    for (const char* document : {"README.md", "docs/SERVER.md"})
        for (const QString& line : readText(QLatin1String(document)).split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String("sqlcmd ")) || !line.contains(QLatin1String(" -i server/")))
                continue;
            ++commands;
            EXPECT_TRUE(line.contains(QLatin1String(" -I "))) << document << ": " << line.toStdString();
        }
    EXPECT_GE(commands, 6);
}

}  // namespace
