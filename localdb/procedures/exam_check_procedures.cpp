// The request log's answers to the ordering screens: pending and revocable
// requests, department clearances, specimens, laboratory profiles, and the
// admission's transplant and dialysis values.
#include "platform/inhouse/log_book_status.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {
// Registers look-ups and one update for the ordering screens, each a single SQL statement with no
// handler code. The parameter names are listed in the order of the placeholders, so the first
// fills %1, the second %2 and so on; reordering a list changes what the query compares. The
// profile query matches its @ExamID argument against ProfileID and returns the exams that belong
// to that profile.
const QString kStation = QStringLiteral("STATION");
}  // namespace

void registerExamCheckProcedures() {
    // Finds pending requests for the same item of the same department, newest first, so the first
    // row is the latest one. No rows means that nothing is pending for it.
    addQueryProcedure(
        kStation, QStringLiteral("Nurse_CheckExamStatus"),
        {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@RevenueID")},
        QStringLiteral("SELECT RequestDate AS Requestdate, RequestNum FROM STATION..tbNurseLogBook "
                       "WHERE IdNum = %1 AND ItemID = %2 AND RevenueID = %3 AND ") +
            inhouse::log_book::pendingCondition(QStringLiteral("RecordStatus")) +
            QStringLiteral(" ORDER BY RequestDate DESC"));

    // A row is the clearance itself, with its date and who gave it; an empty answer means none is
    // recorded for that department.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Check_ClearedDepartment"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@RevenueID")},
                      QStringLiteral("SELECT IdNum, RevenueID, ClearDate, ClearedBy "
                                     "FROM STATION..tbNurseDepartmentClearance "
                                     "WHERE IdNum = %1 AND RevenueID = %2"));

    // Does not filter by status: a processed or revoked request is returned as well, and the
    // caller judges from RecordStatus and the revoke and process columns.
    addQueryProcedure(
        kStation, QStringLiteral("sp_Nurse_Check_Request"), {QStringLiteral("@RequestNum")},
        QStringLiteral("SELECT TOP 1 RequestNum, StationID, RecordStatus, RevokeBy, RevokeDate, "
                       "ProcessBy, ProcessDate FROM STATION..tbNurseLogBook "
                       "WHERE RequestNum = %1"));

    // Sorted by code, so the choices come in the same order every time.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_GetLabExam_Specimen"),
                      {QStringLiteral("@LabExamID")},
                      QStringLiteral("SELECT Code, Description FROM BUILD_FILE..tbCoLabExamSpecimen "
                                     "WHERE LabexamID = %1 ORDER BY Code"));

    // No rows: the exam is not a profile.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Get_ProfileList"), {QStringLiteral("@ExamID")},
                      QStringLiteral("SELECT P.ExamID, M.Description AS ExamName, P.ProfileID, "
                                     "F.Description AS ProfileName FROM BUILD_FILE..tbCoLabProfile P "
                                     "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam M ON M.LabexamID = P.ExamID "
                                     "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam F ON F.LabexamID = P.ProfileID "
                                     "WHERE P.ProfileID = %1 ORDER BY P.ExamID"));

    // The fourth argument (the patient type) has nothing to choose between: in-patients only.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Update_OtherInfo"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@TransplantID"),
                       QStringLiteral("@DialysisID"), QStringLiteral("@PatientType")},
                      QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = %2, dialysisID = %3 "
                                     "WHERE IDNum = %1"));
}

}  // namespace localdb
