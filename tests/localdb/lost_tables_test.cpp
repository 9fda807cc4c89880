// A data folder that lost a database or a table the hospital's records were
// in is told at start and left as it is, never given it again empty, whether
// or not the folder's record of its tables was lost with it (as a partial
// restore or copy loses it); a table a newer program adds is still made, and
// a new folder is made whole.
#include "localdb/first_tables.h"
#include "localdb/hospital.h"
#include "localdb/native.h"
#include "localdb/schema.h"
#include "raw_hospital_helpers.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qt_printers.h"

namespace {

const QString kWhatToDo = QStringLiteral(
    "Choose another data folder below, or ask the system administrator to restore this one from its backup, "
    "then sign in again.");

class SeededFolder {
public:
    SeededFolder() {
        folder = base.filePath(QStringLiteral("hospital"));
        localdb::openHospital(folder);  // a seeded folder, as a ward's
    }

    // Native SQLite work on the folder, as damage from outside the program would do it.
    void damage(const QString& sqlite) {
        if (sqlite.isEmpty()) return;
        auto connection = localdb::openHospital(folder);
        dynamic_cast<db::SqliteBackend&>(connection->backend()).executeNative(sqlite);
    }
    // A file of the folder gone, as a copy or a restore that missed it leaves it.
    void lose(const QString& file) {
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath(file))) << file.toStdString();
    }

    QString openingError() {
        try {
            localdb::openHospital(folder);
        } catch (const db::Error& error) {
            return error.description();
        }
        return {};
    }

    bool hasTable(const QString& qualified) {
        const auto [database, table] = localdb::splitTableName(qualified);
        const RawHospital files(folder);
        return !localdb::tableColumns(files.db(), database, table).isEmpty();
    }
    qint64 objectsOf(const QString& database) {
        return RawHospital(folder).count(database + QStringLiteral(".sqlite_master"));
    }

    QTemporaryDir base;
    QString folder;
};

struct Loss {
    const char* label;
    const char* damage;  // native SQL, run on the whole folder first
    QStringList filesLost;
    QStringList databasesLost, tablesLost;
    const char* told;     // what the folder has lost, as the words name it
    const char* pronoun;  // "it" or "them"
};
void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.label;
}

class LostParts : public ::testing::TestWithParam<Loss>, public SeededFolder {};

TEST_P(LostParts, AreToldAndNotMadeAgainEmpty) {
    const Loss& loss = GetParam();
    damage(QString::fromUtf8(loss.damage));
    for (const QString& file : loss.filesLost) lose(file);
    const QString lost = QStringLiteral(
        "The hospital's data folder %1 has lost %2, which held the hospital's records: "
        "the program does not make %3 again, empty. ");
    const QString expected = lost.arg(QDir::toNativeSeparators(folder), QString::fromUtf8(loss.told),
                                      QString::fromUtf8(loss.pronoun)) +
                             kWhatToDo;
    EXPECT_EQ(openingError(), expected);
    for (const QString& database : loss.databasesLost)
        EXPECT_EQ(objectsOf(database), 0) << database.toStdString() << " was made again";
    for (const QString& table : loss.tablesLost) EXPECT_FALSE(hasTable(table)) << table.toStdString();
    EXPECT_EQ(openingError(), expected) << "told again at each start";
}

INSTANTIATE_TEST_SUITE_P(
    Folder, LostParts,
    ::testing::Values(Loss{"ATableItsRecordHeld",
                           "DROP TABLE PATIENT_DATA.tbMaster",
                           {},
                           {},
                           {"PATIENT_DATA..tbMaster"},
                           "the table PATIENT_DATA..tbMaster",
                           "it"},
                      Loss{"ADatabaseFile",
                           "",
                           {"RADIOLOGY.db"},
                           {"RADIOLOGY"},
                           {},
                           "the database RADIOLOGY (the file RADIOLOGY.db)",
                           "it"},
                      Loss{"ADatabaseFileWithTheRecord",
                           "DROP TABLE main.wardstation_tables",
                           {"RADIOLOGY.db"},
                           {"RADIOLOGY"},
                           {},
                           "the database RADIOLOGY (the file RADIOLOGY.db)",
                           "it"},
                      Loss{"ADatabaseFileWithTheMainFile",
                           "",
                           {"RADIOLOGY.db", "wardstation.db"},
                           {"RADIOLOGY"},
                           {},
                           "the database RADIOLOGY (the file RADIOLOGY.db)",
                           "it"},
                      Loss{"AFirstTableWithTheRecord",
                           "DROP TABLE PATIENT_DATA.tbMaster; DROP TABLE main.wardstation_tables",
                           {},
                           {},
                           {"PATIENT_DATA..tbMaster"},
                           "the table PATIENT_DATA..tbMaster",
                           "it"},
                      Loss{"AFirstTableWithTheMainFile",
                           "DROP TABLE RADIOLOGY.tbRadResult",
                           {"wardstation.db"},
                           {},
                           {"RADIOLOGY..tbRadResult"},
                           "the table RADIOLOGY..tbRadResult",
                           "it"},
                      Loss{"DatabasesAndATable",
                           "DROP TABLE PATIENT_DATA.tbMaster",
                           {"SCHEDULE.db", "CAPD.db", "wardstation.db"},
                           {"SCHEDULE", "CAPD"},
                           {"PATIENT_DATA..tbMaster"},
                           "the databases SCHEDULE, CAPD (the files SCHEDULE.db, CAPD.db) and the table "
                           "PATIENT_DATA..tbMaster",
                           "them"}),
    [](const ::testing::TestParamInfo<Loss>& info) { return std::string(info.param.label); });

// A table the folder never held, that not every folder has had, is one a
// newer program brings: made, empty, without a word, and the folder's own
// from then on. A folder from before the record, or one whose record went,
// is such a folder.
struct Older {
    const char* label;
    const char* damage;
    QStringList filesLost;
};
void PrintTo(const Older& older, std::ostream* out) {
    *out << older.label;
}

class NewerTables : public ::testing::TestWithParam<Older>, public SeededFolder {};

TEST_P(NewerTables, AreMadeWithoutAWord) {
    const Older& older = GetParam();
    damage(QStringLiteral("DROP TABLE STATION.tbNurseCF4Entry; DROP TABLE RADIOLOGY.tbXRResult; ") +
           QString::fromUtf8(older.damage));
    for (const QString& file : older.filesLost) lose(file);
    EXPECT_EQ(openingError(), "");
    EXPECT_TRUE(hasTable(QStringLiteral("STATION..tbNurseCF4Entry")));
    EXPECT_TRUE(hasTable(QStringLiteral("RADIOLOGY..tbXRResult")));
    damage(QStringLiteral("DROP TABLE STATION.tbNurseCF4Entry"));
    EXPECT_TRUE(openingError().contains(QLatin1String("the table STATION..tbNurseCF4Entry")));
}

INSTANTIATE_TEST_SUITE_P(
    Folder, NewerTables,
    ::testing::Values(Older{"TheRecordNeverHeldThem",
                            "DELETE FROM main.wardstation_tables WHERE TableName IN ('tbNurseCF4Entry', "
                            "'tbXRResult')",
                            {}},
                      Older{"FromBeforeTheRecord", "DROP TABLE main.wardstation_tables", {}},
                      Older{"TheMainFileLost", "", {"wardstation.db"}}),
    [](const ::testing::TestParamInfo<Older>& info) { return std::string(info.param.label); });

// A first start that stopped before the schema (or an administrator who made
// the files) leaves files that hold nothing: the folder is new, made whole.
TEST(NewFolder, FilesThatHoldNothingAreMadeWhole) {
    QTemporaryDir base;
    for (const char* file : {"wardstation.db", "STATION.db", "PATIENT_DATA.db", "RADIOLOGY.db"}) {
        QFile empty(base.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    auto connection = localdb::openHospital(base.path());
    EXPECT_GT(connection->execute(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbPatient"))[0].toInt(),
              0);
    EXPECT_NO_THROW(connection->execute(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbXRResult")));
}

// A misspelt or renamed name here would leave its table unguarded.
TEST(FirstTables, AreTablesOfTheSchema) {
    QStringList schemaTables;
    for (const auto& schema : localdb::hospitalSchema())
        for (const auto& table : schema.spec.tables)
            schemaTables << schema.database + QStringLiteral("..") + table.name;
    for (const QString& name : localdb::firstTables())
        EXPECT_TRUE(schemaTables.contains(name)) << name.toStdString();
}

// A view where the folder keeps a table: read as the table while it has every
// column; told in plain words when the program would have to add one.
class ViewInPlace : public ::testing::Test, public SeededFolder {};

TEST_F(ViewInPlace, AViewWithEveryColumnIsReadAsTheTable) {
    damage(
        QStringLiteral("ALTER TABLE PATIENT_DATA.tbMaster RENAME TO tbMasterKept; "
                       "CREATE VIEW PATIENT_DATA.tbMaster AS SELECT * FROM PATIENT_DATA.tbMasterKept"));
    EXPECT_EQ(openingError(), "");
    auto connection = localdb::openHospital(folder);
    EXPECT_GT(connection->execute(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbMaster"))[0].toInt(),
              0);
}

TEST_F(ViewInPlace, AViewShortOfColumnsIsToldInPlainWords) {
    damage(
        QStringLiteral("ALTER TABLE STATION.tbNurseUsers RENAME TO tbNurseUsersKept; "
                       "CREATE VIEW STATION.tbNurseUsers AS SELECT EmployeeID, LastName, FirstName, "
                       "MiddleName, Initial, EnciphCode, Status FROM STATION.tbNurseUsersKept"));
    EXPECT_EQ(
        openingError(),
        QStringLiteral("The hospital's data folder %1 has a view named STATION..tbNurseUsers where the "
                       "program keeps a table, and the view lacks the columns Position, StationID that this "
                       "program needs: the program cannot add a column to a view. ")
                .arg(QDir::toNativeSeparators(folder)) +
            kWhatToDo);
}

}  // namespace
