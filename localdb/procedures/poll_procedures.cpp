// What the main window's polls ask every few seconds: whether anything waits
// for the station (transfers from other stations, patients ready to leave,
// claim slips to print, discharge instructions to write).
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {
const QString kStation = QStringLiteral("STATION");
const QString kPatientName = QStringLiteral(
    "isnull(M.LastName, '') + ', ' + isnull(M.FirstName, '') + ' ' + isnull(M.MiddleName, '')");
// An admission is the station's when its row says so; the code ("TOLM") and
// the id ("TLM") both name it. %S in a query stands for the station ids as a
// list of literals: a sub-query there would have SQLite index the whole
// admission table at every call.
const QString kStationAdmission = QStringLiteral("P.StationID IN (%S)");
// isnull(C.status, '') <> 'P', spelled so that the index on the status finds
// the few slips not printed among years of printed ones.
const QString kNotPrinted = QStringLiteral("(C.status IS NULL OR C.status < 'P' OR C.status > 'P')");
// The same three ranges one by one: behind the station's own slips an OR
// would leave the index on station and status only its station part, and
// the poll would read every slip the station ever printed.
const QStringList kNotPrintedRanges = {QStringLiteral("C.status IS NULL"), QStringLiteral("C.status < 'P'"),
                                       QStringLiteral("C.status > 'P'")};

}  // namespace

void registerPollProcedures() {
    // Read-only despite its name: the answer is only whether a notice waits.
    // Unanswered is a status NULL or blank: two halves, each found through
    // the index on station and status, not the station's years of answers.
    const QString transfers = QStringLiteral(
        "SELECT T.TransNum, T.IDNum, T.HospNum, T.OriginalRoomID, T.DestinationRoomID, "
        "T.OriginalStationID, T.RequestDate, T.RequestBy "
        "FROM PATIENT_DATA..tbRoom_Transfer_Communication T "
        "WHERE T.DestinationStationID = %1 AND isnull(T.OriginalStationID, '') <> %1 AND ");
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Process_Pending_NotificationOfRoomTransfer"),
                      {QStringLiteral("@StationID")},
                      transfers + QStringLiteral("T.RecordStatus IS NULL UNION ALL ") + transfers +
                          QStringLiteral("T.RecordStatus = '' ORDER BY 7, 1"));

    // Billing has printed the processing sheet (notice "P") and the patient is still in;
    // the longest waiting first, since the poll reads the first row's "Good Up To".
    // The station's patients in house lead: every past discharge has a printed notice.
    addStationProcedure(
        QStringLiteral("sp_Nurse_Get_Patient_ForDischarge"), QStringLiteral("@StationID"),
        QStringLiteral("SELECT P.IDNum, P.HospNum, ") + kPatientName +
            QStringLiteral(
                " AS [Patient Name], N.NoticeDate AS [Discharge Order], P.BillingDate AS [Billed], "
                "P.AdmDate AS [Admitted], P.RoomID AS [Room], P.AttendingDr1 AS [Attending], "
                "N.GoodUpTo AS [Good Up To] "
                "FROM PATIENT_DATA..tbPatient P "
                "INNER JOIN STATION..tbNurseDischargeNotice N ON N.IDNum = P.IDNum "
                "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                "WHERE N.RecordStatus = 'P' AND P.DischDate IS NULL AND ") +
            kStationAdmission +
            QStringLiteral(" ORDER BY CASE WHEN N.GoodUpTo IS NULL THEN 1 ELSE 0 END, N.GoodUpTo, P.IDNum"));

    // Slips Billing made that the station has not printed yet: those made out
    // to the station, then those of its admissions made out elsewhere (two
    // halves, each served by an index, rather than an OR over every slip).
    // The second half starts from the few slips not printed (the cross join
    // keeps SQLite from starting at years of the station's admissions).
    const QString slipColumns = QStringLiteral("SELECT C.TransNum, C.IDNum, C.HospNum, ") + kPatientName +
                                QStringLiteral(" AS [Patient Name], C.SlipDate AS [Slip Date] ");
    QStringList ownSlips;
    for (const QString& range : kNotPrintedRanges)
        ownSlips << slipColumns +
                        QStringLiteral("FROM BILLING..tbBillClaimSlip C "
                                       "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.HospNum "
                                       "WHERE C.StationID = %1 AND ") +
                        range;
    addStationProcedure(QStringLiteral("sp_Nurse_Get_Patient_ClaimSlip"), QStringLiteral("@StationID"),
                        ownSlips.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" UNION ALL ") + slipColumns +
                            QStringLiteral("FROM BILLING..tbBillClaimSlip C "
                                           "CROSS JOIN PATIENT_DATA..tbPatient P "
                                           "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.HospNum "
                                           "WHERE P.IDNum = C.IDNum AND ") +
                            kStationAdmission + QStringLiteral(" AND isnull(C.StationID, '') <> %1 AND ") +
                            kNotPrinted + QStringLiteral(" ORDER BY 5, 1"));

    // Patients on their way out (a final or printed notice) and those who left today;
    // every discharge passes through a notice. The station's patients lead,
    // those in house and those gone since yesterday apart, so that neither
    // years of notices nor years of the station's discharges are read.
    const QString instructions =
        QStringLiteral("SELECT P.IDNum, P.HospNum, ") + kPatientName +
        QStringLiteral(
            " AS [Patient Name], P.DischDate AS [Discharged], N.NoticeDate AS [Discharge Order], "
            "P.AdmDate AS [Admitted], P.RoomID AS [Room], P.StationID AS [Station] "
            "FROM PATIENT_DATA..tbPatient P "
            "INNER JOIN STATION..tbNurseDischargeNotice N ON N.IDNum = P.IDNum "
            "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
            "WHERE (N.RecordStatus = 'F' OR N.RecordStatus = 'P') AND ") +
        kStationAdmission;
    addStationProcedure(QStringLiteral("sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"),
                        QStringLiteral("@StationCode"),
                        instructions + QStringLiteral(" AND P.DischDate IS NULL UNION ALL ") + instructions +
                            QStringLiteral(" AND P.DischDate >= dateadd(day, -1, getdate()) "
                                           "AND datediff(day, P.DischDate, getdate()) = 0 "
                                           "ORDER BY 5, 1"));
}

}  // namespace localdb
