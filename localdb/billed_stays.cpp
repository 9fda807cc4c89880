#include "billed_stays.h"

#include "native.h"
#include "schema_ddl.h"

#include <sqlite3.h>
#include <QCryptographicHash>
#include <QSet>
#include <QStringList>

namespace localdb {

namespace {

const QString kDatabase = QStringLiteral("PATIENT_DATA");
const QString kPrefix = QStringLiteral("BilledStay_");

const QString kColumns =
    QStringLiteral("(IDNum, HospNum, LastName, FirstName, MiddleName, AdmDate, DischDate, BillingDate)");

// The stays of `stay` (a tbPatient row's alias or NEW) billed and joined
// with the patient `patient` (a tbMaster row's alias or NEW). A stay written
// again replaces its copy: INSERT OR REPLACE into tbPatient deletes the old
// row without its delete trigger.
QString insertJoined(const QString& stay, const QString& patient, const QString& from, const QString& where) {
    return QStringLiteral(
               "INSERT OR REPLACE INTO tbBilledStay %1 SELECT %2.IDNum, %2.HospNum, %3.LastName, "
               "%3.FirstName, %3.MiddleName, %2.AdmDate, %2.DischDate, %2.BillingDate FROM %4 "
               "WHERE %2.BillingDate IS NOT NULL AND %5; ")
        .arg(kColumns, stay, patient, from, where);
}

// A stay leaves the list under its old number; a patient's stays under the
// patient's old number (the stays still carry it when the patient goes).
const QString kDropStay = QStringLiteral("DELETE FROM tbBilledStay WHERE IDNum = OLD.IDNum; ");
const QString kDropPatientStays = QStringLiteral(
    "DELETE FROM tbBilledStay WHERE IDNum IN (SELECT IDNum FROM tbPatient WHERE HospNum = "
    "OLD.HospNum); ");
// The join's comparisons under the hospital number's own collation, as the list's join.
const QString kStayInsert =
    insertJoined(QStringLiteral("NEW"), QStringLiteral("M"), QStringLiteral("tbMaster M"),
                 QStringLiteral("M.HospNum = NEW.HospNum"));
const QString kPatientInsert =
    insertJoined(QStringLiteral("P"), QStringLiteral("NEW"), QStringLiteral("tbPatient P"),
                 QStringLiteral("P.HospNum = NEW.HospNum"));

struct Trigger {
    const char* label;
    QString timing;  // "AFTER UPDATE OF a, b ON t"
    QString when;    // empty: always
    QString body;
};

const Trigger kTriggers[] = {
    {"stay_insert", QStringLiteral("AFTER INSERT ON tbPatient"),
     QStringLiteral("NEW.BillingDate IS NOT NULL"), kStayInsert},
    {"stay_delete", QStringLiteral("AFTER DELETE ON tbPatient"),
     QStringLiteral("OLD.BillingDate IS NOT NULL"), kDropStay},
    // A discharge or a move of an account never billed leaves the list alone.
    {"stay_update",
     QStringLiteral("AFTER UPDATE OF IDNum, HospNum, AdmDate, DischDate, BillingDate ON tbPatient"),
     QStringLiteral("OLD.BillingDate IS NOT NULL OR NEW.BillingDate IS NOT NULL"), kDropStay + kStayInsert},
    {"patient_insert", QStringLiteral("AFTER INSERT ON tbMaster"), QString(), kPatientInsert},
    {"patient_delete", QStringLiteral("AFTER DELETE ON tbMaster"), QString(), kDropPatientStays},
    {"patient_update", QStringLiteral("AFTER UPDATE OF HospNum, LastName, FirstName, MiddleName ON tbMaster"),
     QString(), kDropPatientStays + kPatientInsert},
};

// The name carries a digest of the text, so a trigger written otherwise in a
// later build replaces the one a data set has, and the copy is filled anew.
QString triggerName(const Trigger& t) {
    const QString text = t.timing + QLatin1Char('|') + t.when + QLatin1Char('|') + t.body;
    return kPrefix + QLatin1String(t.label) + QLatin1Char('_') +
           QString::fromLatin1(
               QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
}

QSet<QString> existingTriggers(sqlite3* db) {
    QSet<QString> names;
    const QByteArray sql =
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' AND name LIKE '%2%'")
            .arg(sqliteName(kDatabase), kPrefix)
            .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return names;
}

}  // namespace

void applyBilledStays(sqlite3* db) {
    const QSet<QString> existing = existingTriggers(db);
    QSet<QString> wanted;
    for (const Trigger& t : kTriggers) wanted.insert(triggerName(t));
    if (existing == wanted) return;
    for (const QString& old : existing)
        execNative(
            db, QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(sqliteName(kDatabase), sqliteName(old)));
    for (const Trigger& t : kTriggers)
        execNative(db,
                   QStringLiteral("CREATE TRIGGER %1.%2 %3 %4BEGIN %5END")
                       .arg(sqliteName(kDatabase), sqliteName(triggerName(t)), t.timing,
                            t.when.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(t.when), t.body));
    execNative(
        db, QStringLiteral("DELETE FROM PATIENT_DATA.tbBilledStay; "
                           "INSERT INTO PATIENT_DATA.tbBilledStay %1 SELECT P.IDNum, P.HospNum, "
                           "M.LastName, M.FirstName, M.MiddleName, P.AdmDate, P.DischDate, "
                           "P.BillingDate FROM PATIENT_DATA.tbPatient P INNER JOIN "
                           "PATIENT_DATA.tbMaster M ON M.HospNum = P.HospNum WHERE P.BillingDate IS NOT NULL")
                .arg(kColumns));
}

}  // namespace localdb
