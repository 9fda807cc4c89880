// One-query questions about an admission and its account, asked before a
// screen lets the nurse go on. Only Check_AccountClosed and
// Check_StayedOneDay speak for themselves; the others answer silently.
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
bool Check_International(const QString& idNum);  // traps its own errors
bool Check_ValidPHIC(const QString& idNum);      // traps its own errors
bool Check_StayedOneDay(const QString& idNum);   // tells the nurse when not yet 24 hours
bool Check_CF4Required(const QString& idNum);    // traps its own errors
bool Check_HMO(const QString& idNum);            // traps its own errors
bool Check_DischargeNotice(const QString& idNum);
// The admission's package text; patientType "I" reads the in-patient row.
QString Get_PatientPackage(const QString& idNum, const QString& patientType);
