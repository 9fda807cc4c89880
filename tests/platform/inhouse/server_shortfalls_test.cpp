// Start-up's check of the server: every object and column is asked for, and
// each one missing or refused to the login is named, whatever came before it.
#include "../../localdb/server_contract.h"
#include "hospital/hospital_fixture.h"
#include "platform/db/sqlite/procedures.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/server_requirements.h"
#include "replaced_procedure.h"

#include <gtest/gtest.h>
#include "qt_printers.h"

#include <optional>

namespace {

using inhouse::ServerRequirement;

// The place of a requirement in the list: the statement that checks it when
// everything before it is there.
int statementOf(const QString& name) {
    const auto& list = inhouse::serverRequirements();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i) + 1;
    return 0;
}

QString messageOf(db::Connection& connection) {
    return inhouse::shortfallsMessage(inhouse::serverShortfalls(connection));
}

class ServerShortfalls : public HospitalTest {
protected:
    // The table as a hospital's older one: these columns only.
    void replaceTable(const char* table, const char* columns) {
        auto& backend = dynamic_cast<db::SqliteBackend&>(connection().backend());
        backend.executeNative(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
        backend.executeNative(
            QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(table), QLatin1String(columns)));
    }
};

TEST_F(ServerShortfalls, AServerWithEverythingLacksNothing) {
    EXPECT_EQ(messageOf(connection()), "");
}

// Each column missing from a table the hospital has is named, not only the
// first the server reports.
TEST_F(ServerShortfalls, EachMissingColumnIsNamedWithItsTable) {
    replaceTable("BUILD_FILE.tbCoDoctor", "DoctorID, LastName, FirstName, MiddleName");
    replaceTable("PATIENT_DATA.tbPatientHistory",
                 "IDNum, ADMDiagnosis, ChiefComplaint, FinalDiagnosis, Procedures, Height");
    EXPECT_EQ(
        messageOf(connection()),
        "The server has no column Resident in BUILD_FILE..tbCoDoctor that the doctors' names needs (see "
        "docs/SERVER.md)\n"
        "The server has no column AdmittingImpression in PATIENT_DATA..tbPatientHistory that the patient "
        "object's history needs (see docs/SERVER.md)\n"
        "The server has no column Weight in PATIENT_DATA..tbPatientHistory that the patient object's "
        "history needs (see docs/SERVER.md)");
}

// The income reports read the cashier's assessment lines beyond their
// status: a hospital's table without the station or the date is named at
// start, not when the report is printed.
TEST_F(ServerShortfalls, TheAssessmentColumnsTheIncomeReportsReadAreChecked) {
    replaceTable(
        "BILLING.tbCashAssessment",
        "TransNum, Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, UserID, "
        "RecordStatus, PatientName");
    EXPECT_EQ(messageOf(connection()),
              "The server has no column TransDate in BILLING..tbCashAssessment that the station's income "
              "report needs (see docs/SERVER.md)\n"
              "The server has no column StationID in BILLING..tbCashAssessment that the station's income "
              "report needs (see docs/SERVER.md)");
}

struct Refusal {
    const char* label;
    const char* object;  // the requirement whose statement fails
    db::Error error;
    const char* told;  // its line; the table dropped after it is named too, unless the check stopped
    bool goesOn;
};

class ServerRefusals : public ServerShortfalls, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ServerRefusals, EachIsNamedAndTheCheckGoesOnWhileTheServerAnswers) {
    const Refusal& r = GetParam();
    connection().execute(QStringLiteral("DROP TABLE STATION..tbNurseAdministeredMeds"));
    connection().failStatement(statementOf(QString::fromLatin1(r.object)), r.error);
    QStringList expected;
    if (*r.told != '\0') expected << QString::fromUtf8(r.told);
    if (r.goesOn)
        expected << QStringLiteral(
            "The server has no table STATION..tbNurseAdministeredMeds that the medication sheet needs (see "
            "docs/SERVER.md)");
    QStringList told = messageOf(connection()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    told.sort();
    expected.sort();
    EXPECT_EQ(told, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ServerRefusals,
    ::testing::Values(
        Refusal{
            "SelectDenied", "INVENTORY..tbInvOnHand",
            db::Error("The SELECT permission was denied on the object 'tbInvOnHand', database 'INVENTORY', "
                      "schema 'dbo'.",
                      "42000", 229),
            "The login may not use the table INVENTORY..tbInvOnHand that the drug object needs (see "
            "docs/SERVER.md): The SELECT permission was denied on the object 'tbInvOnHand', database "
            "'INVENTORY', schema 'dbo'.",
            true},
        Refusal{
            "ColumnDenied", "PATIENT_DATA..tbPatient",
            db::Error("The SELECT permission was denied on the column 'RoomID' of the object 'tbPatient', "
                      "database 'PATIENT_DATA', schema 'dbo'.",
                      "42000", 230),
            "The login may not use the table PATIENT_DATA..tbPatient that the patient object needs (see "
            "docs/SERVER.md): The SELECT permission was denied on the column 'RoomID' of the object "
            "'tbPatient', database 'PATIENT_DATA', schema 'dbo'.",
            true},
        Refusal{
            "NoUserInTheDatabase", "RADIOLOGY..tbHSResult",
            db::Error("The server principal \"nurse_app\" is not able to access the database \"RADIOLOGY\" "
                      "under the current security context.",
                      "08004", 916),
            "The login may not use the table RADIOLOGY..tbHSResult that the print of heart-station results "
            "needs (see docs/SERVER.md): The server principal \"nurse_app\" is not able to access the "
            "database \"RADIOLOGY\" under the current security context.",
            true},
        Refusal{
            "ViewOverAMissingTable", "STATION..tbNurseUsers",
            db::Error("Could not use view or function 'STATION.dbo.tbNurseUsers' because of binding errors.",
                      "42000", 4413),
            "The server could not use the table STATION..tbNurseUsers that sign-in needs (see "
            "docs/SERVER.md): Could not use view or function 'STATION.dbo.tbNurseUsers' because of binding "
            "errors.",
            true},
        Refusal{
            "MissingTable", "BUILD_FILE..tbCoDosage",
            db::Error("Invalid object name 'BUILD_FILE..tbCoDosage'.", "42S02", 208),
            "The server has no table BUILD_FILE..tbCoDosage that the dosage list needs (see docs/SERVER.md)",
            true},
        Refusal{
            "ConnectionLost", "BUILD_FILE..tbCoDosage",
            db::Error("The connection to the database server was lost (Write to the server failed). Sign in "
                      "again.",
                      "08S01", 0),
            "", false},
        Refusal{"TimeOut", "INVENTORY..tbInvOnHand", db::Error("Query timeout expired", "HYT00", 0), "",
                false}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.label); });

// The server's and the databases' collations, as a SQL Server answers them
// (the embedded hospital's is case-insensitive): one that tells case apart
// is named, since the program's statements spell some names in two cases.
struct Collations {
    const char* label;
    std::vector<std::pair<const char*, const char*>> answered;  // "" the server; nullptr: no such database
    const char* told;
};

class CollationShortfalls : public ServerShortfalls, public ::testing::WithParamInterface<Collations> {};

TEST_P(CollationShortfalls, ACaseSensitiveOneIsNamed) {
    db::Rows rows;
    for (const auto& [name, collation] : GetParam().answered)
        rows.push_back({db::Value(name), collation ? db::Value(collation) : db::Value()});
    connection().answerStatement(QStringLiteral("SERVERPROPERTY('Collation')"),
                                 {{{QStringLiteral("Name")}, {QStringLiteral("Collation")}}, rows});
    EXPECT_EQ(messageOf(connection()), QString::fromUtf8(GetParam().told));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CollationShortfalls,
    ::testing::Values(
        Collations{"CaseInsensitive",
                   {{"", "SQL_Latin1_General_CP1_CI_AS"},
                    {"STATION", "Latin1_General_CI_AS"},
                    {"CAPD", nullptr},
                    {"BILLING", "Latin1_General_CI_AS"}},
                   ""},
        // Sign-in's own join of STATION and BUILD_FILE fails under two (468).
        Collations{"DifferentCaseInsensitiveDatabases",
                   {{"", "SQL_Latin1_General_CP1_CI_AS"},
                    {"STATION", "Latin1_General_CI_AS"},
                    {"BUILD_FILE", "SQL_Latin1_General_CP1_CI_AS"},
                    {"CAPD", nullptr},
                    {"BILLING", "Latin1_General_CI_AS"}},
                   "The databases do not share one collation (STATION, BILLING: Latin1_General_CI_AS; "
                   "BUILD_FILE: SQL_Latin1_General_CP1_CI_AS): the program compares texts of different "
                   "databases and needs one collation in all ten (see docs/SERVER.md)"},
        Collations{
            "CaseSensitiveDatabase",
            {{"", "SQL_Latin1_General_CP1_CI_AS"}, {"PATIENT_DATA", "Latin1_General_CS_AS"}},
            "The database PATIENT_DATA has the case-sensitive collation Latin1_General_CS_AS: the program "
            "spells some names in more than one case and needs a case-insensitive collation there (see "
            "docs/SERVER.md)"},
        Collations{"BinaryServerAndDatabase",
                   {{"", "Latin1_General_BIN2"}, {"STATION", "Latin1_General_100_BIN2_UTF8"}},
                   "The server has the case-sensitive collation Latin1_General_BIN2: the program spells some "
                   "names in more than one case and needs a case-insensitive collation there (see "
                   "docs/SERVER.md)\n"
                   "The database STATION has the case-sensitive collation Latin1_General_100_BIN2_UTF8: the "
                   "program spells some names in more than one case and needs a case-insensitive collation "
                   "there (see docs/SERVER.md)"}),
    [](const ::testing::TestParamInfo<Collations>& info) { return std::string(info.param.label); });

// The collations are asked after every object and column.
TEST_F(ServerShortfalls, CollationsTheServerDoesNotTellAreSaidSo) {
    connection().failStatement(int(inhouse::serverRequirements().size()) + 1,
                               db::Error("Incorrect syntax near 'Collation'.", "42000", 102));
    EXPECT_EQ(messageOf(connection()),
              "The server could not tell the collations of the server and the ten databases (see "
              "docs/SERVER.md): Incorrect syntax near 'Collation'.");
}

// A run of the inventory script that stopped before a procedure's text left
// the script's placeholder, which the catalogue lists as it lists the
// procedure (the nurse would meet it first at a post, as "too many arguments
// specified", 8144): it is told in the placeholder's own words.
TEST_F(ServerShortfalls, AProcedureStillTheScriptsPlaceholderIsToldInItsOwnWords) {
    const QString words = QStringLiteral(
        "INVENTORY..sp_Nurse_AppendStockCard is not installed: run server/INVENTORY.sql again, to its end "
        "(docs/SERVER.md).");
    ASSERT_TRUE(server_contract::readText(QStringLiteral("server/INVENTORY.sql"))
                    .contains(QLatin1String(
                        " is not installed: run server/INVENTORY.sql again, to its end (docs/SERVER.md).''")))
        << "the placeholder the script makes says the same";
    const ReplacedProcedure placeholder(
        {QStringLiteral("INVENTORY"),
         QStringLiteral("sp_Nurse_AppendStockCard"),
         {},
         [words](db::ProcContext&) -> db::ResultSet { throw db::Error(words); }});
    EXPECT_EQ(messageOf(connection()), words);
}

// The program calls dbo's procedure: a procedure of the same name in another
// schema, with its parameters, does not hide dbo's placeholder.
TEST_F(ServerShortfalls, AProcedureOfAnotherSchemaDoesNotStandInForDbos) {
    const ReplacedProcedure placeholder({QStringLiteral("INVENTORY"),
                                         QStringLiteral("sp_Nurse_AppendStockCard"),
                                         {},
                                         [](db::ProcContext&) -> db::ResultSet { return {}; }});
    const QString alone = messageOf(connection());
    ASSERT_TRUE(alone.contains(QLatin1String("sp_Nurse_AppendStockCard"))) << alone.toStdString();
    auto& backend = dynamic_cast<db::SqliteBackend&>(connection().backend());
    backend.executeNative(QStringLiteral(
        "INSERT INTO temp.sys_procedures VALUES ('INVENTORY', 'sp_Nurse_AppendStockCard', 5, 99999)"));
    backend.executeNative(
        QStringLiteral("INSERT INTO temp.information_schema_parameters VALUES ('INVENTORY', 'audit', "
                       "'sp_Nurse_AppendStockCard', '@IdNum', 1, 'IN', 'varchar', 15)"));
    EXPECT_EQ(messageOf(connection()), alone);
}

}  // namespace
