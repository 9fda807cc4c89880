// Every column the in-house objects and the report templates touch on the
// hospital's own tables is one the program's design names
// (server/hospital_columns.txt) or one the document for the hospital's IT
// staff lists (docs/SERVER.md, section C), which start-up then checks.
#include "code_scan.h"
#include "column_scan.h"
#include "localdb/schema.h"
#include "server_contract.h"

#include <gtest/gtest.h>
#include <QMap>

namespace {

using namespace server_contract;

TableColumns embeddedTables() {
    TableColumns tables;
    for (const localdb::DatabaseSchema& schema : localdb::hospitalSchema())
        for (const localdb::TableSpec& table : schema.spec.tables) {
            QStringList columns;
            for (const localdb::ColumnSpec& column : table.columns) columns << column.name.toUpper();
            tables.insert(key(schema.database, table.name), columns);
        }
    return tables;
}

// "PATIENT_DATA..tbPatient: RoomID, AttendingDr1" lines, "#" begins a comment.
QSet<QString> designColumns() {
    QSet<QString> columns;
    for (QString line : readText(QStringLiteral("server/hospital_columns.txt")).split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QSet<QString> table = namesIn(line.section(QLatin1Char(':'), 0, 0));
        if (table.size() != 1) continue;
        for (const QString& column : line.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
            if (!column.trimmed().isEmpty())
                columns.insert(*table.begin() + QLatin1Char('.') + column.trimmed().toUpper());
        }
    }
    return columns;
}

// The first two cells of each row of section C: the table, and its columns in backticks.
QSet<QString> sectionCColumns() {
    const QString document = readText(QStringLiteral("docs/SERVER.md"));
    const qsizetype begin = document.indexOf(QLatin1String("## C. "));
    const qsizetype end = document.indexOf(QLatin1String("## D. "), begin);
    static const QRegularExpression row(QStringLiteral("^\\| `([A-Z_]+)\\.\\.(\\w+)` \\|([^|]*)\\|"),
                                        QRegularExpression::MultilineOption);
    static const QRegularExpression column(QStringLiteral("`([\\w, ]+)`"));
    QSet<QString> columns;
    if (begin < 0 || end < 0) return columns;
    for (auto it = row.globalMatch(document.mid(begin, end - begin)); it.hasNext();) {
        const auto m = it.next();
        for (auto c = column.globalMatch(m.captured(3)); c.hasNext();)
            for (const QString& name : c.next().captured(1).split(QLatin1Char(',')))
                columns.insert(key(m.captured(1), m.captured(2)) + QLatin1Char('.') +
                               name.trimmed().toUpper());
    }
    return columns;
}

// The in-house objects and the templates; not start-up's check of the
// columns listed here, which names them all to read them.
bool readsForTheProgram(const QString& file) {
    return mayReachBeyondTheHospital(file) &&
           file != QLatin1String("src/platform/inhouse/server_requirements.cpp");
}

// The text once for each table a composed name ("RADIOLOGY..%1") stands for:
// the tables its file names in literals of their own.
QStringList withTablesChosen(const SqlText& t, const TableColumns& tables) {
    QSet<QString> literals;
    for (const SqlText& other : sqlTexts())
        if (other.file == t.file) literals.insert(other.text.trimmed().toUpper());
    QStringList variants{t.text};
    for (auto it = objectName().globalMatch(t.text); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(2).contains(QLatin1Char('%'))) continue;
        const QString pattern = key(m.captured(1), m.captured(2));
        QStringList next;
        for (const QString& table : tables.keys()) {
            if (!literals.contains(table.section(QStringLiteral(".."), 1)) || !matchesAny(pattern, {table}))
                continue;
            for (const QString& variant : variants) next << QString(variant).replace(m.captured(0), table);
        }
        if (!next.isEmpty()) variants = next;
    }
    return variants;
}

// Column -> the files that touch it, on the hospital's own tables.
QMap<QString, QStringList> touchedOnTheHospitalsTables() {
    const TableColumns all = embeddedTables();
    TableColumns hospitals;
    for (const QString& name : hospitalObjects())
        if (all.contains(name)) hospitals.insert(name, all.value(name));
    // What each file names, for the pieces of its statements that name no
    // table of their own: an alias that stands for two tables is no help.
    QHash<QString, TableNames> byFile;
    QSet<QString> ambiguous;
    for (const SqlText& t : sqlTexts()) {
        if (!readsForTheProgram(t.file)) continue;
        TableNames& file = byFile[t.file];
        const TableNames names = tableNamesIn(t.text, all);
        file.tables.unite(names.tables);
        for (auto it = names.byQualifier.cbegin(); it != names.byQualifier.cend(); ++it) {
            if (file.byQualifier.contains(it.key()) && file.byQualifier.value(it.key()) != it.value())
                ambiguous.insert(t.file + QLatin1Char(':') + it.key());
            file.byQualifier.insert(it.key(), it.value());
        }
    }
    for (auto it = byFile.begin(); it != byFile.end(); ++it)
        for (const QString& alias : it->byQualifier.keys())
            if (ambiguous.contains(it.key() + QLatin1Char(':') + alias)) it->byQualifier.remove(alias);
    QMap<QString, QStringList> touched;
    for (const SqlText& t : sqlTexts()) {
        if (!readsForTheProgram(t.file)) continue;
        for (const QString& text : withTablesChosen(t, all))
            for (const QString& column : columnsTouched(text, all, byFile.value(t.file))) {
                if (!hospitals.contains(column.section(QLatin1Char('.'), 0, 2))) continue;
                if (!touched[column].contains(t.file)) touched[column] << t.file;
            }
    }
    // The procedures the program adds read the hospital's tables too.
    static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
    for (const QString& database : {QStringLiteral("STATION"), QStringLiteral("INVENTORY")}) {
        const QString file = QStringLiteral("server/%1.sql").arg(database);
        QStringList texts = scriptBatches(readText(file));  // and the procedures' texts the batches hand on
        for (const auto& [name, text] : installedProcedures(readText(file))) texts << text;
        for (const QString& batch : texts)
            for (const QString& column : columnsTouched(QString(batch).remove(comment), all)) {
                if (!hospitals.contains(column.section(QLatin1Char('.'), 0, 2))) continue;
                if (!touched[column].contains(file)) touched[column] << file;
            }
    }
    return touched;
}

TEST(ServerColumns, TheScanResolvesColumnsAsTheServerWould) {
    const TableColumns tables{
        {"PATIENT_DATA..TBPATIENT", {"IDNUM", "ROOMID", "HOSPNUM"}},
        {"PATIENT_DATA..TBMASTER", {"HOSPNUM", "LASTNAME"}},
    };
    const auto touched = [&](const char* sql) {
        QStringList list(columnsTouched(QString::fromUtf8(sql), tables).values());
        list.sort();
        return list.join(' ').toStdString();
    };
    EXPECT_EQ(
        touched("SELECT P.RoomID, LastName AS Name FROM PATIENT_DATA..tbPatient P "
                "LEFT JOIN Patient_Data.dbo.tbMaster AS M ON M.HospNum = P.HospNum WHERE IDNum = '"),
        "PATIENT_DATA..TBMASTER.HOSPNUM PATIENT_DATA..TBMASTER.LASTNAME PATIENT_DATA..TBPATIENT.HOSPNUM "
        "PATIENT_DATA..TBPATIENT.IDNUM PATIENT_DATA..TBPATIENT.ROOMID");
    // Two tables have it, an alias made at run time, a template's field, a string.
    EXPECT_EQ(touched("SELECT HospNum, %1.LastName FROM PATIENT_DATA..tbPatient, PATIENT_DATA..tbMaster "
                      "WHERE 'RoomID' = {?IDNum}"),
              "");
    EXPECT_EQ(touched("Update Patient_Data..tbPatient Set RoomID = %1 Where IDNum = %2"),
              "PATIENT_DATA..TBPATIENT.IDNUM PATIENT_DATA..TBPATIENT.ROOMID");
    // A bare column is the table's of its own query block, or of the nearest one around it.
    EXPECT_EQ(
        touched("SELECT B.HospNum FROM (SELECT HospNum FROM PATIENT_DATA..tbPatient UNION ALL "
                "SELECT HospNum FROM PATIENT_DATA..tbMaster M WHERE EXISTS (SELECT 1 FROM "
                "PATIENT_DATA..tbPatient WHERE IDNum = M.HospNum AND RoomID = LastName)) B"),
        "PATIENT_DATA..TBMASTER.HOSPNUM PATIENT_DATA..TBMASTER.LASTNAME PATIENT_DATA..TBPATIENT.HOSPNUM "
        "PATIENT_DATA..TBPATIENT.IDNUM PATIENT_DATA..TBPATIENT.ROOMID");
    EXPECT_EQ(
        touched("INSERT INTO PATIENT_DATA..tbMaster (HospNum) SELECT HospNum FROM PATIENT_DATA..tbPatient"),
        "PATIENT_DATA..TBMASTER.HOSPNUM PATIENT_DATA..TBPATIENT.HOSPNUM");
}

TEST(ServerColumns, EachColumnTouchedIsTheDesignsOrListedForTheServer) {
    const QMap<QString, QStringList> touched = touchedOnTheHospitalsTables();
    ASSERT_GT(touched.size(), 100);
    const QSet<QString> design = designColumns();
    const QSet<QString> listed = sectionCColumns();
    ASSERT_FALSE(design.isEmpty()) << "server/hospital_columns.txt";
    ASSERT_FALSE(listed.isEmpty()) << "docs/SERVER.md, section C";
    QStringList unlisted, stale, both;
    for (auto it = touched.cbegin(); it != touched.cend(); ++it)
        if (!design.contains(it.key()) && !listed.contains(it.key()))
            unlisted << it.key() + QStringLiteral(" (") + it.value().join(QStringLiteral(", ")) + ')';
    for (const QString& column : design + listed)
        if (!touched.contains(column)) stale << column;
    for (const QString& column : design& listed) both << column;
    unlisted.sort();
    stale.sort();
    EXPECT_TRUE(unlisted.isEmpty()) << "neither the design's nor in section C:\n"
                                    << unlisted.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed but no longer touched:\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(both.isEmpty()) << "the design names it, so section C need not:\n"
                                << both.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
