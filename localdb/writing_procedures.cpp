/*
 * Keeps one list of "DATABASE..name" strings and hands each entry to the process-wide procedure
 * registry as two parts, the database and the name. Both functions work from that one list, so an
 * entry added to it is also marked without a second edit. Reading the list marks nothing: the
 * registry learns of the entries only when markWritingProcedures runs.
 */
#include "writing_procedures.h"

#include "platform/db/sqlite/procedures.h"

namespace localdb {

const QStringList& writingProcedures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share one read-only list. Each entry needs the two dots, because the
    // marking splits there: without them the whole text would be taken as the database and the
    // name would be empty.
    static const QStringList names{
        "BILLING..sp_Billing_RevokeHBPS",
        "HEMODIALYSIS..sp_Revoke_Hemodialysis_Request",
        "HEMODIALYSIS..sp_Save_Hemodialysis_Request",
        "INVENTORY..Pharma_AppendCM",
        "INVENTORY..Pharma_EraseCM",
        "INVENTORY..sp_Nurse_AppendReturnStockCard",
        "INVENTORY..sp_Nurse_AppendStockCard",
        "LABORATORY..Lab_CleanUp_tbLabRequestForm",
        "LABORATORY..Lab_NurseCharging2",
        "LABORATORY..Lab_SaveRequestForm",
        "PATIENT_DATA..sp_Adm_CensusByStation",
        "PATIENT_DATA..sp_Adm_RoomTransfer",
        "RADIOLOGY..SPRADIO_ResultPrint",
        "SCHEDULE..sp_Revoke_ORSchedule_Request",
        "SCHEDULE..sp_Save_RequestORSchedule",
        "STATION..NurseSendSMSDischargeOrderNotice",
        "STATION..Nurse_AppendCharging",
        "STATION..Nurse_AppendDiet",
        "STATION..Nurse_AppendNurseLogBook",
        "STATION..Nurse_ComputePipeOxygen",
        "STATION..Nurse_dischargeList",
        "STATION..Nurse_SaveNursingNotes",
        "STATION..Nurse_Save_Allergy",
        "STATION..Nurse_Save_Profile",
        "STATION..Nurse_SendDcrNotice",
        "STATION..Nurse_UpdateCharging",
        "STATION..Nurse_UpdatePatientHistory",
        "STATION..Nurse_UpdateVitalSigns",
        "STATION..spNurse_SaveUserRights",
        "STATION..sp_Comm_UpdateMasterFile",
        "STATION..sp_ICU_AssessmentEntry",
        "STATION..sp_ICU_PrintAssessment",
        "STATION..sp_ICU_Revoke_Assessment",
        "STATION..sp_Nurse_Append_tbBillAdjustInfo",
        "STATION..sp_Nurse_Change_Maintained_Room",
        "STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines",
        "STATION..sp_Nurse_RevokeTranscriptionNotes",
        "STATION..sp_Nurse_Revoke_Assessment",
        "STATION..sp_Nurse_Revoke_Request",
        "STATION..sp_Nurse_SaveStatRequest",
        "STATION..sp_Nurse_SaveTranscriptionNote",
        "STATION..sp_Nurse_Save_CreditMemo_CommunicationFile",
        "STATION..sp_Nurse_Save_CTCharging",
        "STATION..sp_Nurse_Save_HSCharging",
        "STATION..sp_Nurse_Save_Patient_AdministeredMedicines",
        "STATION..sp_Nurse_Save_Patient_HTWT",
        "STATION..sp_Nurse_Save_USCharging",
        "STATION..sp_Nurse_Save_XRCharging",
        "STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet",
        "STATION..sp_Nurse_Update_Maintained_Room",
        "STATION..sp_Nurse_Update_NotificationForRoomTransfer",
        "STATION..sp_Nurse_Update_OtherInfo",
        "STATION..sp_Nurse_Update_PatientMedicines",
        "STATION..sp_Nurse_Update_Patient_Doctors",
        "STATION..sp_OpenCloseTank",
        "STATION..sp_RUV_AssessmentEntry",
        "STATION..sp_RUV_PrintAssessment",
        "STATION..sp_RUV_ReprintChargeSlip",
        "STATION..sp_RUV_Revoke_Assessment",
        "STATION..sp_RUV_SaveChargePrint",
        "STATION..sp_Save_Oxygen_Monitoring",
        "STATION..sp_Save_Station_Logs",
        "STATION..sp_Save_Supervisor_Transaction",
    };
    return names;
}

void markWritingProcedures() {
    // The first section is what stands before the two dots, the second all that follows them:
    // "STATION..Nurse_AppendDiet" is marked as database "STATION" and name "Nurse_AppendDiet". The
    // single dot is no separator, so a name holding one would stay whole.
    for (const QString& name : writingProcedures())
        db::ProcedureRegistry::instance().markWriting(name.section(QStringLiteral(".."), 0, 0),
                                                      name.section(QStringLiteral(".."), 1));
}

}  // namespace localdb
