// The administered-medicines record: the medicines issued to an admission
// (one row per processed pharmacy request, copied into the station's own
// table where the ward notes what the patient brought back and the doctor's
// order date), their postings, and the doses given. The doses are kept where
// the unadministered-medicine check counts them (STATION..tbNurseAdministeredMeds),
// so a dose recorded here lowers what that check finds still to be given.
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QDateTime>

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

QString quotedArg(db::ProcContext& context, const char* name) {
    return db::quote(context.text(QString::fromLatin1(name)).trimmed());
}

// The ward sends its time stamps as "mm/dd/yyyy hh:mm:ss AM/PM".
QString wardStamp(const QString& text) {
    const QDateTime when = QDateTime::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    return db::sqlDateTime(when);
}

// What was given of one request of the patient-medicine row M.
const QString kGivenOfRequest = QStringLiteral(
    "isnull((SELECT SUM(A.Quantity) FROM STATION..tbNurseAdministeredMeds A WHERE A.IDNum = M.IdNum "
    "AND A.ItemID = M.ItemID AND A.RequestNum = M.RequestNum), 0)");

db::ResultSet saveDose(db::ProcContext& context) {
    const double quantity = context.arg(QStringLiteral("@Quantity")).toDouble();
    if (!(quantity > 0))
        throw db::Error(QStringLiteral("The quantity administered must be greater than zero."));
    context.exec(
        QStringLiteral("INSERT INTO STATION..tbNurseAdministeredMeds (IDNum, ItemID, Quantity, RequestNum, "
                       "AdministeredDate, AdministeredBy, EnteredBy, EnteredDate) "
                       "VALUES (%1, %2, %3, %4, %5, %6, %7, getdate())")
            .arg(quotedArg(context, "@IdNum"), quotedArg(context, "@ItemID"),
                 QString::number(quantity, 'g', 15), quotedArg(context, "@RequestNum"),
                 wardStamp(context.text(QStringLiteral("@AdministeredDate"))),
                 quotedArg(context, "@AdministeredBy"), quotedArg(context, "@EnteredBy")));
    return {};
}

// The quantity the patient brought back and the doctor's order date (NULL
// clears it) of a request's medicine.
db::ResultSet updateMedicine(db::ProcContext& context) {
    const double fromPatient = context.arg(QStringLiteral("@QtyFromPatient")).toDouble();
    const QString orderText = context.text(QStringLiteral("@OrderDate")).trimmed();
    const QString orderDate = orderText.isEmpty() ? QStringLiteral("NULL") : wardStamp(orderText);
    context.exec(QStringLiteral("UPDATE STATION..tbNursePatientMedicines SET QtyFromPatient = %1, "
                                "OrderDate = %2, UpdatedBy = %3, UpdatedDate = getdate() "
                                "WHERE RequestNum = %4")
                     .arg(QString::number(fromPatient > 0 ? fromPatient : 0, 'g', 15), orderDate,
                          quotedArg(context, "@UserID"), quotedArg(context, "@RequestNum")));
    return {};
}

void registerPatientMedicines() {
    // Brings in the admission's processed pharmacy requests not yet listed;
    // rows already listed keep what the ward noted on them.
    addQueryProcedure(
        kStation, QStringLiteral("sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"),
        {QStringLiteral("@IdNum")},
        QStringLiteral(
            "INSERT INTO STATION..tbNursePatientMedicines (IdNum, ItemID, Description, Dosage, Quantity, "
            "RequestNum, QtyFromPatient, EntryDate) "
            "SELECT L.IdNum, L.ItemID, isnull(L.Description, I.ItemName), isnull(L.Dosage, ''), "
            "isnull(L.Quantity, 0), L.RequestNum, 0, getdate() FROM STATION..tbNurseLogBook L "
            "LEFT OUTER JOIN INVENTORY..tbInvMaster I ON I.ItemID = L.ItemID "
            "WHERE L.IdNum = %1 AND L.RevenueID = 'PH' AND L.RecordStatus = 'X' AND NOT EXISTS "
            "(SELECT 1 FROM STATION..tbNursePatientMedicines M WHERE M.IdNum = L.IdNum "
            "AND M.RequestNum = L.RequestNum) ORDER BY L.TransNum"));

    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_GetPatientMedicines"), {QStringLiteral("@IdNum")},
                      QStringLiteral("SELECT M.ItemID AS Code, M.Description, M.Dosage, "
                                     "convert(float, M.Quantity) AS Qty, convert(float, ") +
                          kGivenOfRequest +
                          QStringLiteral(") AS Administered, M.RequestNum AS Requestnum, "
                                         "convert(float, isnull(M.QtyFromPatient, 0)) AS QtyFromPatient, "
                                         "M.OrderDate FROM STATION..tbNursePatientMedicines M "
                                         "WHERE M.IdNum = %1 ORDER BY M.TransNum"));

    // The postings of an item: each processed request of it, on the day the
    // pharmacy processed it, the first one first.
    addQueryProcedure(
        kStation, QStringLiteral("sp_Nurse_Get_Patient_Administered_Medicines_PerItem"),
        {QStringLiteral("@IdNum"), QStringLiteral("@ItemID")},
        QStringLiteral("SELECT convert(varchar(10), isnull(L.ProcessDate, L.RequestDate), 101) AS "
                       "[Trans. Date], M.Description AS [Drug Name], M.ItemID AS [Drug Code], "
                       "convert(float, M.Quantity) AS Qty, convert(float, ") +
            kGivenOfRequest +
            QStringLiteral(") AS Administered, M.RequestNum AS Requestnum "
                           "FROM STATION..tbNursePatientMedicines M INNER JOIN STATION..tbNurseLogBook L "
                           "ON L.RequestNum = M.RequestNum WHERE M.IdNum = %1 AND M.ItemID = %2 "
                           "ORDER BY isnull(L.ProcessDate, L.RequestDate), M.TransNum"));

    addQueryProcedure(
        kStation, QStringLiteral("sp_Nurse_Get_AdministeredMeds_Details"),
        {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@RequestNum")},
        QStringLiteral("SELECT A.EnteredDate AS [Date/Time Entered], A.AdministeredDate AS "
                       "[Date/Time Administered], isnull(U.LastName + ', ' + U.FirstName, A.AdministeredBy) "
                       "AS [Administered By], convert(float, A.Quantity) AS Qty, A.EnteredBy AS [Entered By] "
                       "FROM STATION..tbNurseAdministeredMeds A LEFT OUTER JOIN STATION..tbNurseUsers U "
                       "ON U.EmployeeID = A.AdministeredBy WHERE A.IDNum = %1 AND A.ItemID = %2 "
                       "AND A.RequestNum = %3 ORDER BY A.AdministeredDate, A.TransNum"));

    db::ProcedureRegistry::instance().add(
        {kStation,
         QStringLiteral("sp_Nurse_Update_PatientMedicines"),
         {textParam("@RequestNum", 15), typedParam("@QtyFromPatient", db::ParamType::Double),
          textParam("@OrderDate", 30), textParam("@UserID", 10)},
         updateMedicine});
}

// The stock card of a request's charge slip: what the pharmacy issued of the
// item and what came back on a credit memo. The mode is always '3' from the
// ward and is not read.
void registerPostedDrugs() {
    addQueryProcedure(
        QStringLiteral("INVENTORY"), QStringLiteral("Drug_ListPostedDrugs"),
        {QStringLiteral("@IdNum"), QStringLiteral("@Mode"), QStringLiteral("@ItemID"),
         QStringLiteral("@RequestNum")},
        QStringLiteral(
            "SELECT convert(varchar(10), S.TransDate, 101) + ' ' + ltrim(right(convert(varchar(20), "
            "S.TransDate, 100), 7)) AS [Trans. Date], S.Refnum AS [Charge Slip], "
            "isnull(U.LastName + ', ' + U.FirstName, S.UserID) AS [Issued By], S.ItemID, I.ItemName, "
            "CASE WHEN S.Quantity < 0 THEN 'RETURN' ELSE 'ISSUE' END AS [Transaction], "
            "convert(float, S.Quantity) AS Quantity, S.Amount, S.LocationID, S.CreditMemoNum, S.RevenueID, "
            "S.UserID, %4 AS RequestNum FROM INVENTORY..tbInvStockCard S "
            "LEFT OUTER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID "
            "LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID "
            "WHERE S.IdNum = %1 AND S.ItemID = %3 AND S.Refnum IN (SELECT L.ReferenceNum FROM "
            "STATION..tbNurseLogBook L WHERE L.RequestNum = %4 AND L.IdNum = %1) "
            "ORDER BY S.TransDate, S.TransNum"));
}

}  // namespace

void registerAdministeredMedsProcedures() {
    db::ProcedureRegistry::instance().add(
        {kStation,
         QStringLiteral("sp_Nurse_Save_Patient_AdministeredMedicines"),
         {textParam("@IdNum", 15), textParam("@ItemID", 15), typedParam("@Quantity", db::ParamType::Double),
          textParam("@RequestNum", 15), textParam("@AdministeredDate", 30), textParam("@AdministeredBy", 10),
          textParam("@EnteredBy", 10)},
         saveDose});
    registerPatientMedicines();
    registerPostedDrugs();
}

}  // namespace localdb
