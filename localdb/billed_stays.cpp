#include "billed_stays.h"

#include "kept_copy.h"

#include <iterator>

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

const KeptCopyTrigger kTriggers[] = {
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

}  // namespace

void applyBilledStays(sqlite3* db) {
    applyKeptCopy(db, {kDatabase,
                       kPrefix,
                       {std::begin(kTriggers), std::end(kTriggers)},
                       QStringLiteral("DELETE FROM PATIENT_DATA.tbBilledStay; "
                                      "INSERT INTO PATIENT_DATA.tbBilledStay %1 SELECT P.IDNum, P.HospNum, "
                                      "M.LastName, M.FirstName, M.MiddleName, P.AdmDate, P.DischDate, "
                                      "P.BillingDate FROM PATIENT_DATA.tbPatient P INNER JOIN "
                                      "PATIENT_DATA.tbMaster M ON M.HospNum = P.HospNum WHERE P.BillingDate "
                                      "IS NOT NULL")
                           .arg(kColumns)});
}

}  // namespace localdb
