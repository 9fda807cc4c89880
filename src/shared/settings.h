// The hospital's and the nursing module's settings, read into shared
// variables named after their columns. Load_HospitalSettings reloads them
// (and the station parameters) right before each decision that needs them.
#pragma once

#include <QDateTime>
#include <QString>

// The settings as one value, so a reset (the next load, a test's start) is one assignment.
struct HospitalSettingValues {
    // PATIENT_DATA..tbHospitalInfo, first row
    QString Company;
    QString Address1;
    bool Bygeneric = false;
    QString MTSServerName;
    bool IsNursePrint = false;
    QString PhoneNum;
    QString ClientName;
    bool IsLBDirectCharging = false;
    bool IsXRDirectCharging = false;
    bool IsUSDirectCharging = false;
    bool IsCTDirectCharging = false;
    bool IsHSDirectCharging = false;
    bool IsShowAmount = false;
    bool IsPrintChargeSlip = false;
    bool IsCutoffClearance = false;
    QDateTime CutoffClearanceTime;
    bool IsValidateRoomTransfer = false;
    bool IsAllowRoomTransferWithPendingRequest = false;
    bool ISAllowNursePostChargesIfCashBasis = false;
    bool IsAllowClinicalAssessmentWithoutValidation = false;
    bool IsAllowEntryOfReasonForCancellation = false;
    bool IsAllowByPassClinicalDepartmentCashBasis = false;
    int PSIOxygenComputationType = 0;
    bool isStat = false;
    bool IsAllowPostReturnTOLM = false;
    bool IsAllowSupervisorCodeForCancellationOfCharges = false;
    bool AutoBillingDate = false;
    bool IsAllowNurseToDischarge = false;
    bool AllowZeroOnHand = false;  // the station parameter "TOLMAllowZeroOnHand" overrides it
    bool PHQtyBaseFrequency = false;
    bool IsCompanyPrice = false;
    bool HighAlert = false;

    // STATION..tbNursing_Settings, first row
    bool PHICOneDay = false;
    bool NurseResultDispositionOnly = false;
    bool NoRequestingAfterFinalNotice = false;
    bool ValidateUnusedMedClearance = false;
    bool PrintPHCSRequest = false;
    bool AppendDrugDescCharge = false;

    // Whether the values in hand came whole from the last read (the two
    // tables and the station parameters): false before the first read and
    // after a read that failed, when they are the values read before it.
    bool readWhole = false;
};

inline HospitalSettingValues HospitalSettings;

// Each setting under its column's name, as every screen reads it.
inline QString& Company = HospitalSettings.Company;
inline QString& Address1 = HospitalSettings.Address1;
inline bool& Bygeneric = HospitalSettings.Bygeneric;
inline QString& MTSServerName = HospitalSettings.MTSServerName;
inline bool& IsNursePrint = HospitalSettings.IsNursePrint;
inline QString& PhoneNum = HospitalSettings.PhoneNum;
inline QString& ClientName = HospitalSettings.ClientName;
inline bool& IsLBDirectCharging = HospitalSettings.IsLBDirectCharging;
inline bool& IsXRDirectCharging = HospitalSettings.IsXRDirectCharging;
inline bool& IsUSDirectCharging = HospitalSettings.IsUSDirectCharging;
inline bool& IsCTDirectCharging = HospitalSettings.IsCTDirectCharging;
inline bool& IsHSDirectCharging = HospitalSettings.IsHSDirectCharging;
inline bool& IsShowAmount = HospitalSettings.IsShowAmount;
inline bool& IsPrintChargeSlip = HospitalSettings.IsPrintChargeSlip;
inline bool& IsCutoffClearance = HospitalSettings.IsCutoffClearance;
inline QDateTime& CutoffClearanceTime = HospitalSettings.CutoffClearanceTime;
inline bool& IsValidateRoomTransfer = HospitalSettings.IsValidateRoomTransfer;
inline bool& IsAllowRoomTransferWithPendingRequest = HospitalSettings.IsAllowRoomTransferWithPendingRequest;
inline bool& ISAllowNursePostChargesIfCashBasis = HospitalSettings.ISAllowNursePostChargesIfCashBasis;
inline bool& IsAllowClinicalAssessmentWithoutValidation =
    HospitalSettings.IsAllowClinicalAssessmentWithoutValidation;
inline bool& IsAllowEntryOfReasonForCancellation = HospitalSettings.IsAllowEntryOfReasonForCancellation;
inline bool& IsAllowByPassClinicalDepartmentCashBasis =
    HospitalSettings.IsAllowByPassClinicalDepartmentCashBasis;
inline int& PSIOxygenComputationType = HospitalSettings.PSIOxygenComputationType;
inline bool& isStat = HospitalSettings.isStat;
inline bool& IsAllowPostReturnTOLM = HospitalSettings.IsAllowPostReturnTOLM;
inline bool& IsAllowSupervisorCodeForCancellationOfCharges =
    HospitalSettings.IsAllowSupervisorCodeForCancellationOfCharges;
inline bool& AutoBillingDate = HospitalSettings.AutoBillingDate;
inline bool& IsAllowNurseToDischarge = HospitalSettings.IsAllowNurseToDischarge;
inline bool& AllowZeroOnHand = HospitalSettings.AllowZeroOnHand;
inline bool& PHQtyBaseFrequency = HospitalSettings.PHQtyBaseFrequency;
inline bool& IsCompanyPrice = HospitalSettings.IsCompanyPrice;
inline bool& HighAlert = HospitalSettings.HighAlert;
inline bool& PHICOneDay = HospitalSettings.PHICOneDay;
inline bool& NurseResultDispositionOnly = HospitalSettings.NurseResultDispositionOnly;
inline bool& NoRequestingAfterFinalNotice = HospitalSettings.NoRequestingAfterFinalNotice;
inline bool& ValidateUnusedMedClearance = HospitalSettings.ValidateUnusedMedClearance;
inline bool& PrintPHCSRequest = HospitalSettings.PrintPHCSRequest;
inline bool& AppendDrugDescCharge = HospitalSettings.AppendDrugDescCharge;

// Reports only a read that timed out (another station's lock): the action
// would wait as long again at its next read, so it stops there. A table (or
// the station parameters) that cannot be read leaves every value it feeds as
// the last read left it, never at a default that would switch a check off; a
// column that cannot be read in a row that could leaves its flag off (the
// row says nothing) and its text as it was.
void Load_HospitalSettings();
// The same reading for a decision that gates money or a right (direct
// charging, the supervisor's code for a cancel): a setting that cannot be
// read throws instead, so the action stops with the standard error unwritten.
void Load_GatingSettings();
// For an action gated by the settings in hand (read when its window opened):
// they are read again when the last read failed or none was made, and the
// action stops (throws) when they still cannot be read.
void Require_GatingSettings();
