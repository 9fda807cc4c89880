// How many characters the hospital's columns (and the procedure parameters
// that fill them) hold, for the boxes that take free text. A box's maximum
// length is its column's width, so nothing typed is cut by a procedure or
// refused by a statement at save. One constant per column: every window that
// saves to a column takes its limit from here. A width counts UTF-16 units,
// never fewer than the characters the embedded hospital counts or the bytes a
// single-byte code page stores on the server; a box cuts only between whole
// characters, so an emoji or an accented letter goes in whole or not at all.
#pragma once

namespace db::width {

// PATIENT_DATA..tbPatientHistory
inline constexpr int kAdmittingDiagnosis = 500;  // ADMDiagnosis
inline constexpr int kChiefComplaint = 500;      // ChiefComplaint
inline constexpr int kFinalDiagnosis = 500;      // FinalDiagnosis
inline constexpr int kHAMAReason = 500;          // HAMAReason

// STATION..tbNurseProfile (STATION..Nurse_Save_Profile): the nursing profile.
// The brief history and the other findings go to tbPatientHistory too, whose
// BriefHistory and PhysicalExamination hold 2000.
inline constexpr int kBriefHistory = 2000;        // BriefHistory
inline constexpr int kPhysicalExamRegion = 500;   // PEskin .. PEneurological
inline constexpr int kOtherPhysicalExam = 500;    // PEOthers
inline constexpr int kFamilyHistoryOthers = 500;  // Others
// PATIENT_DATA..tbMasterAllergies.Others (STATION..Nurse_Save_Allergy @Others).
inline constexpr int kAllergyOthers = 200;

// STATION..tbNurseVitalSigns.O2Saturation (STATION..Nurse_UpdateVitalSigns @O2Saturation).
inline constexpr int kOxygenSaturation = 10;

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
// SCHEDULE..tbORScheduleRequest.Details (@Details, 1000) joins the patient's name (at most
// 153), the procedure's and the two doctors' with 55 characters of captions. Each name box
// holds what its look-up puts there, so the details always fit whole: the procedure
// (BUILD_FILE..tbCoOtherRevenue.OtherRevenue) and a doctor as "LAST ,FIRST" of
// BUILD_FILE..tbCoDoctor (50 + 2 + 50).
inline constexpr int kORProcedureName = 100;
inline constexpr int kORDoctorName = 102;

// The walk-in's name on a cash assessment (@PatientName of the assessment procedures).
inline constexpr int kWalkInName = 100;

// STATION..tbNurseOxygenMonitoring.TankNumber
inline constexpr int kTankNumber = 20;

// STATION..tbNurseCF4Entry.Entry
inline constexpr int kCF4Entry = 2000;

}  // namespace db::width
