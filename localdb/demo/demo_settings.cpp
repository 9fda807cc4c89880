// The hospital's settings rows: what Load_HospitalSettings and the station
// parameters read at start.
#include "demo_parts.h"

#include "../native.h"

namespace localdb::demo {

// Fills eight tables with fixed rows and does not clear them first. insertRow names a column
// beside each value; insertRows takes the column list once and matches the cells of each row to it
// by position. The ItemIDs of the rights rows are the numbers that seedStaff puts between bars in
// its rights strings, with the same gaps (no 7, 8, 14, 15 or 23 to 28), so a right renumbered here
// must be renumbered there too.
void seedHospitalSettings(sqlite3* db) {
    // Every value stands beside its column, so pairs can be reordered or added without shifting
    // the others. The types differ on purpose of the column: the switches are booleans,
    // PSIOxygenComputationType is a number, and CutoffClearanceTime is the text "17:00".
    insertRow(db, QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
              {{QStringLiteral("Company"), "SAN LORENZO RUIZ MEDICAL CENTER"},
               {QStringLiteral("Address1"), "Real St., Brgy. 54-A, Tacloban City, Leyte 6500"},
               {QStringLiteral("Address2"), "Philippines"},
               {QStringLiteral("PhoneNum"), "(053) 321-4567"},
               {QStringLiteral("ClientName"), "SLRMC"},
               {QStringLiteral("MTSServerName"), "SLRMC-APPS"},
               {QStringLiteral("Bygeneric"), true},
               {QStringLiteral("IsNursePrint"), true},
               {QStringLiteral("IsLBDirectCharging"), false},
               {QStringLiteral("IsXRDirectCharging"), false},
               {QStringLiteral("IsUSDirectCharging"), false},
               {QStringLiteral("IsCTDirectCharging"), false},
               {QStringLiteral("IsHSDirectCharging"), false},
               {QStringLiteral("IsShowAmount"), true},
               {QStringLiteral("IsPrintChargeSlip"), true},
               {QStringLiteral("IsCutoffClearance"), false},
               {QStringLiteral("CutoffClearanceTime"), "17:00"},
               {QStringLiteral("IsValidateRoomTransfer"), true},
               {QStringLiteral("IsAllowRoomTransferWithPendingRequest"), false},
               {QStringLiteral("ISAllowNursePostChargesIfCashBasis"), false},
               {QStringLiteral("IsAllowClinicalAssessmentWithoutValidation"), false},
               {QStringLiteral("IsAllowEntryOfReasonForCancellation"), true},
               {QStringLiteral("IsAllowByPassClinicalDepartmentCashBasis"), false},
               {QStringLiteral("PSIOxygenComputationType"), 2},
               {QStringLiteral("isStat"), true},
               {QStringLiteral("IsAllowPostReturnTOLM"), true},
               {QStringLiteral("IsAllowSupervisorCodeForCancellationOfCharges"), true},
               {QStringLiteral("AutoBillingDate"), false},
               {QStringLiteral("IsAllowNurseToDischarge"), true},
               {QStringLiteral("AllowZeroOnHand"), false},
               {QStringLiteral("PHQtyBaseFrequency"), false},
               {QStringLiteral("IsCompanyPrice"), false},
               {QStringLiteral("HighAlert"), true}});

    // One row holds all six switches, and only position ties a value to its column: PHICOneDay,
    // NoRequestingAfterFinalNotice and PrintPHCSRequest are on, the other three off. A column put
    // in the middle of the list needs its value at the same place in the row, or the later
    // switches change meaning.
    insertRows(db, QStringLiteral("STATION.tbNursing_Settings"),
               {QStringLiteral("PHICOneDay"), QStringLiteral("NurseResultDispositionOnly"),
                QStringLiteral("NoRequestingAfterFinalNotice"), QStringLiteral("ValidateUnusedMedClearance"),
                QStringLiteral("PrintPHCSRequest"), QStringLiteral("AppendDrugDescCharge")},
               {{true, false, true, false, true, false}});

    // Here a setting is a row, not a column, so a new one needs no change to the table. Every
    // value is text, the amounts and switches included: "50000", "150", "1". The value and the
    // status are separate: HideServerIP is an active row whose value is "0", while
    // FifteenCSlipFormat is the one row whose status is "0". PHCreditLimit keeps its amount
    // although TOLMUsePHCreditLimit beside it is "0".
    insertRows(db, QStringLiteral("STATION.tbNurseSetup"),
               {QStringLiteral("Field"), QStringLiteral("value"), QStringLiteral("status")},
               {{"HideServerIP", "0", "1"},
                {"LiveServerIP", "SLRMC-DB01", "1"},
                {"TestServerIP", "SLRMC-TEST", "1"},
                {"TOLMShowCF4", "1", "1"},
                {"TOLMShowFluidIO", "0", "1"},
                {"TOLMAllowInternationalRate", "1", "1"},
                {"TolmHas3rd4thDxFields", "1", "1"},
                {"TOLMAllowOpenCloseTank", "1", "1"},
                {"TOLMUsePHCreditLimit", "0", "1"},
                {"PHCreditLimit", "50000", "1"},
                {"RadioPortableAmount", "150", "1"},
                {"DefaultDosage", "OD", "1"},
                {"RegulatedDrugsClassID", "S2", "1"},
                {"CF4RequireStart", "2026-01-01", "1"},
                {"TOLMShowDosagePostMedicines", "1", "1"},
                // The return window's "Pending Requests", so the return waiting
                // at the pharmacy can be listed and revoked.
                {"TOLMAllowRevokeCM", "1", "1"},
                {"FifteenCSlipFormat", "0", "0"}});

    // The rights the user-rights screen offers.
    insertRows(db, QStringLiteral("STATION.tbNurseUserSettings"),
               {QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Status")},
               {{"1", "Request Exams, Medicines and Supplies", "A"},
                {"2", "Cancel Requested Exams", "A"},
                {"3", "Post Charges", "A"},
                {"4", "Discharge Patients", "A"},
                {"5", "Room Transfer", "A"},
                {"6", "Diet, Clearance and Discharge Order", "A"},
                {"9", "Assessment Entry", "A"},
                {"10", "View Results", "A"},
                {"11", "Update Patient Profile", "A"},
                {"12", "Operating Room Schedule", "A"},
                {"13", "Receivable Entry", "A"},
                {"16", "Print Results", "A"},
                {"17", "Print Statement of Account", "A"},
                {"18", "Detailed Income Report", "A"},
                {"19", "View Statement of Account", "A"},
                {"20", "Charge Slip Setting", "A"},
                {"21", "Summary Income Report", "A"},
                {"22", "Cancel Charges", "A"},
                {"29", "Supervisory Rights", "A"}});

    // ReportType is text and counts from "0", so the tenth report is "9". RecordStatus is the
    // number 1, unlike the text "A" and "1" that mark the rows of the rights and setup tables
    // above.
    insertRows(db, QStringLiteral("STATION.tbNurse_ReportList"),
               {QStringLiteral("ReportType"), QStringLiteral("ReportName"), QStringLiteral("RecordStatus")},
               {{"0", "Diet List", 1},
                {"1", "Census by Station", 1},
                {"2", "Discharged List for the Day", 1},
                {"3", "List of Requests and Orders", 1},
                {"4", "Posted Medicines", 1},
                {"5", "Posted Supplies", 1},
                {"6", "Processed Requests of the Patient", 1},
                {"7", "Discharge Notice Status", 1},
                {"8", "Income Report (Detailed)", 1},
                {"9", "Income Report (Summary)", 1}});

    // A single row with four separate numbers, stored as integers. Its AssessNum of 5001 is not
    // the AssessmentNum of 1001 that seedTranscriptionNotes puts in BILLING.tbAssessmentNum;
    // changing one leaves the other as it is.
    insertRows(db, QStringLiteral("STATION.tbRUVChargeSlip"),
               {QStringLiteral("ChargeSlip"), QStringLiteral("IChargeSlip"), QStringLiteral("OChargeSlip"),
                QStringLiteral("AssessNum")},
               {{120451, 1001, 2001, 5001}});

    // RemarkID is text because a number would lose the leading zero: "01" would become 1. All four
    // reasons share Kind 11, which is a number.
    insertRows(db, QStringLiteral("STATION.tbNurseCMRemarks"),
               {QStringLiteral("RemarkID"), QStringLiteral("Remarks"), QStringLiteral("Kind")},
               {{"01", "WRONG ITEM ISSUED", 11},
                {"02", "DISCONTINUED BY ATTENDING PHYSICIAN", 11},
                {"03", "PATIENT DISCHARGED", 11},
                {"04", "EXCESS QUANTITY", 11}});

    // StartTime is text with a leading zero, like the "17:00" cutoff above, so such times also
    // sort correctly as text. The row gives no unit for the two numbers after it.
    insertRows(
        db, QStringLiteral("SCHEDULE.tbORApplication"),
        {QStringLiteral("StartTime"), QStringLiteral("DayLength"), QStringLiteral("ScheduleIncrement")},
        {{"07:00", 14, 30}});
}

}  // namespace localdb::demo
