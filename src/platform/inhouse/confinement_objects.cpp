/*
 * Lists a patient's stays, and the medicines or examination results of one stay, each with a
 * single SELECT run over a connection named by its string. Both methods first go through
 * connectionOf, which gives a usable connection or throws, then trim and quote the identifier into
 * the SQL and return the recordset unread. Each object has its own ConnectionByString and has the
 * string accepted again on every call.
 */
#include "confinement_objects.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"

namespace inhouse {

namespace {

// Turns the false that accept returns into a db::Error, so the callers need no check of their own.
// The reference lasts only until byString accepts another string, which may close a connection it
// opened itself.
db::Connection& connectionOf(ConnectionByString& byString, const QString& connectionString) {
    if (!byString.accept(connectionString))
        throw db::Error(QStringLiteral("The confinement object could not connect to the database."));
    return byString.connection();
}

// The department whose results a kind names; "" for the medicines and unknown kinds.
QString departmentOf(const QString& kind) {
    if (kind == kConfinementXray) return QStringLiteral("XR");
    if (kind == kConfinementUltrasound) return QStringLiteral("US");
    if (kind == kConfinementCTScan) return QStringLiteral("CT");
    return {};
}

}  // namespace

db::Recordset clsConfinement::GetConfinementPeriod(const QString& connectionString, const QString& hospNum,
                                                   const QDateTime& admissionDate) {
    db::Connection& connection = connectionOf(connection_, connectionString);
    // The condition carries its own leading AND because it is placed right behind the HospNum test
    // in both halves of the union. The limit is inclusive; an invalid date leaves the text empty
    // and so lifts the limit.
    const QString byDate = admissionDate.isValid()
                               ? QStringLiteral(" AND AdmDate <= ") + db::sqlDateTime(admissionDate)
                               : QString();
    const QString patient = db::quote(hospNum.trimmed());
    // Both halves must keep the same column order: the first names the columns, and the second
    // puts NULL in the place of the room. ORDER BY sorts the joined result, hence the alias. One
    // arg call fills both places in a single pass, so a "%2" inside a hospital number stays plain
    // text.
    return connection.execute(
        QStringLiteral("SELECT IDNum AS [Admision No.], AdmDate AS [Admision Date/Time], "
                       "DischDate AS [Discharged Date/Time], RoomID AS [Room] "
                       "FROM PATIENT_DATA..tbPatient WHERE HospNum = %1%2 "
                       "UNION ALL "
                       "SELECT IDNum, AdmDate, DischDate, NULL "
                       "FROM PATIENT_DATA..tbOutPatient WHERE HospNum = %1%2 "
                       "ORDER BY [Admision Date/Time] DESC")
            .arg(patient, byDate));
}

db::Recordset clsConfinementResults::GetConfinementResults(const QString& connectionString,
                                                           const QString& idNum, const QString& kind) {
    db::Connection& connection = connectionOf(connection_, connectionString);
    const QString admission = db::quote(idNum.trimmed());
    // Rows with a zero, negative or null quantity are left out. The outer join keeps an issue
    // whose item is not in the master table, with a null drug name, and TransNum settles the order
    // of equal dates.
    if (kind == kConfinementMedicines)
        return connection.execute(
            // The stock card keeps no dosage: the item's name carries its strength.
            QStringLiteral("SELECT S.TransDate AS [Transdate], I.ItemName AS [Drug Name], "
                           "NULL AS [Dosage], S.Quantity AS [Quantity] "
                           "FROM INVENTORY..tbInvStockCard S "
                           "LEFT OUTER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID "
                           "WHERE S.IdNum = %1 AND S.RevenueID = 'PH' AND S.Quantity > 0 "
                           "ORDER BY S.TransDate, S.TransNum")
                .arg(admission));
    // An unknown kind is not refused: the query runs with an empty department, so the caller still
    // gets a recordset with the usual columns.
    const QString department = departmentOf(kind);
    return connection.execute(
        QStringLiteral("SELECT Examination AS [Examination], ExamDate AS [Exam. Date], "
                       "Interpretation AS [Interpretation] FROM RADIOLOGY..tbRadResult "
                       "WHERE IDNum = %1 AND RevenueID = %2 ORDER BY ExamDate, TransNum")
            .arg(admission, db::quote(department)));
}

}  // namespace inhouse
