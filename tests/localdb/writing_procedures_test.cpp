// The procedures that write: the list the window tests hold every call to
// (each inside a client transaction) is the one docs/SERVER.md gives the
// hospital's IT staff and the one its query of their texts reads, and the
// document's table of who calls them names no procedure that is not on it.
#include "localdb/writing_procedures.h"
#include "code_scan.h"
#include "server_contract.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>
#include "qt_printers.h"

namespace {

using server_contract::namesIn;

// The part of `text` from the line `heading` to the next heading of its level or above.
QString headed(const QString& text, const QString& heading) {
    const qsizetype start = text.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    if (start < 0) return {};
    const QString level = heading.section(QLatin1Char(' '), 0, 0);
    qsizetype end = start + heading.size() + 1;
    for (;;) {
        end = text.indexOf(QLatin1String("\n#"), end + 1);
        if (end < 0 || !text.mid(end + 1).startsWith(level + QLatin1Char('#'))) break;
    }
    return text.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

QStringList sorted(QSet<QString> names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

TEST(WritingProcedures, TheServerDocumentListsThemAsTheProgramDoes) {
    const QString section = headed(server_contract::readText(QStringLiteral("docs/SERVER.md")),
                                   QStringLiteral("## F. The procedures that write, and a lock met part way "
                                                  "through one"));
    ASSERT_FALSE(section.isEmpty()) << "docs/SERVER.md";
    const QSet<QString> documented =
        namesIn(headed(section, QStringLiteral("### The procedures that write, one by one")));
    QSet<QString> program;
    for (const QString& name : localdb::writingProcedures()) program.unite(namesIn(name));
    ASSERT_EQ(program.size(), localdb::writingProcedures().size()) << "one name a procedure, once";
    EXPECT_EQ(sorted(documented - program), QStringList()) << "in the document only";
    EXPECT_EQ(sorted(program - documented), QStringList()) << "in the program only";

    QSet<QString> inTable;
    for (const QString& line : section.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('|'))) inTable.unite(namesIn(line));
    ASSERT_FALSE(inTable.isEmpty());
    EXPECT_EQ(sorted(inTable - program), QStringList()) << "in the table of who calls them, not on the list";

    // The query IT runs over the procedures' texts before installing reads the same names.
    QSet<QString> queried;
    static const QRegularExpression pair(QStringLiteral(R"(\(N'(\w+)', N'(\w+)'\))"));
    for (auto match = pair.globalMatch(section); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        queried.unite(namesIn(m.captured(1) + QStringLiteral("..") + m.captured(2)));
    }
    EXPECT_EQ(sorted(queried - program), QStringList()) << "in the query of their texts only";
    EXPECT_EQ(sorted(program - queried), QStringList()) << "not in the query of their texts";
}

// A name misspelt, or left on the list when the program no longer calls it,
// would hold no call to anything.
TEST(WritingProcedures, EachIsOneTheProgramCalls) {
    const std::vector<server_contract::Named> named = server_contract::namedInCode();
    for (const QString& name : localdb::writingProcedures()) {
        const QSet<QString> key = namesIn(name);
        bool called = false;
        for (const server_contract::Named& n : named)
            called = called || (n.composed ? server_contract::matchesAny(n.name, key) : key.contains(n.name));
        EXPECT_TRUE(called) << name.toStdString();
    }
}

}  // namespace
