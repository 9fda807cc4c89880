/*
 * Sorts each bill row into a charge group, a deduction group or neither, adds the amounts up and
 * works out the hospital bill, the CDF balance and the net bill. Load_CDFBalance drives it: the
 * queries supply the rows and CDF amounts, ComputeCdfFigures does the sums through CdfGroupOf, and
 * the results go to static members of frmCdfViewing, which hold one patient's figures at a time.
 * The sums use just a group's kind and whether it is deduction 9.
 */
#include "cdf_balance.h"

#include "cdf_queries.h"
#include "frm_cdf_viewing.h"

#include <QStringList>
#include <array>

QString Clean_Code(const QString& text) {
    return text.toUpper().trimmed();
}

namespace {

// Compares exactly, case included, so a code must have gone through Clean_Code first: "ph" or "PH
// " would match nothing.
bool among(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* candidate : codes)
        if (code == QLatin1String(candidate)) return true;
    return false;
}

CdfGroup charge(int number) {
    return {CdfGroup::Charge, number};
}
CdfGroup deduction(int number) {
    return {CdfGroup::Deduction, number};
}

// The senior-citizen and similar discounts by item: SS1 to SS4.
std::optional<CdfGroup> discountByItem(const QString& itemID) {
    for (int n = 1; n <= 4; ++n)
        if (itemID == QStringLiteral("SS%1").arg(n)) return deduction(n);
    return std::nullopt;
}

CdfGroup pharmacyGroup(const QString& location) {
    if (location == QLatin1String("114")) return charge(16);
    if (among(location, {"93", "109", "110"})) return charge(8);
    if (location == QLatin1String("113")) return charge(14);
    if (location == QLatin1String("103")) return charge(4);
    return charge(2);
}

CdfGroup supplyGroup(const CdfBillRow& row) {
    // Tested before the location, so a hemorequest row from location 22 counts in group 7 and not
    // in 16.
    if (row.hemorequest) return charge(7);
    const QString& location = row.LocationID;
    if (location == QLatin1String("22")) return charge(16);
    if (among(location, {"100", "36"})) return charge(4);
    if (among(location, {"30", "26", "43"})) return charge(8);
    if (location == QLatin1String("41")) return charge(7);
    if (location == QLatin1String("31")) return charge(14);
    return charge(3);
}

// The initializer_list does not own its codes: brace initialization keeps their array alive as
// long as the static table. A constructor here that took the list would leave it dangling.
struct PlainGroup {
    std::initializer_list<const char*> codes;
    CdfGroup group;
};

}  // namespace

// The first match wins, so the order of the tests is part of the rule. Code "LB" with item "SS2"
// is charge 10, because its code is found first; an unknown code with that item is deduction 2.
CdfGroup CdfGroupOf(const CdfBillRow& row) {
    const QString& code = row.RevenueID;
    if (code == QLatin1String("CP")) return deduction(9);
    if (among(code, {"X1", "RA"})) return charge(1);
    if (among(code, {"X2", "PH", "PC"})) return pharmacyGroup(row.LocationID);
    if (among(code, {"X3", "CS", "CC", "NS"})) return supplyGroup(row);
    static const PlainGroup plain[] = {
        {{"X4", "OR", "OS", "RM"}, charge(4)},
        {{"X5"}, charge(5)},
        {{"X6"}, charge(6)},
        {{"X7", "DI", "KS"}, charge(7)},
        {{"X8", "XR", "US", "CT"}, charge(8)},
        {{"X9", "NU"}, charge(9)},
        {{"Y1", "LB"}, charge(10)},
        {{"Y2", "PT"}, charge(11)},
        {{"Y3", "NE"}, charge(12)},
        {{"Y4", "EL", "HS"}, charge(13)},
        {{"Y5", "PA"}, charge(14)},
        {{"Y6", "PN"}, charge(15)},
    };
    for (const PlainGroup& line : plain)
        if (among(code, line.codes)) return line.group;
    // An "SS" row ends here: with an item other than SS1 to SS4 it counts nowhere and does not
    // reach the DrCr and LGRP tests below.
    if (code == QLatin1String("SS")) return discountByItem(row.ItemID).value_or(CdfGroup{});
    static const PlainGroup deductions[] = {
        {{"Z1"}, deduction(1)},       {{"Z2"}, deduction(2)},       {{"Z3"}, deduction(3)},
        {{"Z4"}, deduction(4)},       {{"Z5", "PY"}, deduction(5)}, {{"Z6", "CD"}, deduction(6)},
        {{"Z7", "PP"}, deduction(7)}, {{"Z8", "QF"}, deduction(8)}, {{"MD"}, charge(17)},
    };
    for (const PlainGroup& line : deductions)
        if (among(code, line.codes)) return line.group;
    if (const std::optional<CdfGroup> discount = discountByItem(row.ItemID)) return *discount;
    if (row.DrCr == QLatin1String("P")) return charge(17);
    if (row.LGRP == QLatin1String("D")) return deduction(6);
    return charge(16);
}

// With charges of 1000, a CP row of 50, a total CDF of 300 and 30 used, HospBill is 950, PaidCDF
// 80, CDFBalance 220 and NetHospBill 950 - 300 - 80 = 570. The CP row works twice, as a deduction
// and in the paid amount.
CdfFigures ComputeCdfFigures(const std::vector<CdfBillRow>& bill, std::optional<db::Decimal> totalCDF,
                             std::optional<db::Decimal> used) {
    db::Decimal charges, deductions, cp;
    for (const CdfBillRow& row : bill) {
        const CdfGroup group = CdfGroupOf(row);
        if (group.kind == CdfGroup::Charge) charges = charges + row.Amount;
        if (group.kind == CdfGroup::Deduction) deductions = deductions + row.Amount;
        if (group == deduction(9)) cp = cp + row.Amount;
    }
    CdfFigures figures;
    // Deductions lower the bill whatever their sign.
    figures.HospBill = charges - (deductions < db::Decimal() ? -deductions : deductions);
    figures.TotalCDF = totalCDF.value_or(db::Decimal());
    // The utilized amount adds to the size of the CP subtotal, keeping its sign.
    if (used && db::Decimal() < *used) cp = cp < db::Decimal() ? cp - *used : cp + *used;
    figures.PaidCDF = cp;
    figures.CDFBalance = figures.TotalCDF - cp;
    figures.NetHospBill = figures.HospBill - figures.TotalCDF - cp;
    // Without a CDF row the total enters the sums as 0, but this stays false even where cp alone
    // moves the balance off 0.
    figures.worthShowing = totalCDF.has_value() && figures.CDFBalance != db::Decimal();
    return figures;
}

bool Load_CDFBalance(const QString& idNum, const QString& hospNum) {
    // The three queries finish before the first static is set. They are arguments of one call, so
    // C++ fixes no order among them.
    const CdfFigures figures = ComputeCdfFigures(CdfQueries::billRows(idNum), CdfQueries::totalCDF(hospNum),
                                                 CdfQueries::usedCDF(hospNum));
    frmCdfViewing::HospBill = figures.HospBill;
    frmCdfViewing::TotalCDF = figures.TotalCDF;
    frmCdfViewing::PaidCDF = figures.PaidCDF;
    frmCdfViewing::CDFBalance = figures.CDFBalance;
    frmCdfViewing::NetHospBill = figures.NetHospBill;
    return figures.worthShowing;
}
