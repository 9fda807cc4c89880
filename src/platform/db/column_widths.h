// How many characters the hospital's columns (and the procedure parameters
// that fill them) hold, for the boxes that take free text. A box's maximum
// length is its column's width, so nothing typed is cut by a procedure or
// refused by a statement at save. One constant per column: every window that
// saves to a column takes its limit from here.
#pragma once

namespace db::width {

// PATIENT_DATA..tbPatientHistory
inline constexpr int kAdmittingDiagnosis = 500;  // ADMDiagnosis
inline constexpr int kChiefComplaint = 500;      // ChiefComplaint
inline constexpr int kFinalDiagnosis = 500;      // FinalDiagnosis
inline constexpr int kHAMAReason = 500;          // HAMAReason

// PATIENT_DATA..tbPatient
inline constexpr int kReferredTo = 100;        // ReferredTo
inline constexpr int kReasonReferredTo = 200;  // ReasonReferredTo

// STATION..tbNurseLogBook: a request's remark as the nurse types it (the
// request screens take at most 100 characters of the 500 the column holds).
inline constexpr int kRequestRemarks = 100;
// STATION..tbNurseLogBook.DoctorName and the charge and assessment procedures' @DoctorName.
inline constexpr int kDoctorName = 100;
// BUILD_FILE..tbCoDoctor: DoctorID, and CellPhone (the number a discharge-order SMS goes to).
inline constexpr int kDoctorCode = 10;
inline constexpr int kDoctorCellphone = 20;

// A reason for a cancellation or a return: @Remarks of STATION..Nurse_UpdateCharging and of
// the credit-memo procedures, BILLING..tbBillAdjustInfo.Remarks, INVENTORY..tbInvStockcard.Remarks.
inline constexpr int kCancelReturnReason = 500;

// STATION..tbNurseDischargeNotice (STATION..Nurse_SendDcrNotice): the discharge order.
inline constexpr int kNoticeProcedures = 2000;
inline constexpr int kNoticeFinalDiagnosis = 2000;
inline constexpr int kNoticeMedicalFees = 2000;
inline constexpr int kNoticeRemarks = 2000;

// STATION..tbNurseDischargeInstructions
inline constexpr int kDischargeInstructions = 4000;  // Instructions, Medications
inline constexpr int kCheckUp = 200;                 // CheckUpTo, CheckUpInOn

// STATION..tbNurseDietOrder.Remarks (STATION..Nurse_AppendDiet @Remarks).
inline constexpr int kDietRemarks = 200;

// HEMODIALYSIS..tbHemo_Communication
inline constexpr int kHemoDuration = 50;           // Duration
inline constexpr int kHemoDiagnosis = 1000;        // Diagnosis
inline constexpr int kHemoHeparin = 200;           // Heparin
inline constexpr int kHemoOthers = 1000;           // Others
inline constexpr int kHemoProtamineSulfate = 200;  // ProtamineSulfate

// BUILD_FILE..tbCoRoom.RoomID, as a maintained room or a room transfer names it.
inline constexpr int kRoomID = 10;

// SCHEDULE..tbORScheduleRequest.Remarks (SCHEDULE..sp_Save_RequestORSchedule @Remarks).
inline constexpr int kORRequestRemarks = 500;

// The walk-in's name on a cash assessment (@PatientName of the assessment procedures).
inline constexpr int kWalkInName = 100;

// STATION..tbNurseOxygenMonitoring.TankNumber
inline constexpr int kTankNumber = 20;

// STATION..tbNurseCF4Entry.Entry
inline constexpr int kCF4Entry = 2000;

}  // namespace db::width
