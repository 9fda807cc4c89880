// The hospital's and the nursing module's settings, read into shared
// variables named after their columns. Load_HospitalSettings reloads them
// (and the station parameters) right before each decision that needs them.
#pragma once

#include <QDateTime>
#include <QString>

// PATIENT_DATA..tbHospitalInfo, first row
extern QString Company;
extern QString Address1;
extern bool Bygeneric;
extern QString MTSServerName;
extern bool IsNursePrint;
extern QString PhoneNum;
extern QString ClientName;
extern bool IsLBDirectCharging;
extern bool IsXRDirectCharging;
extern bool IsUSDirectCharging;
extern bool IsCTDirectCharging;
extern bool IsHSDirectCharging;
extern bool IsShowAmount;
extern bool IsPrintChargeSlip;
extern bool IsCutoffClearance;
extern QDateTime CutoffClearanceTime;
extern bool IsValidateRoomTransfer;
extern bool IsAllowRoomTransferWithPendingRequest;
extern bool ISAllowNursePostChargesIfCashBasis;
extern bool IsAllowClinicalAssessmentWithoutValidation;
extern bool IsAllowEntryOfReasonForCancellation;
extern bool IsAllowByPassClinicalDepartmentCashBasis;
extern int PSIOxygenComputationType;
extern bool isStat;
extern bool IsAllowPostReturnTOLM;
extern bool IsAllowSupervisorCodeForCancellationOfCharges;
extern bool AutoBillingDate;
extern bool IsAllowNurseToDischarge;
extern bool AllowZeroOnHand;  // the station parameter "TOLMAllowZeroOnHand" overrides it
extern bool PHQtyBaseFrequency;
extern bool IsCompanyPrice;
extern bool HighAlert;

// STATION..tbNursing_Settings, first row
extern bool PHICOneDay;
extern bool NurseResultDispositionOnly;
extern bool NoRequestingAfterFinalNotice;
extern bool ValidateUnusedMedClearance;
extern bool PrintPHCSRequest;
extern bool AppendDrugDescCharge;

// Never reports: a table or column that cannot be read leaves its variables
// at their reset (flags) or previous (texts) values.
void Load_HospitalSettings();
