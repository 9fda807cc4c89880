// The scripts in server/ that add the program's own objects to the hospital's
// SQL Server: that they read as T-SQL a 2012 server runs twice without harm,
// that each procedure takes the embedded stand-in's parameters, and that its
// body, run on the embedded hospital, does what the stand-in does.
#include "hospital/hospital_fixture.h"
#include "localdb/procedures/procedures.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "platform/db/tsql/token.h"
#include "platform/db/tsql/translator.h"
#include "server_contract.h"

#include <QHash>
#include <string>

namespace {

using namespace server_contract;
using db::tsql::Token;
using db::tsql::TokenKind;

// The databases whose scripts scripts() looks for. A file under server/ named for something not
// listed here is passed over by every test that goes through scripts(); the temporary-object test
// reads the directory itself instead, so it sees such files too.
const QStringList kServerDatabases{"BILLING",    "BUILD_FILE",   "CAPD",      "HEMODIALYSIS", "INVENTORY",
                                   "LABORATORY", "PATIENT_DATA", "RADIOLOGY", "SCHEDULE",     "STATION"};

// Returns database names, not file names, in the order of the list above. A listed database
// without a script is left out without a failure, so a test that must not pass on nothing has to
// check for an empty result or count what it checked.
QStringList scripts() {
    QStringList found;
    for (const QString& db : kServerDatabases)
        if (QFileInfo::exists(checkout().filePath(QStringLiteral("server/%1.sql").arg(db)))) found << db;
    return found;
}

// A batch as tokens, with the text of each.
struct Tokens {
    // The tokens hold byte offsets into the UTF-8 text, so the text is converted once and kept
    // beside them. The list is made from the member utf8, not from the argument, which works only
    // because utf8 is declared before list and so is initialized first.
    explicit Tokens(const QString& text) : utf8(text.toStdString()), list(db::tsql::tokenize(utf8)) {}
    // Cuts the bytes first and converts after, since the offsets count UTF-8 bytes and not QString
    // characters. An index past the end throws from at(), unlike word(), which answers false.
    QString text(std::size_t i) const {
        const Token& t = list.at(i);
        return QString::fromStdString(utf8.substr(t.begin, t.end - t.begin));
    }
    // False past the end of the list, so callers may ask about i + 1 or i + 2 without checking the
    // size. Only a token of kind Word matches, whatever its case; the same letters in a token of
    // another kind do not count.
    bool word(std::size_t i, const char* w) const {
        return i < list.size() && list[i].kind == TokenKind::Word &&
               text(i).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    // Must stay declared before list, whose initializer reads it.
    std::string utf8;
    std::vector<Token> list;
};

// A procedure's header taken apart by procedureOf. parameters and types run in parallel, one type
// for each parameter at the same index, while optional holds only the names of those with a
// default, in the order they are declared.
struct ScriptProcedure {
    QString name;
    QStringList parameters;  // "@Name", in order
    QStringList types;       // each one's declared type: "varchar(15)", "int"
    QStringList optional;    // those with a default
    QString body;            // after AS
};

// "ALTER PROCEDURE dbo.Name @A type, @B type = NULL AS body".
ScriptProcedure procedureOf(const QString& batch) {
    // The header has a fixed shape: tokens 0 to 3 are ALTER, PROCEDURE, dbo and the dot, token 4
    // is the name, and parameters start at 5. For "@A varchar(15), @B int = NULL AS" the result is
    // parameters @A and @B, types "varchar(15)" and "int", and optional @B.
    const Tokens t(batch);
    ScriptProcedure p;
    p.name = t.text(4);
    std::size_t i = 5;
    int depth = 0;
    bool inType = false;
    // Only an AS outside parentheses ends the header. The order of the steps in the loop matters:
    // a comma or an equals sign closes the type before anything is added to it, and a variable
    // opens its type only after the adding step, so neither the separator nor the parameter's own
    // name gets into the type text.
    for (; i < t.list.size() && !(depth == 0 && t.word(i, "AS")); ++i) {
        if (t.text(i) == QLatin1String("(")) ++depth;
        if (t.text(i) == QLatin1String(")")) --depth;
        // A comma inside parentheses belongs to the type: in decimal(10,2) the depth is 1 at the
        // comma, so the type goes on to the closing parenthesis. After an equals sign the tokens
        // are the default's value and are not kept.
        if (depth == 0 && (t.text(i) == QLatin1String(",") || t.text(i) == QLatin1String("=")))
            inType = false;
        if (inType) p.types.last() += t.text(i).toLower();
        if (t.list[i].kind == TokenKind::Variable) {
            p.parameters << t.text(i);
            p.types << QString();
            inType = true;
        }
        // The equals sign follows the parameter it gives a default to, so that parameter is the
        // last one added. An equals sign before any parameter would find the list empty.
        if (t.text(i) == QLatin1String("=")) p.optional << p.parameters.last();
    }
    // The loop stopped on AS, and the body is the text after it, byte for byte, with its line
    // breaks. A header without AS leaves i at the end of the list, and at() throws.
    p.body = QString::fromStdString(t.utf8.substr(t.list.at(i).end));
    return p;
}

// Reads the procedures as installedProcedures gives them, in that order. The name beside each text
// is not used here: procedureOf takes it from the header itself.
std::vector<ScriptProcedure> proceduresIn(const QString& database) {
    std::vector<ScriptProcedure> found;
    for (const auto& [name, text] :
         installedProcedures(readText(QStringLiteral("server/%1.sql").arg(database))))
        found.push_back(procedureOf(text));
    return found;
}

TEST(ServerScripts, EachReadsAsTSqlThatMayRunTwice) {
    // Matches a batch that opens with the check that a dbo object is missing, and captures the
    // object's name. It is tried on the batch without its comment lines, because the anchor at the
    // start allows only white space before the IF.
    const QRegularExpression guard(QStringLiteral("^\\s*IF OBJECT_ID\\(N'dbo\\.(\\w+)'\\) IS NULL\\s"),
                                   QRegularExpression::CaseInsensitiveOption);
    ASSERT_FALSE(scripts().isEmpty());
    for (const QString& database : scripts()) {
        SCOPED_TRACE(database.toStdString());
        const QStringList all = scriptBatches(readText(QStringLiteral("server/%1.sql").arg(database)));
        ASSERT_FALSE(all.isEmpty());
        const Tokens first(all.first());
        bool chosen = false;
        // The name after USE is compared with its case and without brackets, so the script has to
        // write it just as the list of databases does.
        for (std::size_t i = 0; i + 1 < first.list.size(); ++i)
            chosen = chosen || (first.word(i, "USE") && first.text(i + 1) == database);
        EXPECT_TRUE(chosen) << "the first batch chooses the database";
        // Counted across the batches of one script, not within one, since a transaction may begin
        // in one batch and be committed in a later one. The count may not fall below zero on the
        // way and must be back at zero after the last batch.
        int transactions = 0;     // a procedure's ALTER stands in one with what the script keeps of it
        QStringList texts = all;  // each batch, and each procedure's text the script installs
        for (const auto& [name, text] :
             installedProcedures(readText(QStringLiteral("server/%1.sql").arg(database)))) {
            // The header has to be spelled exactly so, with the name ending its line. That fixed
            // start is what lets procedureOf find the name at token 4.
            EXPECT_TRUE(text.startsWith(QStringLiteral("ALTER PROCEDURE dbo.") + name + QLatin1Char('\n')))
                << text.left(80).toStdString();
            texts << text;
        }
        for (const QString& batch : texts) {
            SCOPED_TRACE(batch.left(120).toStdString());
            const Tokens t(batch);  // throws on text the server would refuse before parsing
            // These two start again at zero for each text, as a block or a parenthesis cannot run
            // over a GO, while the transactions count above goes on.
            int blocks = 0, parentheses = 0;
            for (std::size_t i = 0; i < t.list.size(); ++i) {
                const bool tran = t.word(i + 1, "TRANSACTION") || t.word(i + 1, "TRAN");
                // A text that starts with ALTER is a procedure's: its transactions belong to the
                // time it is called, not to the run of the script, so they stay out of this count
                // and are balanced on their own further down.
                if (t.word(i, "BEGIN") && tran && !t.word(0, "ALTER")) ++transactions;
                if (t.word(i, "COMMIT") && tran && !t.word(0, "ALTER")) --transactions;
                EXPECT_GE(transactions, 0);
                // BEGIN TRANSACTION is closed by COMMIT and not by END, so it opens no block here.
                // CASE counts as one because it takes an END as well: "BEGIN SELECT CASE WHEN 1 =
                // 1 THEN 2 END END" goes 1, 2, 1, 0.
                if ((t.word(i, "BEGIN") && !tran) || t.word(i, "CASE")) ++blocks;
                if (t.word(i, "END")) --blocks;
                if (t.text(i) == QLatin1String("(")) ++parentheses;
                if (t.text(i) == QLatin1String(")")) --parentheses;
                EXPECT_GE(blocks, 0);
                EXPECT_GE(parentheses, 0);
                // In DROP TABLE #Name the name is two tokens after DROP, so that token has to be a
                // temporary name. A DROP too near the end of the text to have one fails as well.
                EXPECT_FALSE(t.word(i, "DROP") &&
                             (i + 2 >= t.list.size() || t.list[i + 2].kind != TokenKind::TempName))
                    << "nothing the hospital has is dropped, only the run's own temporary objects";
                EXPECT_FALSE(t.word(i, "CREATE") && t.word(i + 1, "OR")) << "CREATE OR ALTER needs 2016 SP1";
            }
            EXPECT_EQ(blocks, 0) << "BEGIN/CASE and END";
            EXPECT_EQ(parentheses, 0);
            if (t.word(0, "CREATE") || t.word(0, "ALTER")) {
                int inBody = 0;  // a procedure's own transactions
                // The two word tests are booleans, so their difference is 1 for BEGIN TRANSACTION,
                // -1 for COMMIT TRANSACTION and 0 for the word after anything else. The sum is
                // zero when the text has as many of one as of the other.
                for (std::size_t i = 0; i + 1 < t.list.size(); ++i)
                    inBody += t.word(i + 1, "TRANSACTION") ? t.word(i, "BEGIN") - t.word(i, "COMMIT") : 0;
                EXPECT_EQ(inBody, 0) << "each transaction a procedure begins it commits";
            }
            const auto match = guard.match(withoutCommentLines(batch));
            // texts holds both the script's batches and the procedure texts taken out of its
            // install calls. An ALTER found among the batches themselves would run
            // unconditionally, over a procedure of that name that may be the hospital's.
            EXPECT_FALSE(t.word(0, "ALTER") && all.contains(batch))
                << "a procedure is altered only by the call that decides it is the script's";
            // In CREATE TABLE dbo.Name the name is the fourth token after CREATE, hence the i + 4.
            // It has to be the very name the batch's opening check captured, case included, so one
            // guard covers one table and not a second one in the same batch.
            for (std::size_t i = 0; i + 4 < t.list.size(); ++i) {
                if (!t.word(i, "CREATE") || !t.word(i + 1, "TABLE")) continue;
                // Whatever the object of that name is: a view the hospital made stays.
                EXPECT_TRUE(match.hasMatch() && match.captured(1) == t.text(i + 4))
                    << "a table is created only where it is missing";
            }
        }
        EXPECT_EQ(transactions, 0) << "each transaction begun is committed";
    }
}

// A second run in the same session (SSMS keeps one per window) finds the
// first run's temporary objects there: each is dropped before it is made.
TEST(ServerScripts, EachTemporaryObjectIsDroppedBeforeItIsMade) {
    // Taken from the directory and not from scripts(), so a script that is not named for a
    // database is held to this rule too.
    const QStringList files = QDir(checkout().filePath(QStringLiteral("server")))
                                  .entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    int made = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Tokens t(readText(QStringLiteral("server/") + file));
        // Starts at 1 because the INTO test looks one token back, and stops two before the end so
        // that name, which is at most i + 2, is always inside the list.
        for (std::size_t i = 1; i + 2 < t.list.size(); ++i) {
            QString kind;
            std::size_t name = i + 1;
            // SELECT ... INTO #Name makes the table it names, while INSERT INTO #Name writes to
            // one that is already there, so only the first needs a drop.
            if (t.word(i, "INTO") && !t.word(i - 1, "INSERT")) kind = QStringLiteral("TABLE");
            if (t.word(i, "CREATE") && (t.word(i + 1, "TABLE") || t.word(i + 1, "PROCEDURE")))
                kind = t.text(i + 1).toUpper(), name = i + 2;
            if (kind.isEmpty() || t.list[name].kind != TokenKind::TempName) continue;
            // The drop is searched for only in the text before the statement that makes the
            // object, and letter for letter. For a table #Kept that is "IF
            // OBJECT_ID(N'tempdb..#Kept') IS NOT NULL DROP TABLE #Kept;", so another spacing,
            // another case or a missing semicolon fails the test.
            const QString before = QString::fromStdString(t.utf8.substr(0, t.list[i].begin));
            EXPECT_TRUE(before.contains(QStringLiteral("IF OBJECT_ID(N'tempdb..%1') IS NOT NULL DROP %2 %1;")
                                            .arg(t.text(name), kind)))
                << t.text(name).toStdString() << " is made without being dropped first";
            ++made;
        }
    }
    // Keeps the test from passing when the loop recognized nothing to check.
    EXPECT_GE(made, 2);
}

// Each table a script creates: its name and its column definitions as tokens.
std::vector<std::pair<QString, QString>> tablesIn(const QString& text) {
    // Both sides of a comparison go through here, so line breaks, comments the tokenizer skips and
    // the case of letters make no difference, while the order of columns does. "CREATE TABLE dbo.T
    // (A int, B varchar(5))" gives T and "A INT , B VARCHAR ( 5 )".
    std::vector<std::pair<QString, QString>> tables;
    const Tokens t(text);
    for (std::size_t i = 0; i + 1 < t.list.size(); ++i) {
        if (!t.word(i, "CREATE") || !t.word(i + 1, "TABLE")) continue;
        std::size_t at = i + 2;
        // Steps over dbo and its dot, so a table is listed under its bare name whether or not the
        // script writes the schema.
        if (t.word(at, "dbo")) at += 2;
        const QString name = t.text(at);
        QStringList definition;
        int depth = 0;
        for (std::size_t j = at + 1; j < t.list.size(); ++j) {
            // The outer parentheses are left out: the opening one is at at + 1, which the last
            // step skips, and the closing one brings depth to zero and ends the loop before it is
            // added. Parentheses within a column's type stay, as depth is then still 1 after they
            // close.
            if (t.text(j) == QLatin1String("(")) ++depth;
            if (t.text(j) == QLatin1String(")") && --depth == 0) break;
            if (j > at + 1) definition << t.text(j).toUpper();
        }
        tables.emplace_back(name, definition.join(QLatin1Char(' ')));
    }
    return tables;
}

// The tables a script creates are the embedded hospital's, column for column,
// and the dialect reads their definitions.
TEST(ServerScripts, TheirTablesAreTheEmbeddedHospitals) {
    int checked = 0;
    for (const QString& database : scripts()) {
        const QString script = readText(QStringLiteral("server/%1.sql").arg(database));
        // Keyed by the name in capitals, as the two files may write it in different case. A table
        // the embedded schema lacks comes back as an empty definition, which fails the comparison
        // below instead of being skipped.
        QHash<QString, QString> embedded;
        for (const auto& [name, definition] :
             tablesIn(readText(QStringLiteral("localdb/schema/%1.sql").arg(database))))
            embedded.insert(name.toUpper(), definition);
        for (const auto& [name, definition] : tablesIn(script)) {
            SCOPED_TRACE((database + QStringLiteral("..") + name).toStdString());
            EXPECT_EQ(definition.toStdString(), embedded.value(name.toUpper()).toStdString());
            db::tsql::Context context;
            // The statement names its table only as dbo.Name, so the translator has to be told
            // which database that is in.
            context.currentDatabase = database;
            const auto statements = db::tsql::translate(
                QStringLiteral("CREATE TABLE dbo.%1 (%2)").arg(name, definition), context);
            ASSERT_EQ(statements.size(), 1u);
            EXPECT_EQ(statements[0].kind, db::tsql::Statement::Kind::Sql);
            ++checked;
        }
    }
    // The exact number of tables in all the scripts together. Adding one to a script or removing
    // one means changing this number, which also shows when tablesIn stops finding them.
    EXPECT_EQ(checked, 4);
}

using ServerScriptsOnTheHospital = HospitalTest;

// Each parameter as "@Name type": its type and length as the embedded
// hospital answers information_schema.parameters for the stand-in.
QStringList declaredByStandIn(db::Connection& connection, const QString& database, const QString& name) {
    // Builds the same text procedureOf and the caller build from the script, such as "@ItemID
    // varchar(15)" or "@Mode int", so the two lists can be compared as strings. Only a character
    // length is put in parentheses; a type that has none stands alone.
    QStringList declared;
    db::Recordset rs = connection.execute(
        QStringLiteral("SELECT parameter_name, data_type, character_maximum_length FROM "
                       "%1.information_schema.parameters WHERE specific_name = %2 ORDER BY ordinal_position")
            .arg(database, db::quote(name)));
    for (; !rs.eof(); rs.moveNext()) {
        QString type = rs[1].toString().toLower();
        if (!rs[2].isNull()) type += QStringLiteral("(%1)").arg(rs[2].toString());
        declared << rs[0].toString() + QLatin1Char(' ') + type;
    }
    return declared;
}

// Every procedure the embedded hospital registers is the hospital's own or
// ships in its database's script, with the stand-in's parameters: their
// names, types, lengths and defaults. A shorter text or a whole number where
// the stand-in takes more would cut what the ward sends.
TEST_F(ServerScriptsOnTheHospital, TheyShipEveryProcedureTheProgramAddsWithItsParameters) {
    // Fills the registry the loop below goes through, so it has to come first.
    localdb::registerProcedures();
    const QSet<QString> hospitalOwn = hospitalObjects();
    const QSet<QString> notNeeded = notNeededOnTheServer();
    QHash<QString, ScriptProcedure> shipped;
    for (const QString& database : scripts())
        for (const ScriptProcedure& p : proceduresIn(database)) shipped.insert(key(database, p.name), p);
    QStringList missing;
    for (const db::Procedure* p : db::ProcedureRegistry::instance().all()) {
        const QString name = key(p->database, p->name);
        if (hospitalOwn.contains(name) || notNeeded.contains(name)) continue;
        if (!shipped.contains(name)) {
            missing << name;
            continue;
        }
        const ScriptProcedure& script = shipped[name];
        QStringList declared, optional;
        for (qsizetype i = 0; i < script.parameters.size(); ++i)
            declared << script.parameters[i] + QLatin1Char(' ') + script.types.value(i);
        // The names are gathered in the order of the parameters, as procedureOf does for the
        // script, so the joined texts agree only if the same parameters have a default. The
        // default values themselves are not compared.
        for (const db::ProcParam& param : p->params)
            if (param.defaultValue) optional << param.name;
        EXPECT_EQ(
            declared.join(QStringLiteral(", ")).toStdString(),
            declaredByStandIn(connection(), p->database, p->name).join(QStringLiteral(", ")).toStdString())
            << name.toStdString();
        EXPECT_EQ(script.optional.join(' ').toStdString(), optional.join(' ').toStdString())
            << name.toStdString();
        shipped.remove(name);
    }
    EXPECT_TRUE(missing.isEmpty()) << "registered but not shipped: " << missing.join(' ').toStdString();
    EXPECT_TRUE(shipped.isEmpty()) << "shipped but no stand-in: "
                                   << QStringList(shipped.keys()).join(' ').toStdString();
}

// The embedded hospital runs a script's procedure body as the server would
// run the procedure: the arguments in place of the parameters, the
// transaction the connection's.
class ScriptedProcedures : public HospitalTest {
protected:
    using Arguments = QHash<QString, db::Value>;

    // The rows both sides are run against, added after the base class has set up the hospital.
    // They differ on purpose: 1001 is a plain item with a second, inactive stock row at PH2, 1002
    // is inactive in the master but has a generic name and a classification, and 2001 belongs to
    // another section. None of the rows added here gives any item stock at CS1 or PH3, which later
    // tests ask for.
    void SetUp() override {
        HospitalTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"LocationID", "PH1"}});
        hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}, {"StationID", "TLM"}});
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0101"}, {"LastName", "CRUZ"}, {"FirstName", "ANA"}});
        hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "1001"},
                                                   {"ItemName", "PARACETAMOL 500MG"},
                                                   {"Description", "TAB"},
                                                   {"UnitPrice", 5},
                                                   {"SectionID", "20"}});
        hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "1002"},
                                                   {"ItemName", "ROCEPHIN"},
                                                   {"GenericID", "G09"},
                                                   {"ItemClassificationID", "I"},
                                                   {"UnitPrice", 450},
                                                   {"OutPatientPrice", 520},
                                                   {"Inactive", true}});
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "2001"}, {"ItemName", "GAUZE"}, {"SectionID", "21"}});
        hospital.insert("INVENTORY..tbForGeneric", {{"GenericID", "G09"}, {"GenericName", "CEFTRIAXONE"}});
        hospital.insert("INVENTORY..tbInvClassification",
                        {{"ClassificationID", "I"}, {"Classification", "IMPORTED"}});
        // A code longer than a short text parameter would keep.
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "PARA500TAB01"}, {"ItemName", "PARACETAMOL"}, {"UnitPrice", 2.5}});
        for (const char* item : {"1001", "1002", "2001", "PARA500TAB01"})
            hospital.insert("INVENTORY..tbInvOnHand",
                            {{"ItemID", item}, {"LocationID", "PH1"}, {"OnHand", 10}});
        hospital.insert("INVENTORY..tbInvOnHand",
                        {{"ItemID", "1001"}, {"LocationID", "PH2"}, {"OnHand", 4}, {"Inactive", true}});
        // One line of patient A0001's stock card, at PH1 and at 5 for each unit. A null memo is
        // stored as NULL and not as an empty text, and a negative quantity stands for goods that
        // came back.
        const auto issue = [&](const char* slip, const char* item, double quantity, const char* memo) {
            hospital.insert("INVENTORY..tbInvStockCard",
                            {{"Refnum", slip},
                             {"CreditMemoNum", memo ? db::Value(memo) : db::Value()},
                             {"IdNum", "A0001"},
                             {"ItemID", item},
                             {"RevenueID", "PH"},
                             {"LocationID", "PH1"},
                             {"Quantity", quantity},
                             {"Amount", quantity * 5},
                             {"TransDate", "2026-12-11 08:15:00"},
                             {"UserID", "N0101"},
                             {"Remarks", quantity < 0 ? "wrong item" : ""}});
        };
        // On slip C100 item 1001 has 4 issued and 1 returned under memo CM9, and 2001 has 2
        // issued. On C101 the 1 issued is cancelled by a line of -1 without a memo, so its
        // quantities add up to 0.
        issue("C100", "1001", 4, nullptr);
        issue("C100", "2001", 2, nullptr);
        issue("C101", "1001", 1, nullptr);
        issue("C101", "1001", -1, nullptr);
        issue("C100", "1001", -1, "CM9");
    }

    const db::Procedure& standIn(const QString& name) {
        localdb::registerProcedures();
        const db::Procedure* p = db::ProcedureRegistry::instance().find(QStringLiteral("INVENTORY"), name);
        if (p == nullptr) throw std::runtime_error("no stand-in");
        return *p;
    }

    static QString literalOf(const Arguments& args, const QString& parameter) {
        for (auto it = args.cbegin(); it != args.cend(); ++it)
            if (it.key().compare(parameter, Qt::CaseInsensitive) == 0) return db::sqlLiteral(it.value());
        return QStringLiteral("NULL");
    }

    // The stand-in called as the in-house object calls it, every argument by place.
    QString call(const QString& name, const Arguments& args) {
        QStringList literals;
        for (const db::ProcParam& param : standIn(name).params) literals << literalOf(args, param.name);
        return QStringLiteral("INVENTORY..%1 %2").arg(name, literals.join(QLatin1Char(',')));
    }

    // The script's body with the arguments in place of its parameters, each
    // converted to the parameter's declared type as the server passes it (a
    // text cut to its length, a number to its kind); its BEGIN/COMMIT
    // TRANSACTION are the connection's here.
    QString body(const QString& name, const Arguments& args) {
        for (const ScriptProcedure& p : proceduresIn(QStringLiteral("INVENTORY"))) {
            if (p.name != name) continue;
            // Keyed in small letters, as the body may write a parameter in another case than the
            // header does.
            QHash<QString, QString> typeOf;
            for (qsizetype i = 0; i < p.parameters.size(); ++i)
                typeOf.insert(p.parameters[i].toLower(), p.types[i]);
            const Tokens t(p.body);
            std::string out;
            std::size_t at = 0;
            // Copies the body piece by piece: the text between the replaced tokens goes over
            // unchanged, and at marks how far it has been copied. With @LocationID declared
            // varchar(5) and given PH1, "= @LocationID" becomes "= convert(varchar(5), ...)"
            // around the literal for PH1. A variable that is not a parameter has no type in
            // typeOf, so the bodies run here have to do without variables of their own.
            for (std::size_t i = 0; i < t.list.size(); ++i) {
                const Token& token = t.list[i];
                const bool tran = (t.word(i, "BEGIN") || t.word(i, "COMMIT")) && t.word(i + 1, "TRANSACTION");
                if (token.kind != TokenKind::Variable && !tran) continue;
                out += t.utf8.substr(at, token.begin - at);
                if (tran) {
                    // Moves past both words, BEGIN or COMMIT and the TRANSACTION after it, and
                    // writes nothing in their place. run() has already begun the transaction that
                    // the body's writes belong to.
                    at = t.list[++i].end;
                } else {
                    out += QStringLiteral("convert(%1, %2)")
                               .arg(typeOf.value(t.text(i).toLower()), literalOf(args, t.text(i)))
                               .toStdString();
                    at = token.end;
                }
            }
            return QString::fromStdString(out + t.utf8.substr(at));
        }
        throw std::runtime_error("no script procedure");
    }

    // A batch as the server runs it: a write followed by "IF @@ROWCOUNT = 0
    // [AND condition] THROW n, N'words', 1;" refuses with those words when it
    // touched no row (and the condition holds).
    db::Recordset execute(const QString& sql) {
        // Group 1 is the extra condition, if there is one, and group 2 the words with their quotes
        // still doubled. "IF @@ROWCOUNT = 0 AND 1 > 0 THROW 50001, N'It''s missing', 1;" gives "1
        // > 0" and "It''s missing". A guard written in another form is not found here and goes to
        // the connection with the text around it.
        static const QRegularExpression guard(QStringLiteral(
            "IF @@ROWCOUNT = 0(?: AND ([^\\n]+?))?\\s+THROW 5\\d{4}, N'((?:[^']|'')*)', \\d+;"));
        qsizetype at = 0;
        for (auto it = guard.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            // Runs everything since the last guard, ending with the write this guard is about. The
            // row count has to be asked for straight after it and before the condition, which is a
            // query of its own and would replace the count.
            connection().execute(sql.mid(at, m.capturedStart() - at));
            const bool untouched =
                connection().execute(QStringLiteral("SELECT @@ROWCOUNT AS N"))[0].toInt() == 0;
            const bool holds = m.captured(1).isEmpty() ||
                               connection()
                                       .execute(QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END AS N")
                                                    .arg(m.captured(1)))[0]
                                       .toInt() == 1;
            if (untouched && holds)
                throw db::Error(m.captured(2).replace(QLatin1String("''"), QLatin1String("'")));
            at = m.capturedEnd();
        }
        return connection().execute(sql.mid(at));
    }

    // What a run leaves: its rows, or the words it was refused with (a
    // refusal rolls back the whole transaction, XACT_ABORT's and the ward's
    // saves' alike), and the tables the procedures write.
    QStringList run(const QString& sql) {
        // Ends by rolling back, so two runs in a row start from the same rows and their results
        // can be compared line by line. The first entry is either the refusal or the first line of
        // the result, which is what the tests below look at with value(0).
        QStringList seen;
        connection().BeginTrans();
        try {
            db::Recordset rs = execute(sql);
            seen << rowsOf(rs);
        } catch (const db::Error& refusal) {
            // Undoes what the refused SQL wrote before the tables are read, then begins a new
            // transaction so that the rollback at the end has one to close on this path too.
            connection().RollbackTrans();
            connection().BeginTrans();
            seen << QStringLiteral("refused: ") + QString::fromUtf8(refusal.what());
        }
        // Whole tables are compared, not just the new lines, so a write to a row that should have
        // been left alone shows up as well.
        for (const char* table :
             {"INVENTORY..tbInvStockCard", "INVENTORY..tbInvOnHand", "BILLING..tbBillDailyBill"}) {
            db::Recordset rows =
                connection().execute(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            seen << QLatin1String(table) << rowsOf(rows);
        }
        connection().RollbackTrans();
        return seen;
    }

    // The first line has the column names, so a column with another name or in another place is a
    // difference even when there are no rows. NULL is written out to tell it from an empty text,
    // and a statement that returns no recordset gives "(no rows)", unlike a query that found
    // nothing, which still gives its headings.
    static QStringList rowsOf(db::Recordset& rs) {
        QStringList rows;
        if (!rs.isOpen()) return {QStringLiteral("(no rows)")};
        QStringList names;
        for (int f = 0; f < rs.fieldCount(); ++f) names << rs.fieldName(f);
        rows << names.join(QLatin1Char('|'));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList values;
            for (int f = 0; f < rs.fieldCount(); ++f)
                values << (rs[f].isNull() ? QStringLiteral("NULL") : rs[f].toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Compares the returned rows, or the refusal's words, together with the tables run() reads
    // afterwards. Two refusals count as the same only when their words are the same.
    void expectSameAsStandIn(const QString& name, const Arguments& args) {
        SCOPED_TRACE(call(name, args).toStdString());
        const QStringList byStandIn = run(call(name, args));
        EXPECT_EQ(run(body(name, args)).join('\n').toStdString(), byStandIn.join('\n').toStdString());
    }
};

// Beside the plain item these take a stock row that is inactive, an item that is inactive in the
// master, a location where SetUp stocks nothing, and a code of 12 characters that a shorter
// parameter type would cut, so that it no longer finds its row.
TEST_F(ScriptedProcedures, TheStockItemAtALocation) {
    for (const auto& [item, location] : {std::pair{"1001", "PH1"},
                                         {"1001", "PH2"},
                                         {"1002", "PH1"},
                                         {"1001", "CS1"},
                                         {"PARA500TAB01", "PH1"}})
        expectSameAsStandIn(QStringLiteral("sp_Nurse_StockItem"),
                            {{"@ItemID", item}, {"@LocationID", location}});
}

TEST_F(ScriptedProcedures, TheIssuedAndPostedLists) {
    // An empty slip, one with lines in both sections' items, and one that has no lines. Below,
    // A0002 is an admission for which SetUp writes no stock card.
    for (const char* slip : {"", "C100", "C999"})
        for (const char* section : {"20", "21"})
            expectSameAsStandIn(QStringLiteral("Pharma_ListIssued"),
                                {{"@IdNum", "A0001"}, {"@Section", section}, {"@ChargeSlip", slip}});
    for (const char* list : {"Pharma_ListPostedDrugs", "Pharma_ListPostedCSR"})
        for (const char* admission : {"A0001", "A0002"})
            expectSameAsStandIn(QString::fromLatin1(list), {{"@IdNum", admission}, {"@Mode", "0"}});
}

TEST_F(ScriptedProcedures, TheStockCardOfAChargeAndOfAReturn) {
    // As the drug object writes the date.
    const db::Value when("12/12/2026 09:30:00 AM");
    // A charge, its cancel and a part of a unit: 0.5 comes to an amount of 2.5, so a parameter or
    // a column that kept whole numbers only would show. The cancel mark goes with the negative
    // quantity alone.
    for (const double quantity : {3.0, -3.0, 0.5}) {
        expectSameAsStandIn(QStringLiteral("sp_Nurse_AppendStockCard"),
                            {{"@HospNum", "H0001"},
                             {"@IdNum", "A0001"},
                             {"@ItemID", "1001"},
                             {"@TransDate", when},
                             {"@RefNum", "C500B"},
                             {"@Quantity", quantity},
                             {"@Issued", 0},
                             {"@Amount", quantity * 5},
                             {"@UserID", "N0101"},
                             {"@LocationID", "PH1"},
                             {"@RoomID", "301"},
                             {"@EntryKind", 1},
                             {"@Source", "PH"},
                             {"@IssuedBy", "PH"},
                             {"@PatientKind", "I"},
                             {"@CancelMark", quantity < 0 ? db::Value("D") : db::Value()},
                             {"@Reversed", 0}});
    }
    // A location no department charges from bills under the source.
    expectSameAsStandIn(QStringLiteral("sp_Nurse_AppendStockCard"), {{"@IdNum", "A0001"},
                                                                     {"@ItemID", "2001"},
                                                                     {"@TransDate", when},
                                                                     {"@RefNum", "C501B"},
                                                                     {"@Quantity", 1},
                                                                     {"@Amount", 8},
                                                                     {"@LocationID", "CS1"},
                                                                     {"@RoomID", "999"},
                                                                     {"@Source", "CS"},
                                                                     {"@EntryKind", 1},
                                                                     {"@Issued", 0},
                                                                     {"@Reversed", 0}});
    // C100 issued the item and C404 did not, so the second call compares the refusals of the two
    // sides and the first the rows they write.
    for (const char* slip : {"C100", "C404"})
        expectSameAsStandIn(QStringLiteral("sp_Nurse_AppendReturnStockCard"), {{"@HospNum", "H0001"},
                                                                               {"@IdNum", "A0001"},
                                                                               {"@ItemID", "1001"},
                                                                               {"@TransDate", when},
                                                                               {"@RefNum", slip},
                                                                               {"@Quantity", 1.5},
                                                                               {"@Issued", 4},
                                                                               {"@Amount", 10},
                                                                               {"@UserID", "N0102"},
                                                                               {"@RoomID", "301"},
                                                                               {"@EntryKind", 1},
                                                                               {"@Source", "PH"},
                                                                               {"@IssuedBy", "PH"},
                                                                               {"@Kind", "C"},
                                                                               {"@Mode", 2},
                                                                               {"@CreditMemo", "CM10"},
                                                                               {"@Reversed", 0},
                                                                               {"@EncodedBy", "N0102"}});
}

// A post whose location holds no stock row of the item, or whose item the
// master lacks, would leave a stock card line without its stock or its bill
// line; a return of an item the slip never issued has no location to go
// back to: the script's
// procedures and the stand-ins refuse them alike, writing nothing, inside a
// transaction or outside one.
TEST_F(ScriptedProcedures, AStockCardWriteThatTouchesNoRowIsRefused) {
    // Item 3001 has stock at PH1 and an issue on slip C102 but no row in the master. The checks
    // for stock and for an earlier issue therefore find what they want, and what is refused is the
    // missing master row.
    hospital.insert("INVENTORY..tbInvOnHand", {{"ItemID", "3001"}, {"LocationID", "PH1"}, {"OnHand", 5}});
    hospital.insert("INVENTORY..tbInvStockCard", {{"Refnum", "C102"},
                                                  {"IdNum", "A0001"},
                                                  {"ItemID", "3001"},
                                                  {"LocationID", "PH1"},
                                                  {"Quantity", 2},
                                                  {"TransDate", "2026-12-11 08:15:00"}});
    const auto charge = [](const char* item, const char* location) {
        return Arguments{
            {"@IdNum", "A0001"},       {"@ItemID", item},  {"@TransDate", "12/12/2026 09:30:00 AM"},
            {"@RefNum", "C502B"},      {"@Quantity", 2},   {"@Amount", 10},
            {"@LocationID", location}, {"@RoomID", "301"}, {"@Source", "PH"},
            {"@EntryKind", 1},         {"@Issued", 0},     {"@Reversed", 0}};
    };
    // A return names no location, as its procedure takes that from the issue on the slip. The memo
    // CM11 is used nowhere else in this test, so the count below finds its lines and no others.
    const auto giveBack = [](const char* item, const char* slip) {
        return Arguments{
            {"@IdNum", "A0001"},     {"@ItemID", item},  {"@TransDate", "12/12/2026 09:30:00 AM"},
            {"@RefNum", slip},       {"@Quantity", 1},   {"@Issued", 2},
            {"@Amount", 5},          {"@RoomID", "301"}, {"@EntryKind", 1},
            {"@Source", "PH"},       {"@Kind", "C"},     {"@Mode", 2},
            {"@CreditMemo", "CM11"}, {"@Reversed", 0},   {"@EncodedBy", "N0102"}};
    };
    const struct {
        const char* procedure;
        Arguments args;
        const char* refusal;
    } cases[] = {
        {"sp_Nurse_AppendStockCard", charge("1001", "PH3"),
         "INVENTORY..tbInvOnHand has no row of the item at the stock location: nothing was posted."},
        {"sp_Nurse_AppendStockCard", charge("3001", "PH1"),
         "INVENTORY..tbInvMaster has no row of the item: nothing was posted."},
        {"sp_Nurse_AppendReturnStockCard", giveBack("1001", "C404"),
         "INVENTORY..tbInvStockCard has no issue of the item on the charge slip: nothing was returned."},
        {"sp_Nurse_AppendReturnStockCard", giveBack("3001", "C102"),
         "INVENTORY..tbInvMaster has no row of the item: nothing was returned."},
    };
    // Looks for both marks a case could leave: the slip of charge() and the credit memo of
    // giveBack(). One query thus serves all the cases.
    const QString written = QStringLiteral(
        "SELECT COUNT(*) AS N FROM INVENTORY..tbInvStockCard WHERE Refnum = 'C502B' OR CreditMemoNum = "
        "'CM11'");
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.procedure);
        const QString standIn = call(name, c.args);
        SCOPED_TRACE(standIn.toStdString());
        const QStringList seen = run(standIn);
        EXPECT_EQ(seen.value(0).toStdString(), std::string("refused: ") + c.refusal);
        EXPECT_EQ(run(body(name, c.args)).join('\n').toStdString(), seen.join('\n').toStdString());
        // Called straight on the connection, without the transaction run() begins, so no rollback
        // here hides a line written before the refusal. The count that follows would find it.
        EXPECT_THROW(connection().execute(standIn), db::Error);
        EXPECT_EQ(connection().execute(written)[0].toInt(), 0) << "outside a transaction too";
    }
}

// A return to the location that issued the item, and the cancel of a charge
// there, where the location keeps no count of the item: taken all the same,
// the stock card line with its location and the bill's line, and no count
// made (the inventory keeps it); the script's procedures and the stand-ins
// alike.
TEST_F(ScriptedProcedures, AReturnOrACancelWhereTheLocationKeepsNoCountIsTaken) {
    // Done outside run(), so the row stays away for both runs, for the direct calls and for the
    // counts at the end.
    connection().execute("DELETE FROM INVENTORY..tbInvOnHand WHERE ItemID = '1001' AND LocationID = 'PH1'");
    const db::Value when("12/12/2026 09:30:00 AM");
    const Arguments giveBack{{"@HospNum", "H0001"},   {"@IdNum", "A0001"}, {"@ItemID", "1001"},
                             {"@TransDate", when},    {"@RefNum", "C100"}, {"@Quantity", 2},
                             {"@Issued", 4},          {"@Amount", 10},     {"@UserID", "N0102"},
                             {"@RoomID", "301"},      {"@EntryKind", 1},   {"@Source", "PH"},
                             {"@IssuedBy", "PH"},     {"@Kind", "C"},      {"@Mode", 2},
                             {"@CreditMemo", "CM12"}, {"@Reversed", 0},    {"@EncodedBy", "N0102"}};
    const Arguments cancel{{"@HospNum", "H0001"},  {"@IdNum", "A0001"}, {"@ItemID", "1001"},
                           {"@TransDate", when},   {"@RefNum", "C101"}, {"@Quantity", -1},
                           {"@Issued", 0},         {"@Amount", -5},     {"@UserID", "N0101"},
                           {"@LocationID", "PH1"}, {"@RoomID", "301"},  {"@EntryKind", 1},
                           {"@Source", "PH"},      {"@IssuedBy", "PH"}, {"@PatientKind", "I"},
                           {"@CancelMark", "D"},   {"@Reversed", 0}};
    for (const auto& [name, args] : {std::pair{QStringLiteral("sp_Nurse_AppendReturnStockCard"), giveBack},
                                     {QStringLiteral("sp_Nurse_AppendStockCard"), cancel}}) {
        const QString standIn = call(name, args);
        SCOPED_TRACE(standIn.toStdString());
        const QStringList seen = run(standIn);
        EXPECT_FALSE(seen.value(0).startsWith(QStringLiteral("refused"))) << seen.value(0).toStdString();
        EXPECT_EQ(run(body(name, args)).join('\n').toStdString(), seen.join('\n').toStdString());
        connection().execute(standIn);
    }
    // The return was given as quantity 2 and amount 10 and is kept as -2 and -10. Its arguments
    // name no location: PH1 comes from the issue on slip C100.
    EXPECT_EQ(
        hospital.count("INVENTORY..tbInvStockCard",
                       "CreditMemoNum = 'CM12' AND LocationID = 'PH1' AND Quantity = -2 AND Amount = -10"),
        1);
    // Two lines, because SetUp already put a cancel of -1 on C101 and this call adds the second.
    EXPECT_EQ(
        hospital.count("INVENTORY..tbInvStockCard",
                       "Refnum = 'C101' AND LocationID = 'PH1' AND Quantity = -1 AND CreditMemoNum IS NULL"),
        2);
    // The return's bill line is filed under the credit memo and not under the slip, and its amount
    // has its sign turned, while the cancel's below keeps its slip and the -5 it was given.
    EXPECT_EQ(
        hospital.count("BILLING..tbBillDailyBill", "Refnum = 'CM12' AND Amount = -10 AND RevenueID = 'PH'"),
        1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C101' AND Amount = -5"), 1);
    // Neither call may put back the stock row deleted at the start.
    EXPECT_EQ(hospital.count("INVENTORY..tbInvOnHand", "ItemID = '1001' AND LocationID = 'PH1'"), 0);
}

}  // namespace
