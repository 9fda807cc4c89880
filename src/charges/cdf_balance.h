// modCDF: the patient's CDF figures (hospital bill, total and used CDF,
// balance, net bill), worked out from the admission's bill rows and the CDF
// rows of the hospital number, for the read-only CDF window.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <optional>
#include <vector>

// The text upper-cased and trimmed; a NULL reads as "".
QString Clean_Code(const QString& text);

// One posted transaction of the bill, its codes already through Clean_Code.
struct CdfBillRow {
    QString RevenueID;
    db::Decimal Amount;
    QString LocationID;
    bool hemorequest = false;  // the row's hemorequest is 1
    QString ItemID;
    QString DrCr;
    QString LGRP;
};

// Where a bill row counts: a charge group 1-17, a deduction group 1-9, or nowhere.
struct CdfGroup {
    enum Kind { Charge, Deduction, NotCounted } kind = NotCounted;
    int number = 0;
    bool operator==(const CdfGroup&) const = default;
};
CdfGroup CdfGroupOf(const CdfBillRow& row);

struct CdfFigures {
    db::Decimal HospBill;
    db::Decimal TotalCDF;
    db::Decimal PaidCDF;
    db::Decimal CDFBalance;
    db::Decimal NetHospBill;
    bool worthShowing = false;  // CDF rows exist and the balance is not zero
};
// totalCDF is nullopt when the hospital number has no CDF row; used is the
// utilized amount (none or not above 0 adds nothing).
CdfFigures ComputeCdfFigures(const std::vector<CdfBillRow>& bill, std::optional<db::Decimal> totalCDF,
                             std::optional<db::Decimal> used);

// Works the figures out for the admission, hands them to frmCdfViewing and
// returns whether the CDF button is worth enabling. A failed query leaves the
// window's figures as they were and reaches the caller.
bool Load_CDFBalance(const QString& idNum, const QString& hospNum);
