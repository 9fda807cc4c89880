/*
 * Compares a database server with a fixed list of tables, columns and procedures, looks at its
 * collations, and words what is lacking. serverShortfalls sends the list through one Checker,
 * which probes the server for each requirement and collects the shortfalls; shortfallsMessage
 * turns them into lines of text. collationTroubleBehind runs the collation part alone, after a
 * statement has failed in a way that points there. A refusal is noted and the check goes on, while
 * a server that cannot be reached ends it. The kind strings tie these steps together: probing,
 * checking and wording all branch on them.
 */
#include "server_requirements.h"

#include "missing_server_object.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/db/tsql/translator.h"

#include <QRegularExpression>

namespace inhouse {

namespace {

ServerRequirement table(const char* name, const char* neededBy) {
    return {QStringLiteral("table"), QString::fromLatin1(name), QString::fromLatin1(neededBy), {}};
}

ServerRequirement procedure(const char* name, const char* neededBy) {
    return {QStringLiteral("procedure"), QString::fromLatin1(name), QString::fromLatin1(neededBy), {}};
}

// The names are split at a comma followed by one space. "Height,Weight" would stay one piece, and
// the search for a single missing column would then ask for both at once. A list that runs over
// several literals needs that space at the end of each but the last.
ServerRequirement columns(const char* table, const char* names, const char* neededBy) {
    return {QStringLiteral("columns"), QString::fromLatin1(table), QString::fromLatin1(neededBy),
            QString::fromLatin1(names).split(QStringLiteral(", "))};
}

// The statement that shows a requirement is there: a table (or view) is read
// for no row; a procedure is looked up in its database's catalogue, which
// both servers answer and which lists only what the login may run, with the
// number of its parameters (its text is hidden from a login that may only
// run it); the catalogues' names spelt as the server spells them. The
// program calls dbo's procedure (DATABASE..name): one of the same name in
// another schema must not stand in for it, nor lend it its parameters
// (dbo is schema 1 in every database).
QString probe(const ServerRequirement& requirement, const QStringList& columns = {}) {
    if (requirement.kind == QLatin1String("procedure")) {
        // "INVENTORY..Pharma_ListIssued" splits into INVENTORY, which stands in the statement as
        // an identifier, and 'Pharma_ListIssued', which is compared as a value and so is quoted.
        const QString database = requirement.name.section(QStringLiteral(".."), 0, 0);
        const QString name = db::quote(requirement.name.section(QStringLiteral(".."), 1));
        // A procedure that is not there gives an empty answer, not an error, so the caller has to
        // look at the rows. When it is there, field 1 holds the number of its parameters.
        return QStringLiteral(
                   "SELECT name, (SELECT COUNT(*) FROM %1.INFORMATION_SCHEMA.PARAMETERS WHERE "
                   "SPECIFIC_SCHEMA = 'dbo' AND SPECIFIC_NAME = %2) AS Parameters FROM %1.sys.procedures "
                   "WHERE name = %2 AND schema_id = 1")
            .arg(database, name);
    }
    // With columns this gives, for example, SELECT TOP 0 RequestDate, AnswerDate FROM the table.
    // The server must resolve the names even though no row is wanted, so a missing table or column
    // comes back as an error.
    return QStringLiteral("SELECT TOP 0 %1 FROM %2")
        .arg(columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", ")), requirement.name);
}

// The collation of the server (named "") and of each of the ten databases,
// one row each; NULL for a database the server does not have.
QString collationsQuestion() {
    // Both property functions return sql_variant; the conversion gives the rows of the union one
    // text type. The field names are needed in the first SELECT only, since a union takes them
    // from there.
    QStringList selects{
        QStringLiteral("SELECT %1 AS Name, CONVERT(nvarchar(128), SERVERPROPERTY('Collation')) AS Collation")
            .arg(db::quote(QString()))};
    for (const QString& database : db::tsql::hospitalDatabases())
        selects << QStringLiteral("SELECT %1, CONVERT(nvarchar(128), DATABASEPROPERTYEX(%1, 'Collation'))")
                       .arg(db::quote(database));
    return selects.join(QStringLiteral(" UNION ALL "));
}

// "Latin1_General_CS_AS", "SQL_Latin1_General_CP1_CS_AS", "Latin1_General_BIN2",
// "Latin1_General_100_BIN2_UTF8": the name says CS, or binary, which tells case apart too.
bool isCaseSensitive(const QString& collation) {
    // Whole parts of the name are compared: SQL_Latin1_General_CP1_CI_AS splits into SQL, Latin1,
    // General, CP1, CI and AS, and none of them matches. An empty name, as a NULL collation gives,
    // is not case-sensitive.
    for (const QString& part : collation.split(QLatin1Char('_')))
        for (const char* sensitive : {"CS", "BIN", "BIN2"})
            if (part.compare(QLatin1String(sensitive), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Runs the probes on a borrowed connection and gathers the shortfalls in the order they are met.
// last_ and missingColumn_ carry the outcome of the latest ask() back to check(), so they must be
// read before the next probe is sent.
class Checker {
public:
    explicit Checker(db::Connection& connection) : connection_(connection) {}

    // Notes what one requirement lacks, if anything. For a procedure the answer itself has to be
    // read, because its probe succeeds even when the procedure is absent; for a table or its
    // columns a successful probe is proof enough.
    void check(const ServerRequirement& requirement) {
        if (requirement.kind == QLatin1String("procedure")) {
            // A failed probe has already left its shortfall in the list, and last_ still holds the
            // answer to an earlier one.
            if (!ask(requirement, probe(requirement))) return;
            if (last_.eof())
                add(requirement, {requirement.kind, requirement.name, QString()});
            else if (last_[1].toInt() == 0)
                // Every procedure the program calls takes arguments: one without
                // is the placeholder a stopped run of its script left.
                add(requirement, {QStringLiteral("placeholder"), requirement.name, QString()});
        } else if (!ask(requirement, probe(requirement, requirement.columns)) &&
                   missingColumn_.kind == QLatin1String("column")) {
            // The server names the first missing column only: each is asked for alone.
            shortfalls_.pop_back();
            // Suppose RequestDate and AnswerDate are both missing: the joint probe noted
            // RequestDate, that entry has just been taken off, and the two single probes now note
            // one each. Left in, the first would be told twice. Columns that exist add nothing.
            for (const QString& column : requirement.columns) ask(requirement, probe(requirement, {column}));
        }
    }
    // The statements, as the design writes them, spell some names in more
    // than one case: only a collation that ignores case finds them all.
    void checkCollations() {
        db::Recordset rs;
        try {
            rs = connection_.execute(collationsQuestion());
        } catch (const std::exception& error) {
            // Only a refused question is noted below; a lost connection goes up to the caller,
            // which ends the check.
            if (serverUnreachable(error)) throw;
            ServerShortfall unknown;
            unknown.object = {QStringLiteral("server"), QString(), QString()};
            // A "server" entry with a refusal means that the collations could not be asked for.
            // The wording and collationTroubleBehind tell it by the refusal from the "server"
            // entry for a case-sensitive collation, which has none.
            unknown.refusal = QString::fromUtf8(error.what());
            shortfalls_.push_back(unknown);
            return;
        }
        QStringList collations;        // of the databases, each once, in the order met
        QList<QStringList> databases;  // those of each
        for (; !rs.eof(); rs.moveNext()) {
            const QString name = rs[0].toString().trimmed();
            const QString collation = rs[1].toString().trimmed();
            // The server's own row and databases without a collation stay out of the comparison:
            // only the databases' collations are held against each other, so a server that differs
            // from ten agreeing databases is no conflict.
            if (!name.isEmpty() && !collation.isEmpty()) {
                // Both lists grow in the same statement, so the index of a collation is also the
                // index of its databases.
                if (!collations.contains(collation)) collations << collation, databases << QStringList();
                databases[collations.indexOf(collation)] << name;
            }
            // Case is judged for every row, the server's included, and each offending row gets an
            // entry of its own. A database can therefore appear here and again in the entry for
            // differing collations.
            if (!isCaseSensitive(collation)) continue;
            ServerShortfall shortfall;
            shortfall.object = {name.isEmpty() ? QStringLiteral("server") : QStringLiteral("database"), name,
                                QString()};
            shortfall.caseSensitiveCollation = collation;
            shortfalls_.push_back(shortfall);
        }
        // Sign-in itself compares texts of two databases: under two
        // collations the server refuses that (468), case-insensitive or not.
        if (collations.size() < 2) return;
        QStringList each;
        // Builds text such as "BILLING, STATION: Latin1_General_CI_AS; LABORATORY:
        // Latin1_General_CI_AI". It travels in the refusal field, from which shortfallsMessage
        // puts it into its sentence.
        for (qsizetype i = 0; i < collations.size(); ++i)
            each << databases[i].join(QStringLiteral(", ")) + QStringLiteral(": ") + collations[i];
        ServerShortfall differing;
        differing.object = {QStringLiteral("collations"), QString(), QString()};
        differing.refusal = each.join(QStringLiteral("; "));
        shortfalls_.push_back(differing);
    }
    // Moves the list out, so it can be called only on a checker that is given up, as
    // std::move(checker).shortfalls().
    std::vector<ServerShortfall> shortfalls() && { return std::move(shortfalls_); }

private:
    // True when the server answered; otherwise the shortfall is noted. A
    // server that does not answer ends the whole check.
    bool ask(const ServerRequirement& requirement, const QString& sql) {
        // Cleared before each probe: if an earlier missing column were still here when the server
        // refuses for another reason, check() would take the new refusal off the list and ask for
        // the columns one by one.
        missingColumn_ = {};
        try {
            last_ = connection_.execute(sql);
            return true;
        } catch (const std::exception& error) {
            // Noting this as a shortfall would report every remaining requirement as lacking,
            // though nothing is known of them.
            if (serverUnreachable(error)) throw;
            MissingServerObject missing = missingServerObject(error, sql);
            if (missing.found()) {
                missingColumn_ = missing;
                add(requirement, missing);
            } else {
                // The server answered but refused for a reason other than a missing object. The
                // entry keeps the server's own words and whether permission was the cause, which
                // decides the sentence shown. A "columns" requirement is renamed "table", because
                // the object it names is the table.
                ServerShortfall refused{
                    {requirement.kind == QLatin1String("columns") ? QStringLiteral("table")
                                                                  : requirement.kind,
                     requirement.name, QString()},
                    requirement.neededBy,
                    QString::fromUtf8(error.what()),
                    isPermissionDenied(error),
                    QString()};
                shortfalls_.push_back(refused);
            }
            return false;
        }
    }
    // Notes an absence. The refusal stays empty, and that is how shortfallsMessage tells an absent
    // object from one the server refused.
    void add(const ServerRequirement& requirement, const MissingServerObject& missing) {
        shortfalls_.push_back({missing, requirement.neededBy, QString(), false, QString()});
    }

    db::Connection& connection_;
    db::Recordset last_;
    MissingServerObject missingColumn_;
    std::vector<ServerShortfall> shortfalls_;
};

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid.
// Names must have the form DATABASE..name, since the probe and the message for a placeholder split
// them at the two dots. A columns entry covers its table too: its probe cannot succeed without the
// table. The order here is the order of the report, and neededBy is put into its sentences as
// written.
const std::vector<ServerRequirement>& serverRequirements() {
    static const std::vector<ServerRequirement> list{
        // Added by the program.
        table("STATION..tbNurseUsers", "sign-in"),
        table("STATION..tbNurseUserStations", "sign-in"),
        table("STATION..tbNurseCF4Entry", "the CF4 entry"),
        table("INVENTORY..tbInvCMNumber", "the credit memo"),
        procedure("INVENTORY..sp_Nurse_StockItem", "charging a medicine or supply"),
        procedure("INVENTORY..sp_Nurse_AppendStockCard", "posting a medicine or supply"),
        procedure("INVENTORY..sp_Nurse_AppendReturnStockCard", "posting a return"),
        procedure("INVENTORY..Pharma_ListIssued", "the returns window"),
        procedure("INVENTORY..Pharma_ListPostedDrugs", "the list of posted medicines"),
        procedure("INVENTORY..Pharma_ListPostedCSR", "the list of posted supplies"),
        // The hospital's data, read under these names.
        table("PATIENT_DATA..tbMaster", "the patient object"),
        table("BUILD_FILE..tbCoRoom", "the patient object's room"),
        table("BUILD_FILE..tbCoRoomClass", "the patient object's room rate"),
        table("BUILD_FILE..tbCoHowAdmitted", "the chart header"),
        table("BUILD_FILE..tbCoDosage", "the dosage list"),
        table("BUILD_FILE..tbCoICD10", "the diagnosis search"),
        table("BUILD_FILE..tbCoOtherRevenue", "the other-revenue list"),
        table("BUILD_FILE..tbCoOtherExam", "the exam list of the clinical assessment"),
        table("BUILD_FILE..tbCoLabSection", "the laboratory results"),
        table("BUILD_FILE..tbCoLabExamSpecimen", "the laboratory request form"),
        table("LABORATORY..tbLabResult", "the laboratory results"),
        table("LABORATORY..tbLabRequestForm", "the laboratory request form"),
        table("RADIOLOGY..tbRadResult", "the clinical summary"),
        table("RADIOLOGY..tbHSResult", "the print of heart-station results"),
        table("RADIOLOGY..tbNeuroResult", "the print of neurology results"),
        table("RADIOLOGY..tbNeuroNCV", "the EMG-NCV report"),
        table("RADIOLOGY..tbNeuroEMG", "the EMG-NCV report"),
        table("INVENTORY..tbInvOnHand", "the drug object"),
        table("INVENTORY..tbInvClassification", "the drug object"),
        table("INVENTORY..tbCMWork", "the print of the credit memo"),
        table("PATIENT_DATA..tbCensusByStation", "the census by station"),
        table("STATION..tbNurseVitalSigns", "the vital-signs list"),
        table("STATION..tbNurseDischargeInstructions", "the print of discharge instructions"),
        table("STATION..tbNurseDischargeReport", "the discharge report"),
        table("STATION..tbNursePatientMedicines", "the medication sheet"),
        table("STATION..tbNurseAdministeredMeds", "the medication sheet"),
        // Columns of the hospital's own tables beyond those its design names.
        columns("BILLING..tbBillClaimSlip", "HospNum, SlipDate, TransNum", "the print of the claim slip"),
        columns("BILLING..tbBillDailyBill",
                "Description, Quantity, RevenueID, StationID, TransDate, TransNum, UserID",
                "the prints of charge slips and ledgers"),
        columns("BILLING..tbCashAssessment",
                "RevenueID, TransDate, IDNum, Description, Quantity, Amount, StationID, RecordStatus",
                "the station's income report"),
        columns("BUILD_FILE..tbCoDiet", "Remarks", "the diet list"),
        columns("BUILD_FILE..tbCoDoctor", "FirstName, LastName, MiddleName, Resident", "the doctors' names"),
        columns("BUILD_FILE..tbCoLabExam", "Description, SectionCode", "the laboratory exam names"),
        columns("BUILD_FILE..tbCoRevenueCode", "ItemName",
                "the department names on the request and ledger prints"),
        columns("BUILD_FILE..tbCoStation", "StationCode", "sign-in"),
        columns("INVENTORY..tbForGeneric", "ClassificationName", "the generic-name list"),
        columns("INVENTORY..tbInvMaster",
                "OutPatientPrice, SectionID, Inactive, OnHand, UnitPrice, ItemName, Description",
                "the drug object"),
        columns("INVENTORY..tbInvStockCard",
                "Amount, ItemID, LocationID, Quantity, RevenueID, TransDate, TransNum, UserID",
                "the posted and issued medicines"),
        columns("PATIENT_DATA..tbHospitalInfo", "Company, Address1", "the heading of the result prints"),
        columns("PATIENT_DATA..tbOutPatient",
                "DischDate, BillingDate, ChiefComplaint, Diagnosis, DoctorID, HospNum, StationID",
                "the patient object's out-patient registration and the station's income reports"),
        columns("PATIENT_DATA..tbPatient",
                "AttendingDr1, AttendingDr2, AdmittingDr, ReferringDr, HowAdmitted, DischDate, DischargedBy, "
                "RoomID, StationID, Company",
                "the patient object"),
        columns("PATIENT_DATA..tbPatient2",
                "DischDate, OkeyLab, OkeyXray, OkeyUltra, OkeyPH, OkeyCS, OkeyCT, OkeyPT, OkeyHS, OkeyRTS, "
                "OkeyNU, OkeyAU",
                "the patient object's department flags"),
        columns("PATIENT_DATA..tbPatientHistory", "AdmittingImpression, Procedures, Height, Weight",
                "the patient object's history"),
        columns("PATIENT_DATA..tbRoom_Transfer_Communication", "RequestDate, AnswerDate",
                "the station's income report"),
        columns("RADIOLOGY..tbCTResult",
                "IDNum, Examination, Interpretation, RadiologistID, ResultDate, TransDate",
                "the CT-scan results"),
        columns("RADIOLOGY..tbRadioResult",
                "HospNum, PatientName, Address, Age, Sex, CivilStatus, RoomID, AttendingDoctor, Examination, "
                "Interpretation, Remarks, FilmNum, XrayNum, ControlNum, RadCode, Radiologist, Radiologist2, "
                "Radiologist3, Radiologist4, TelNum, TransDate, TransNum",
                "the print of radiology results"),
        columns("RADIOLOGY..tbUlResult",
                "IDNum, Examination, Interpretation, RadiologistID, ResultDate, TransDate",
                "the ultrasound results"),
        columns("RADIOLOGY..tbXRResult",
                "IDNum, Examination, Interpretation, RadiologistID, ResultDate, TransDate",
                "the X-ray results"),
        columns("STATION..tbICUAssessPrint", "Refnum, ItemID, Description, Quantity, Amount, RevenueID",
                "the print of the assessment slip"),
        columns("STATION..tbNurseDischargeNotice", "NoticeDate, StationID, UserID",
                "the discharge notice report"),
        columns("STATION..tbNurseLogBook",
                "RequestBy, RequestDate, ResultBy, ResultDate, RevokeBy, RevokeDate, ProcessBy, ProcessDate, "
                "RecordStatus, Description, DoctorName, Dosage, HospNum, Quantity, Remarks, SpecimenID, "
                "Stat, TransNum",
                "the request status lists"),
        columns("STATION..tbNurseNotes", "IDNum, Transdate, Dayshift", "the print of nurse's notes"),
        columns("STATION..tbRUVAssessPrint", "Refnum, ItemID, Description, Quantity, Amount, RevenueID",
                "the print of the assessment slip"),
    };
    return list;
}

// The requirements go first and the collations last. If the server is lost on the way, the
// shortfalls noted until then are returned and the rest stays unasked, so an empty list means that
// nothing was found lacking, not that everything was reached.
std::vector<ServerShortfall> serverShortfalls(db::Connection& connection) {
    Checker checker(connection);
    try {
        for (const ServerRequirement& requirement : serverRequirements()) checker.check(requirement);
        checker.checkCollations();
    } catch (const std::exception&) {
        // Nothing more is known of a server that stopped answering.
    }
    return std::move(checker).shortfalls();
}

// Answers with an explanation when the given error comes from the collations, otherwise with an
// empty text. The error alone is only a hint: the server is asked again, and if its collations
// turn out to be in order, as when error 911 names a database that really is absent, the answer
// stays empty.
QString collationTroubleBehind(db::Connection& connection, const std::exception& error) {
    // A database named in another case than its own (911) under a
    // case-sensitive server, or texts of two databases compared (468).
    static const QRegularExpression words(
        QStringLiteral("^Database '[^']*' does not exist|Cannot resolve the collation conflict"));
    // Only db::Error carries the server's error number; for another exception the number stays 0
    // and its text alone decides.
    const auto* dbError = dynamic_cast<const db::Error*>(&error);
    const int code = dbError != nullptr ? dbError->nativeCode() : 0;
    const QString text = dbError != nullptr ? dbError->description() : QString::fromUtf8(error.what());
    // One sign is enough, the number or the wording, so an error that arrives without its number
    // is still recognised. The sentence about the database must open the text, while the one about
    // the conflict may stand anywhere in it.
    if (code != 911 && code != 468 && !words.match(text).hasMatch()) return {};
    Checker checker(connection);
    try {
        checker.checkCollations();
    } catch (const std::exception&) {
        return {};  // a server that stopped answering tells nothing more
    }
    std::vector<ServerShortfall> found = std::move(checker).shortfalls();
    // The question itself refused: the refusal stays as the server worded it.
    std::erase_if(found, [](const ServerShortfall& s) {
        // Entries for a case-sensitive server share this kind but have an empty refusal, so they
        // are kept.
        return s.object.kind == QLatin1String("server") && !s.refusal.isEmpty();
    });
    return shortfallsMessage(found);
}

// Gives one line for each shortfall and an empty text when there is none, which
// collationTroubleBehind relies on. The collation entries are dealt with first, because they are
// not about a table, column or procedure that some part of the program needs; they are told
// whatever alreadyTold says.
QString shortfallsMessage(const std::vector<ServerShortfall>& shortfalls, const QString& alreadyTold) {
    QStringList lines;
    for (const ServerShortfall& s : shortfalls) {
        if (s.object.kind == QLatin1String("collations")) {
            lines << QStringLiteral(
                         "The databases do not share one collation (%1): the program compares texts of "
                         "different databases and needs one collation in all ten (see docs/SERVER.md)")
                         .arg(s.refusal);
            continue;
        }
        if (s.object.kind == QLatin1String("server") && !s.refusal.isEmpty()) {
            lines << QStringLiteral(
                         "The server could not tell the collations of the server and the ten databases "
                         "(see docs/SERVER.md): %1")
                         .arg(s.refusal);
            continue;
        }
        // The subject becomes "The server" or, for one database, "The database STATION".
        if (!s.caseSensitiveCollation.isEmpty()) {
            lines << QStringLiteral(
                         "The %1 has the case-sensitive collation %2: the program spells some names in more "
                         "than one case and needs a case-insensitive collation there (see docs/SERVER.md)")
                         .arg(s.object.kind == QLatin1String("server")
                                  ? s.object.kind
                                  : s.object.kind + QLatin1Char(' ') + s.object.name,
                              s.caseSensitiveCollation);
            continue;
        }
        // A plain search that ignores case: an object whose description already stands in the text
        // the user has seen is not told a second time.
        if (alreadyTold.contains(s.object.described(), Qt::CaseInsensitive)) continue;
        // The refusal is tested before the kind. A procedure whose probe was refused also has the
        // kind "procedure"; tested the other way round, it would be reported as absent and the
        // server's own words would be lost.
        if (!s.refusal.isEmpty()) {
            lines << (s.permissionDenied
                          ? QStringLiteral(
                                "The login may not use the %1 that %2 needs (see docs/SERVER.md): %3")
                          : QStringLiteral(
                                "The server could not use the %1 that %2 needs (see docs/SERVER.md): %3"))
                         .arg(s.object.described(), s.neededBy, s.refusal);
        } else if (s.object.kind == QLatin1String("placeholder")) {
            // The placeholder's own words, as a call of it would answer.
            lines << QStringLiteral(
                         "%1 is not installed: run server/%2.sql again, to its end (docs/SERVER.md).")
                         .arg(s.object.name, s.object.name.section(QStringLiteral(".."), 0, 0));
        } else if (s.object.kind == QLatin1String("procedure")) {
            // The catalogue lists only what the login may run.
            lines << QStringLiteral(
                         "The server has no procedure %1 that %2 needs, or the login may not run it "
                         "(see docs/SERVER.md)")
                         .arg(s.object.name, s.neededBy);
        } else {
            // What is left are absent tables and columns, found by the failed probe itself.
            lines << missingObjectMessage(s.object, s.neededBy);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace inhouse
