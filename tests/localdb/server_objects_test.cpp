// Every database object the program names is either the hospital's own or
// written down for the hospital's IT staff; only the in-house objects (and the
// report templates, whose queries are ours) reach beyond the hospital's own.
#include "code_scan.h"
#include "localdb/procedures/procedures.h"
#include "platform/db/sqlite/procedures.h"
#include "server_contract.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace server_contract;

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

// The hospital's own objects the list names are each used by the program,
// save those it lists last as used by nothing, which the server need not have.
TEST(ServerObjects, TheHospitalsListedObjectsAreUsedSaveThoseSaidUnused) {
    const QString list = readText(QStringLiteral("server/hospital_objects.txt"));
    const qsizetype unusedFrom = list.indexOf(
        QLatin1String("# Named by the ward program's design, but nothing in the program uses them"));
    ASSERT_GE(unusedFrom, 0) << "server/hospital_objects.txt";
    QSet<QString> saidUnused;
    for (QString line : list.mid(unusedFrom).split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty()) saidUnused.unite(namesIn(line));
    }
    const std::vector<Named> found = namedInCode();
    QStringList unusedButListed, usedButSaidUnused;
    for (const QString& name : hospitalObjects()) {
        // Some of STATION's are called without their database: the connection's own.
        const QRegularExpression bare(
            QStringLiteral("(?<![A-Za-z0-9_.])%1(?![A-Za-z0-9_])").arg(name.section(QStringLiteral(".."), 1)),
            QRegularExpression::CaseInsensitiveOption);
        const bool used = std::any_of(found.begin(), found.end(),
                                      [&](const Named& n) {
                                          return n.composed ? matchesAny(n.name, {name}) : n.name == name;
                                      }) ||
                          (name.startsWith(QLatin1String("STATION..")) &&
                           std::any_of(sqlTexts().begin(), sqlTexts().end(),
                                       [&](const SqlText& t) { return bare.match(t.text).hasMatch(); }));
        if (!used && !saidUnused.contains(name)) unusedButListed << name;
        if (used && saidUnused.contains(name)) usedButSaidUnused << name;
    }
    EXPECT_TRUE(unusedButListed.isEmpty()) << "nothing uses: " << unusedButListed.join(' ').toStdString();
    EXPECT_TRUE(usedButSaidUnused.isEmpty())
        << "said unused, but used: " << usedButSaidUnused.join(' ').toStdString();
}

}  // namespace
