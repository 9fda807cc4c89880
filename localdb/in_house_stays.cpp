#include "in_house_stays.h"

#include "cash_flags.h"
#include "kept_copy.h"

namespace localdb {

namespace {

const QString kColumns = QStringLiteral(
    "(IDNum, RoomID, HospNum, LastName, FirstName, MiddleName, AdmDate, DischDate, BillingDate, CashFlags)");

// The admissions that `where` picks, in house and joined as the patient
// list joins them (their patient and second row may be missing), written
// into the copy: a stay written again replaces its copy. `schema` names the
// tables' database ("PATIENT_DATA.") outside a trigger, where they are its own.
QString insertJoined(const QString& where, const QString& schema = QString()) {
    return QStringLiteral(
               "INSERT OR REPLACE INTO %1tbInHouseStay %2 SELECT P.IDNum, P.RoomID, P.HospNum, "
               "M.LastName, M.FirstName, M.MiddleName, P.AdmDate, P.DischDate, P.BillingDate, %3 "
               "FROM %1tbPatient P LEFT OUTER JOIN %1tbMaster M ON M.HospNum = P.HospNum "
               "LEFT OUTER JOIN %1tbPatient2 P2 ON P2.IDNum = P.IDNum WHERE P.DischDate IS NULL AND %4; ")
        .arg(schema, kColumns, cashFlagsExpression(QStringLiteral("P2")), where);
}

// A stay leaves the copy under its old number, and comes back under its new
// one while it is in house; a patient's or a second row's stays are joined
// again under the old number and the new.
const QString kDropStay = QStringLiteral("DELETE FROM tbInHouseStay WHERE IDNum = OLD.IDNum; ");
const QString kDropNewStay = QStringLiteral("DELETE FROM tbInHouseStay WHERE IDNum = NEW.IDNum; ");
const QString kStay = insertJoined(QStringLiteral("P.IDNum = NEW.IDNum"));
const QString kOldStay = insertJoined(QStringLiteral("P.IDNum = OLD.IDNum"));
const QString kPatientStays = insertJoined(QStringLiteral("P.HospNum = NEW.HospNum"));
const QString kOldPatientStays = insertJoined(QStringLiteral("P.HospNum = OLD.HospNum"));

QString flagColumns() {
    QString columns = QStringLiteral("IDNum");
    for (const CashDepartment& department : kCashDepartments)
        columns += QStringLiteral(", ") + QLatin1String(department.flag);
    return columns;
}

const std::vector<KeptCopyTrigger> kTriggers = {
    // INSERT OR REPLACE into tbPatient deletes the old row without its
    // delete trigger: the copy of the row replaced goes here.
    {"stay_insert", QStringLiteral("AFTER INSERT ON tbPatient"), QString(), kDropNewStay + kStay},
    {"stay_delete", QStringLiteral("AFTER DELETE ON tbPatient"), QStringLiteral("OLD.DischDate IS NULL"),
     kDropStay},
    // Nothing of a stay discharged before and after shows.
    {"stay_update",
     QStringLiteral("AFTER UPDATE OF IDNum, RoomID, HospNum, AdmDate, DischDate, BillingDate ON tbPatient"),
     QStringLiteral("OLD.DischDate IS NULL OR NEW.DischDate IS NULL"), kDropStay + kStay},
    {"patient_insert", QStringLiteral("AFTER INSERT ON tbMaster"), QString(), kPatientStays},
    {"patient_delete", QStringLiteral("AFTER DELETE ON tbMaster"), QString(), kOldPatientStays},
    {"patient_update", QStringLiteral("AFTER UPDATE OF HospNum, LastName, FirstName, MiddleName ON tbMaster"),
     QString(), kOldPatientStays + kPatientStays},
    {"flags_insert", QStringLiteral("AFTER INSERT ON tbPatient2"), QString(), kStay},
    {"flags_delete", QStringLiteral("AFTER DELETE ON tbPatient2"), QString(), kOldStay},
    {"flags_update", QStringLiteral("AFTER UPDATE OF %1 ON tbPatient2").arg(flagColumns()), QString(),
     kOldStay + kStay},
};

}  // namespace

void applyInHouseStays(sqlite3* db) {
    applyKeptCopy(db, {QStringLiteral("PATIENT_DATA"), QStringLiteral("InHouseStay_"), kTriggers,
                       QStringLiteral("DELETE FROM PATIENT_DATA.tbInHouseStay; ") +
                           insertJoined(QStringLiteral("1 = 1"), QStringLiteral("PATIENT_DATA."))});
}

}  // namespace localdb
