// The rules the assessment slips are priced, numbered and revoked by, over
// plain values: the stat or holiday surcharge of each window, the rate class
// of a clinical line, a laboratory exam's quantity, the remark summary of a
// slip, and which cashier statuses refuse a revoke.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <optional>

namespace assessment {

// ---- Surcharges -------------------------------------------------------------
// A PSI line is priced by its readings: the surcharge goes on that amount,
// never on the pressure taken as a quantity.
db::Decimal psiStatAmount(db::Decimal psiAmount);
// The clinical departments carry 30 % of one unit price, whatever the quantity.
db::Decimal clinicalStatAmount(db::Decimal quantity, db::Decimal unitPrice);

// ---- Prices -------------------------------------------------------------------
// "A" for an out-patient or emergency registration, else the room's class.
QString admissionRateClass(const QString& idNum, const QString& roomClassOfRoom);
// The laboratory exam's quantity refusal; nullopt when 0 < quantity <= most.
std::optional<QString> labQuantityRefusal(db::Decimal quantity, double most);

// ---- The slip -------------------------------------------------------------------
// The summary with one more line's remark: "FOR LB: FASTING", then ", FOR ...".
QString withRemark(const QString& summary, const QString& department, const QString& remarks);
// The remarks dialog's answer on one line: apostrophes as grave accents, each
// line break two blanks (its carriage return and line feed); "" for blanks only.
QString cleanRemarks(const QString& typed);

// ---- Revoke ---------------------------------------------------------------------
enum class CashierStatus { Open, Given, Revoked };
// Compared trimmed and with exact case: any other text is still open.
CashierStatus cashierStatus(const QString& listStatus);

}  // namespace assessment
