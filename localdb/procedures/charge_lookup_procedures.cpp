// The look-ups of the charge screens: accounts-receivable codes, rate
// classes, doctors' fees, the formulary, and what was posted today.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {
// Local to this file: the sibling procedure files define a kStation of their own, and the unnamed
// namespace keeps them from clashing at link time.
const QString kStation = QStringLiteral("STATION");
}  // namespace

// Each look-up is one SELECT whose %1, %2... follow the order of its parameter list, so reordering
// the names means renumbering the SQL. A number may repeat: Nurse_CheckExam_Posted uses %1 to %3
// in both halves of its union. Its datediff counts midnights crossed, not hours, so a charge
// posted at 23:50 is no longer today's at 00:10.
void registerChargeLookupProcedures() {
    addQueryProcedure(kStation, QStringLiteral("sp_Get_ARCodes"),
                      {QStringLiteral("@RevenueID"), QStringLiteral("@Unit"), QStringLiteral("@Kind")},
                      QStringLiteral("SELECT RevenueID, ARCode FROM STATION..tbNurseARCodes "
                                     "WHERE RevenueID = %1 AND Unit = %2 AND Kind = %3"));

    // A room without a class is billed as a ward bed, never as NULL.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Get_RoomClassification"),
                      {QStringLiteral("@RoomID")},
                      QStringLiteral("SELECT RoomID, isnull(RoomClassID, 'A') AS RoomClassID "
                                     "FROM BUILD_FILE..tbCoRoom WHERE RoomID = %1"));

    // Here an empty RateType becomes 'A' as well as a NULL one, while the room look-up above
    // replaces NULL alone. A registration not in tbOutPatient gives no row, not 'A'.
    addQueryProcedure(
        QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Get_OPD_Classification"),
        {QStringLiteral("@IdNum")},
        QStringLiteral("SELECT IDNum, CASE WHEN isnull(RateType, '') = '' THEN 'A' ELSE RateType END "
                       "AS RateType FROM PATIENT_DATA..tbOutPatient WHERE IDNum = %1"));

    // Inactive rates and NULL amounts are filtered out, so a returned row has a usable fee, which
    // may be 0. There is no fallback to another room class.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Get_Doctors_Rate"),
                      {QStringLiteral("@DoctorID"), QStringLiteral("@RoomClassID")},
                      QStringLiteral("SELECT DoctorID, RoomClassID, Amount FROM BUILD_FILE..tbCoDoctorBill "
                                     "WHERE DoctorID = %1 AND RoomClassID = %2 AND Status = 1 "
                                     "AND Amount IS NOT NULL"));

    // The answer is whether a row comes back: an unknown item and one whose IsPNF is 0 or NULL
    // both give none.
    addQueryProcedure(kStation, QStringLiteral("CheckIfPNF"), {QStringLiteral("@ItemID")},
                      QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvMaster "
                                     "WHERE ItemID = %1 AND isnull(IsPNF, 0) = 1"));

    // Done today: a request the department processed, or a charge posted to the account.
    addQueryProcedure(
        kStation, QStringLiteral("Nurse_CheckExam_Posted"),
        {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@RevenueID")},
        QStringLiteral("SELECT ProcessDate FROM STATION..tbNurseLogBook "
                       "WHERE IdNum = %1 AND ItemID = %2 AND RevenueID = %3 AND RecordStatus = 'X' "
                       "AND datediff(day, ProcessDate, getdate()) = 0 "
                       "UNION ALL SELECT TransDate AS ProcessDate FROM BILLING..tbBillDailyBill "
                       "WHERE IDNum = %1 AND ItemID = %2 AND RevenueID = %3 AND Quantity > 0 "
                       "AND datediff(day, TransDate, getdate()) = 0 "
                       "ORDER BY ProcessDate DESC"));
}

}  // namespace localdb
