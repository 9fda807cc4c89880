// The checks of the medicine and supply request chain and the credit-memo
// work lines that a return prints from.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <QtGlobal>

// The last Z-package transaction found by Check_ZFirstPackage; "" when none.
extern QString LastPDTransaction;

// Clears the credit memo's work lines of the user, admission and reference number.
void EraseCreditMemo(const QString& userID, const QString& idNum, const QString& refNum);
// One work line of a credit memo; the description is cut to its first 90 characters.
void AppendCreditMemo(const QString& userID, const QString& refNum, const QString& description,
                      double quantity, db::Decimal amount, const QString& chargeSlip, qint16 quantityIssued,
                      const QString& idNum);
// True when a stock-card row already carries the credit-memo number.
bool Check_CreditMemoUsed(const QString& creditMemoNum);
// True when earlier requests of the item are not yet administered. It gates
// the request, so an error passes up rather than counting as all given.
bool Check_UnadministeredMeds(const QString& idNum, const QString& itemID, qint16 mode);
// True when the patient has a first Z package; sets LastPDTransaction. Traps its own errors.
bool Check_ZFirstPackage(const QString& hospNum);
bool Check_ZPackageItem(const QString& itemID);  // traps its own errors
// The admission's pharmacy charges and pending requests. It gates the credit
// limit, so an error passes up rather than counting as nothing charged.
db::Decimal Get_TotalPHCharges(const QString& idNum);
// True when the item is of the station's regulated-drug class; an error is logged and passed up.
bool CheckRegulatedDrug(const QString& itemID);
// True when the doctor has an S2 licence number; an error is logged and passed up.
bool CheckS2License(const QString& doctorID);
// Whole quantities only, unless the station allows decimals; an empty text passes.
bool Check_Quantity(const QString& quantity);
