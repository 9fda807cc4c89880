// Start-up names every object the in-house objects need that the server
// lacks, in one word, and goes on.
#include "startup_helpers.h"

#include "platform/db/sqlite/procedures.h"
#include "shared/globals.h"
#include "ui_script_gtest.h"

#include <optional>

namespace {

// A procedure of the embedded hospital dropped for one test, as DROP
// PROCEDURE would on the server, and put back after it.
class DroppedProcedure {
public:
    DroppedProcedure(const QString& database, const QString& name)
        : taken_(db::ProcedureRegistry::instance().take(database, name)) {}
    ~DroppedProcedure() {
        if (taken_) db::ProcedureRegistry::instance().add(std::move(*taken_));
    }
    bool dropped() const { return taken_.has_value(); }

private:
    std::optional<db::Procedure> taken_;
};

struct Lacking {
    const char* label;
    QStringList tables;                              // dropped from the hospital
    std::vector<std::pair<QString, QString>> procs;  // database, name
    QString told;                                    // "": no box at all
};

class StartupServerCheckTest : public MainWindowTest, public testing::WithParamInterface<Lacking> {};

}  // namespace

TEST_P(StartupServerCheckTest, NamesWhatTheServerLacksInOneBoxAndGoesOn) {
    const Lacking& lacking = GetParam();
    for (const QString& table : lacking.tables) connection().execute("DROP TABLE " + table);
    std::vector<std::unique_ptr<DroppedProcedure>> procedures;
    for (const auto& [database, name] : lacking.procs) {
        procedures.push_back(std::make_unique<DroppedProcedure>(database, name));
        ASSERT_TRUE(procedures.back()->dropped()) << name.toStdString();
    }
    ui::Script boxes;  // a box not expected fails the test
    if (!lacking.told.isEmpty()) boxes.expect({lacking.told, ui::vbExclamation, "Notification"});
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Running);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(boxes.shown().size(), lacking.told.isEmpty() ? 0u : 1u);
    EXPECT_TRUE(window->Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Objects, StartupServerCheckTest,
    testing::Values(
        Lacking{"AllThere", {}, {}, {}},
        Lacking{"Table",
                {"STATION..tbNurseVitalSigns"},
                {},
                "The server has no table STATION..tbNurseVitalSigns that the vital-signs list needs "
                "(see docs/SERVER.md)"},
        Lacking{"Procedure",
                {},
                {{"INVENTORY", "sp_Nurse_StockItem"}},
                "The server has no procedure INVENTORY..sp_Nurse_StockItem that charging a medicine or "
                "supply needs, or the login may not run it (see docs/SERVER.md)"},
        Lacking{"Several",
                {"BUILD_FILE..tbCoDosage"},
                {{"INVENTORY", "Pharma_ListIssued"}},
                "The server has no procedure INVENTORY..Pharma_ListIssued that the returns window needs, "
                "or the login may not run it (see docs/SERVER.md)\n"
                "The server has no table BUILD_FILE..tbCoDosage that the dosage list needs (see "
                "docs/SERVER.md)"}),
    [](const testing::TestParamInfo<Lacking>& info) { return std::string(info.param.label); });

// The patients' master table missing fails only what reads it: the chain
// goes on and the check names the table once, with what else is missing.
TEST_F(MainWindowTest, AMissingPatientTableIsNamedOnceWithTheRest) {
    inhouse::ComponentOverride patientObject("Quenta.clsPatientSearch",
                                             [] { return std::make_unique<inhouse::clsPatientSearch>(); });
    connection().execute("DROP TABLE PATIENT_DATA..tbMaster");
    connection().execute("DROP TABLE BUILD_FILE..tbCoDosage");
    ui::Script boxes{
        {"The server has no table PATIENT_DATA..tbMaster that the patient object needs (see docs/SERVER.md)\n"
         "The server has no table BUILD_FILE..tbCoDosage that the dosage list needs (see docs/SERVER.md)",
         ui::vbExclamation, "Notification"}};
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Running);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// A database whose collation tells case apart fails the statements that
// spell a name in another case: start-up names it, and goes on.
TEST_F(MainWindowTest, ACaseSensitiveDatabaseIsNamedAtStart) {
    connection().answerStatement(
        "SERVERPROPERTY('Collation')",
        {{{"Name"}, {"Collation"}},
         db::Rows{{db::Value(""), db::Value("SQL_Latin1_General_CP1_CI_AS")},
                  {db::Value("STATION"), db::Value("SQL_Latin1_General_CP1_CS_AS")}}});
    ui::Script boxes{
        {"The database STATION has the case-sensitive collation SQL_Latin1_General_CP1_CS_AS: the "
         "program spells some names in more than one case and needs a case-insensitive collation "
         "there (see docs/SERVER.md)",
         ui::vbExclamation, "Notification"}};
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Running);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// On a server whose collation tells case apart, the station's first read
// names a database in another case than its own and the server answers that
// it does not exist (911), before the check of the collations has run: the
// refusal is told as the collation's.
TEST_F(MainWindowTest, ADatabaseACaseSensitiveServerDoesNotFindIsToldAsTheCollations) {
    connection().failStatement(1,
                               db::Error("Database 'Build_file' does not exist. Make sure that the name is "
                                         "entered correctly.",
                                         "42000", 911));
    connection().answerStatement(
        "SERVERPROPERTY('Collation')",
        {{{"Name"}, {"Collation"}},
         db::Rows{{db::Value(""), db::Value("Latin1_General_CS_AS")},
                  {db::Value("STATION"), db::Value("SQL_Latin1_General_CP1_CI_AS")}}});
    ui::Script boxes{
        {"The server has the case-sensitive collation Latin1_General_CS_AS: the program spells some "
         "names in more than one case and needs a case-insensitive collation there (see "
         "docs/SERVER.md)\n\n"
         "Database 'Build_file' does not exist. Make sure that the name is entered correctly.\n\n"
         "Please notify your IT department.",
         ui::vbInformation, "Notification"}};
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Failed);
    EXPECT_TRUE(boxes.allShown());
}
