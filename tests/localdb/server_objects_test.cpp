// Every database object the program names is either the hospital's own or
// written down for the hospital's IT staff; only the in-house objects (and the
// report templates, whose queries are ours) reach beyond the hospital's own.
#include "localdb/procedures/procedures.h"
#include "platform/db/sqlite/procedures.h"
#include "server_contract.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <map>
#include <set>

namespace {

using namespace server_contract;

// The text of a C++ file's string literals, each run of adjacent literals as
// one (as the compiler joins them); comments and character literals dropped.
QStringList stringLiterals(const QString& source) {
    QStringList literals;
    QString current;
    bool joining = false;  // only blanks since the last literal ended
    qsizetype i = 0;
    const qsizetype n = source.size();
    const auto flush = [&] {
        if (joining) literals << current;
        current.clear();
        joining = false;
    };
    while (i < n) {
        const QChar c = source[i];
        if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('/')) {
            i = source.indexOf(QLatin1Char('\n'), i);
            if (i < 0) break;
        } else if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('*')) {
            i = source.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0) break;
            i += 2;
        } else if (c == QLatin1Char('R') && i + 1 < n && source[i + 1] == QLatin1Char('"')) {
            const qsizetype open = source.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = source.indexOf(close, open);
            current += source.mid(open + 1, end - open - 1);
            joining = true;
            i = end + close.size();
        } else if (c == QLatin1Char('"')) {
            ++i;
            while (i < n && source[i] != QLatin1Char('"')) {
                if (source[i] == QLatin1Char('\\')) ++i;
                current += source[i++];
            }
            joining = true;
            ++i;
        } else if (c == QLatin1Char('\'')) {
            ++i;
            while (i < n && source[i] != QLatin1Char('\'')) i += source[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
        } else {
            if (!c.isSpace()) flush();
            ++i;
        }
    }
    flush();
    return literals;
}

struct Named {
    QString file;  // relative to the checkout
    QString name;  // key(), or a pattern when composed
    bool composed = false;
};

// A composed name ("RADIOLOGY..%1", "STATION..sp_Nurse_Save_%1Charging")
// stands for the objects its placeholders can make.
bool matchesAny(const QString& pattern, const QSet<QString>& names) {
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    QStringList pieces;
    for (const QString& piece : pattern.split(placeholder)) pieces << QRegularExpression::escape(piece);
    const QRegularExpression re(
        QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("[A-Z0-9_]+"))));
    for (const QString& name : names)
        if (re.match(name).hasMatch()) return true;
    return false;
}

void collect(const QString& file, const QString& text, std::vector<Named>& found) {
    for (auto it = objectName().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2);
        // "STATION.." + name: what follows is checked where the name is written.
        if (name.isEmpty()) continue;
        found.push_back({file, key(m.captured(1), name), name.contains(QLatin1Char('%'))});
    }
}

std::vector<Named> namedInCode() {
    std::vector<Named> found;
    const QDir root = checkout();
    for (const char* folder : {"src", "Reports"}) {
        QDirIterator files(root.filePath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = root.relativeFilePath(path);
            const QString text = readText(relative);
            if (relative.startsWith(QLatin1String("Reports/"))) {
                collect(relative, text, found);
            } else if (path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h"))) {
                for (const QString& literal : stringLiterals(text)) collect(relative, literal, found);
            }
        }
    }
    return found;
}

bool mayReachBeyondTheHospital(const QString& file) {
    return file.startsWith(QLatin1String("src/platform/inhouse/")) ||
           file.startsWith(QLatin1String("Reports/"));
}

TEST(ServerObjects, TheLiteralScanSeesWhatTheCompilerJoinsAndNotComments) {
    const QString source = QStringLiteral(
        "// STATION..tbInComment\n/* BILLING..tbInBlock */ auto a = \"STATION..\" \"tbJoined\";\n"
        "char q = '\"'; auto b = R\"x(INVENTORY..sp_Raw)x\"; auto c = \"say \\\"PATIENT_DATA..tbEsc\\\"\";");
    std::vector<Named> found;
    for (const QString& literal : stringLiterals(source)) collect(QStringLiteral("f.cpp"), literal, found);
    QStringList names;
    for (const Named& n : found) names << n.name;
    EXPECT_EQ(names.join(' ').toStdString(), "STATION..TBJOINED INVENTORY..SP_RAW PATIENT_DATA..TBESC");
    EXPECT_TRUE(matchesAny(QStringLiteral("STATION..SP_NURSE_SAVE_%1CHARGING"),
                           {QStringLiteral("STATION..SP_NURSE_SAVE_CTCHARGING")}));
    EXPECT_FALSE(matchesAny(QStringLiteral("RADIOLOGY..%1"), {QStringLiteral("STATION..TBX")}));
}

TEST(ServerObjects, EveryNamedObjectIsTheHospitalsOrDocumented) {
    const QSet<QString> hospital = hospitalObjects();
    const QSet<QString> documented = documentedObjects();
    ASSERT_GT(hospital.size(), 100) << "server/hospital_objects.txt";
    ASSERT_FALSE(documented.isEmpty()) << "docs/SERVER.md";
    const QSet<QString> known = hospital + documented;
    const std::vector<Named> found = namedInCode();
    ASSERT_GT(found.size(), 100u);
    QStringList unknown, beyond;
    for (const Named& n : found) {
        const bool isKnown = n.composed ? matchesAny(n.name, known) : known.contains(n.name);
        if (!isKnown) unknown << n.file + QStringLiteral(": ") + n.name;
        if (mayReachBeyondTheHospital(n.file)) continue;
        const bool isHospitals = n.composed ? matchesAny(n.name, hospital) : hospital.contains(n.name);
        if (!isHospitals) beyond << n.file + QStringLiteral(": ") + n.name;
    }
    unknown.removeDuplicates();
    beyond.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << "neither the hospital's nor in docs/SERVER.md:\n"
                                   << unknown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(beyond.isEmpty()) << "a screen names what only the in-house objects may:\n"
                                  << beyond.join(QLatin1Char('\n')).toStdString();
}

// The document lists nothing the program has stopped using, so the hospital's
// IT staff install no more than is needed.
TEST(ServerObjects, EveryDocumentedAdditionIsStillUsed) {
    const QSet<QString> hospital = hospitalObjects();
    QSet<QString> used;
    for (const Named& n : namedInCode())
        if (!n.composed) used.insert(n.name);
    localdb::registerProcedures();
    for (const db::Procedure* p : db::ProcedureRegistry::instance().all())
        used.insert(key(p->database, p->name));
    QStringList stale;
    for (const QString& name : documentedObjects())
        if (!hospital.contains(name) && !used.contains(name)) stale << name;
    EXPECT_TRUE(stale.isEmpty()) << stale.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
