// One-query questions about an admission and its account, asked before a
// screen lets the nurse go on. Only Check_AccountClosed and
// Check_StayedOneDay speak for themselves; the others answer silently.
// A failed read reaches the caller's trap, so the action it gates stops
// unwritten; only Check_HMO, whose False makes its caller stricter, traps it.
#pragma once

#include <QString>

// Answers through the shared patient object's current admission; warns when billed.
bool Check_AccountClosed();
bool Check_CompanyAccount(const QString& idNum);
bool Check_MaintainedRoom(const QString& idNum);
bool Check_ReceivableUpdate(const QString& idNum);
bool Check_SeniorCitizen(const QString& idNum);
bool Check_StationCashBasis(const QString& idNum);  // True: the station's charges are on cash basis
bool Get_PatientsMed(const QString& idNum);
bool Check_International(const QString& idNum);  // prices the line: an error passes up
bool Check_ValidPHIC(const QString& idNum);      // gates the PhilHealth rules: an error passes up
bool Check_StayedOneDay(const QString& idNum);   // tells the nurse when not yet 24 hours
bool Check_CF4Required(const QString& idNum);    // gates the formulary rule: an error passes up
// False after the standard message on error: the credit limit then applies.
bool Check_HMO(const QString& idNum);
bool Check_DischargeNotice(const QString& idNum);
// The admission's package text; patientType "I" reads the in-patient row.
QString Get_PatientPackage(const QString& idNum, const QString& patientType);
