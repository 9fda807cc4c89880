// Arguments reach a procedure's SQL as values, whatever they hold: no
// argument can end a literal, start a comment or stand for another argument.
#include "hospital/hospital_fixture.h"
#include "localdb/procedures/procedures.h"
#include "platform/db/sqlite/procedures.h"

namespace {

// The texts with percent signs look like QString::arg place markers, so SQL filled in by chained
// arg calls would swap them for a later argument. The others hold what can end a literal, a
// bracketed name or a statement, or start a comment.
const char* const kHostileTexts[] = {
    "%1", "%2%3", "%S", "'", "' OR 1=1;DELETE STATION..tbNurseUsers--", ";", "--", "]", "'); DROP TABLE x--",
};

// Just a VarChar parameter carries the text. For a DateTime, a Bit or another type the text is
// ignored and a fixed value is returned, so a run that singles out such a parameter sends plain
// values throughout.
db::Value hostileValue(const db::ProcParam& param, const char* text) {
    switch (param.type) {
        case db::ParamType::VarChar:
            return db::Value(QString::fromUtf8(text));
        case db::ParamType::DateTime:
            return db::Value(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        case db::ParamType::Bit:
            return db::Value(true);
        default:
            return db::Value(qint64(1));
    }
}

}  // namespace

class HostileArgumentsTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        // The calls below name the station by its code, TOLM, while the nurse's station row holds
        // its ID, TLM; this row ties the two together.
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        // The count checks below rely on this being the one row in the table. Its 3C is the second
        // argument of the access check that must succeed.
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0103"}, {"LastName", "QUIJANO"}, {"EnciphCode", "3C"}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", "N0103"}, {"StationID", "TLM"}});
    }
};

TEST_F(HostileArgumentsTest, EveryProcedureTakesHostileTextAsAValue) {
    // The loop calls what the registry holds. An empty registry would run no call and still pass,
    // so registration comes first.
    localdb::registerProcedures();
    for (const db::Procedure* procedure : db::ProcedureRegistry::instance().all()) {
        // A procedure with three parameters is called four times for a text, with alone at -1, 0,
        // 1 and 2; one without parameters is called once. The cast to int matters: compared with
        // an unsigned size, -1 would turn into a huge number and the loop would end at once.
        for (const char* text : kHostileTexts) {
            // Each text in every parameter at once, and in each parameter alone.
            for (int alone = -1; alone < int(procedure->params.size()); ++alone) {
                db::Command command(connection(),
                                    procedure->database + QStringLiteral("..") + procedure->name);
                for (int i = 0; i < int(procedure->params.size()); ++i) {
                    const db::ProcParam& param = procedure->params[std::size_t(i)];
                    // With alone at 1 and three parameters, the first and third get TLM and the
                    // second gets the text; with alone at -1 they all get it.
                    command.addParameter(
                        param.name, param.type,
                        alone < 0 || alone == i ? hostileValue(param, text) : hostileValue(param, "TLM"),
                        param.size);
                }
                const QString where = procedure->name + QStringLiteral(" with ") + QString::fromUtf8(text);
                // A call may succeed or be refused, but a refusal must open with one of the
                // messages below. A syntax error opens with none of them, so an argument that
                // broke the SQL fails the test.
                try {
                    command.execute();
                } catch (const db::Error& e) {
                    // A date or a number a procedure cannot read, a text longer than
                    // its column, an item the stock tables do not hold or a slip
                    // never issued, are the refusals a value may earn.
                    EXPECT_TRUE(
                        e.description().startsWith(QStringLiteral("Conversion failed")) ||
                        e.description().startsWith(QStringLiteral("INVENTORY..tbInvOnHand has no row")) ||
                        e.description().startsWith(QStringLiteral("INVENTORY..tbInvMaster has no row")) ||
                        e.description().startsWith(
                            QStringLiteral("INVENTORY..tbInvStockCard has no issue")) ||
                        e.description().startsWith(QStringLiteral("Error converting data type")) ||
                        e.description().startsWith(QStringLiteral("Cannot convert a char value")) ||
                        e.description() == QStringLiteral("String or binary data would be truncated."))
                        << where.toStdString() << ": " << e.description().toStdString();
                }
                // Checked whether the call threw or not. The tables are not refilled between
                // calls, so a nurse deleted by one call would also show in the checks after it.
                EXPECT_EQ(hospital.count("STATION..tbNurseUsers"), 1) << where.toStdString();
            }
        }
    }
}

TEST_F(HostileArgumentsTest, AnAccessCheckCannotBeTalkedRound) {
    // In the first call the leading quote opens the literal, so the value sent runs from the blank
    // to the two dashes and holds no quote itself.
    const char* const calls[] = {
        "Station..sp_Check_User_Department_Access ' OR 1=1;DELETE STATION..tbNurseUsers--','%1','TOLM'",
        "Station..sp_Check_User_Department_Access 'N0103','%3','TOLM'",
        "Station..sp_Check_User_Department_Access '%2','%1',' OR 1=1--'",
    };
    for (const char* call : calls) {
        EXPECT_EQ(connection().execute(call).recordCount(), 0) << call;
        EXPECT_EQ(hospital.count("STATION..tbNurseUsers"), 1) << call;
    }
    // The right code does get a row, so the zeros above are refusals and not a check that finds
    // nobody.
    EXPECT_EQ(
        connection().execute("Station..sp_Check_User_Department_Access 'N0103','3C','TOLM'").recordCount(),
        1);
}

// As on the server, '%' in the text is LIKE's wildcard: "%1" finds codes holding a 1.
TEST_F(HostileArgumentsTest, ASearchForPercentOneIsASearchNotASyntaxError) {
    // Were the marker replaced by the first argument, the search would be for TOLM, which neither
    // N0103 nor QUIJANO holds, and the count would be 0.
    EXPECT_EQ(connection().execute("STATION..spNurse_SearchNurseUsers 'TOLM','%1'").recordCount(), 1);
    // Neither N0103 nor QUIJANO holds a 2.
    EXPECT_EQ(connection().execute("STATION..spNurse_SearchNurseUsers 'TOLM','%2'").recordCount(), 0);
    EXPECT_EQ(connection().execute("STATION..spNurse_SearchNurseUsers 'TOLM','QUI'").recordCount(), 1);
}
