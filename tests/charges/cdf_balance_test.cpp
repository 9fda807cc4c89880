// The CDF figures: the grouping of bill rows, the figures from a table of
// billing rows, the calls made and the window's amounts.
#include "charges_fixture.h"

#include "charges/cdf_balance.h"
#include "charges/cdf_queries.h"
#include "charges/frm_cdf_viewing.h"

#include <QLineEdit>

namespace {

// Checks the CDF figures from the single bill row up to the window. Bill rows built here are first
// sorted into charge and deduction groups, then summed with a CDF total and a used amount into the
// bill, paid, balance and net figures. The last tests go through Load_CDFBalance against stored
// rows, comparing the statements sent, the amounts shown and what remains after a failed query.
// The figures are static members of the viewing window, so they outlast a single load.
CdfBillRow row(const char* code, double amount, const char* location = "", const char* item = "",
               const char* drCr = "", const char* lgrp = "", bool hemo = false) {
    // The code passes through Clean_Code here, so the " ph " case tests the cleaning together with
    // the grouping.
    return {Clean_Code(QString::fromLatin1(code)),
            db::Decimal::fromDouble(amount),
            QString::fromLatin1(location),
            hemo,
            QString::fromLatin1(item),
            QString::fromLatin1(drCr),
            QString::fromLatin1(lgrp)};
}

CdfGroup charge(int n) {
    return {CdfGroup::Charge, n};
}
CdfGroup deduction(int n) {
    return {CdfGroup::Deduction, n};
}

// Expected amounts are made by the same conversion as the rows' amounts, so the two can be
// compared for equality.
db::Decimal money(double amount) {
    return db::Decimal::fromDouble(amount);
}

}  // namespace

TEST(CdfGrouping, EachRowFindsItsGroup) {
    struct Case {
        CdfBillRow row;
        CdfGroup group;
    };
    // The code alone does not settle the group. CS goes to charge 16, 14 or 3 at locations 22, 31
    // and 1, and to 7 at location 22 when the hemo flag is set. An unlisted code such as ZZ falls
    // to charge 16 unless its item, here SS2, or its debit/credit and group marks place it among
    // the deductions. SS with item SS7 belongs to no group, which is the default CdfGroup.
    const Case cases[] = {
        {row("CP", 1), deduction(9)},
        {row(" ph ", 1, "114"), charge(16)},
        {row("PH", 1, "109"), charge(8)},
        {row("PC", 1, "113"), charge(14)},
        {row("X2", 1, "103"), charge(4)},
        {row("PH", 1, "7"), charge(2)},
        {row("CS", 1, "22", "", "", "", true), charge(7)},
        {row("CS", 1, "22"), charge(16)},
        {row("NS", 1, "36"), charge(4)},
        {row("CC", 1, "43"), charge(8)},
        {row("X3", 1, "41"), charge(7)},
        {row("CS", 1, "31"), charge(14)},
        {row("CS", 1, "1"), charge(3)},
        {row("OR", 1, "114"), charge(4)},
        {row("XR", 1), charge(8)},
        {row("LB", 1), charge(10)},
        {row("PN", 1), charge(15)},
        {row("SS", 1, "", "SS3"), deduction(3)},
        {row("SS", 1, "", "SS7"), CdfGroup{}},
        {row("Z4", 1), deduction(4)},
        {row("PY", 1), deduction(5)},
        {row("QF", 1), deduction(8)},
        {row("MD", 1), charge(17)},
        {row("ZZ", 1, "", "SS2"), deduction(2)},
        {row("", 1, "", "", "P"), charge(17)},
        {row("ZZ", 1, "", "", "D", "D"), deduction(6)},
        {row("ZZ", 1), charge(16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.RevenueID.toStdString() + " " + c.row.LocationID.toStdString() + " " +
                     c.row.ItemID.toStdString());
        EXPECT_EQ(CdfGroupOf(c.row), c.group);
    }
}

TEST(CdfFigures, FromTablesOfBillingRows) {
    // An empty total means the patient has no CDF row, and an empty used amount that none was
    // returned; neither is the same as zero.
    struct Case {
        const char* what;
        std::vector<CdfBillRow> bill;
        std::optional<db::Decimal> total;
        std::optional<db::Decimal> used;
        double hospBill, paid, balance, net;
        bool worthShowing;
    };
    // In these cases the balance is total less paid, and the net is bill less paid less total.
    // With 5000 in total and 1200 used on an empty bill, the balance is 3800 and the net 0 - 1200
    // - 5000 = -6200. Deductions lower the bill by their size whatever their sign: 1000 with a Z1
    // of -100 gives 900. A CP of -300 with 200 used gives a paid figure of -500, the sizes added
    // and the sign kept.
    const Case cases[] = {
        {"one CDF row, none used in the bill", {}, money(5000), money(1200), 0, 1200, 3800, -6200, true},
        {"negative deductions still lower the bill",
         {row("LB", 1000), row("Z1", -100)},
         std::nullopt,
         money(0),
         900,
         0,
         0,
         900,
         false},
        {"used adds to the size of a negative CP",
         {row("CP", -300)},
         money(1000),
         money(200),
         -300,
         -500,
         1500,
         -800,
         true},
        {"no used amount changes nothing",
         {row("CP", 100), row("XR", 400)},
         money(600),
         std::nullopt,
         300,
         100,
         500,
         -400,
         true},
        {"a negative used amount changes nothing",
         {row("CP", 100)},
         money(600),
         money(-50),
         -100,
         100,
         500,
         -800,
         true},
        {"balance 0 is not worth showing", {}, money(700), money(700), 0, 700, 0, -1400, false},
        {"a negative balance is", {}, money(700), money(900), 0, 900, -200, -1600, true},
        {"no CDF row whatever the balance", {row("CP", -50)}, std::nullopt, money(0), -50, -50, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CdfFigures figures = ComputeCdfFigures(c.bill, c.total, c.used);
        EXPECT_EQ(figures.HospBill, money(c.hospBill));
        EXPECT_EQ(figures.PaidCDF, money(c.paid));
        EXPECT_EQ(figures.CDFBalance, money(c.balance));
        EXPECT_EQ(figures.NetHospBill, money(c.net));
        // Showing needs both a CDF row and a balance other than zero. A balance of -200 qualifies,
        // while the last case has a balance of 50 but no row.
        EXPECT_EQ(figures.worthShowing, c.worthShowing);
    }
}

// The two procedures take their arguments in opposite order: the consolidated one has the number
// second, after an empty text, and the other has it first. A lower-case b at the end counts as an
// ordinary number.
TEST(CdfQueriesText, OnlyACapitalBTakesTheConsolidatedBill) {
    EXPECT_EQ(CdfQueries::billCall("1234B"),
              "BILLING..sp_billing_search_for_patient_transactions_Kidney_Consolidated '', '1234B'");
    EXPECT_EQ(CdfQueries::billCall("1234b"),
              "BILLING..sp_billing_search_for_patient_transactions_Kidney '1234b',''");
    EXPECT_EQ(CdfQueries::billCall("A0001"),
              "BILLING..sp_billing_search_for_patient_transactions_Kidney 'A0001',''");
}

TEST_F(ChargesTest, LoadCdfBalanceAsksBillingAndFillsTheWindow) {
    hospital.insert("BILLING..tbBillDailyBill",
                    {{"IDNum", "A0001"}, {"RevenueID", "LB"}, {"Amount", 1234.5}});
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"}, {"RevenueID", "CP"}, {"Amount", 0}});
    hospital.insert("BILLING..tbParsCDFTransaction", {{"HospNum", "H0001"}, {"Amount", 3000}});
    // Two CDF rows for one patient, so the total of 5,000.00 can only come from adding them.
    hospital.insert("BILLING..tbParsCDFTransaction", {{"HospNum", "H0001"}, {"Amount", 2000}});
    hospital.insert("BILLING..tbParsCDFUtilization", {{"HospNum", "H0001"}, {"Amount", 5200}});
    connection().clearStatementLog();
    EXPECT_TRUE(Load_CDFBalance("A0001", "H0001"));
    // The whole log is compared, so the order and number of the calls are fixed too. The plain
    // Select comes before the sum because a SUM gives back a row even when there is nothing to
    // add, and so cannot show whether a CDF row exists.
    EXPECT_EQ(connection().statementLog(),
              QStringList(
                  {"BILLING..sp_billing_search_for_patient_transactions_Kidney 'A0001',''",
                   "Select Amount from BILLING..tbParsCDFTransaction where hospnum = 'H0001'",
                   "Select sum(amount) as amount from Billing..tbParsCDFTransaction where hospnum = 'H0001'",
                   "BILLING..sp_Pars_Get_UtilizedCDF 'H0001'"}));
    frmCdfViewing& window = *ui::forms().get<frmCdfViewing>();
    EXPECT_EQ(window.txtHospBill->text(), "1,234.50");
    EXPECT_EQ(window.txtTotalCDF->text(), "5,000.00");
    EXPECT_EQ(window.txtPaidCDF->text(), "5,200.00");
    // Used exceeds the total, 5000 - 5200 = -200, and a negative amount is shown in parentheses.
    EXPECT_EQ(window.txtCDFBalance->text(), "(200.00)");
    // 1234.50 - 5200 - 5000 = -8965.50.
    EXPECT_EQ(window.txtNetHospBill->text(), "(8,965.50)");
    window.cmdClose_Click();
    // No event loop runs in the test, so a window waiting for deleteLater goes only when its
    // posted event is sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Another patient's figures replace them.
    EXPECT_FALSE(Load_CDFBalance("A0002", "H0002"));
    EXPECT_EQ(ui::forms().get<frmCdfViewing>()->txtTotalCDF->text(), "0.00");
    ui::Unload(ui::forms().get<frmCdfViewing>());
}

TEST_F(ChargesTest, AFailedCdfQueryKeepsTheEarlierFigures) {
    // Stands for a figure left by an earlier load, with a value the stored rows cannot give.
    frmCdfViewing::TotalCDF = money(42);
    hospital.insert("BILLING..tbParsCDFTransaction", {{"HospNum", "H0001"}, {"Amount", 3000}});
    // Statement 2 is the first Select on the CDF rows, in the order the test above fixes, so the
    // bill has already been read when the failure comes.
    connection().failStatement(2, db::Error(QStringLiteral("timeout")));
    EXPECT_THROW(Load_CDFBalance("A0001", "H0001"), db::Error);
    // Still 42, neither cleared to 0 nor set to 3000: the total is not touched when a query fails
    // midway.
    EXPECT_EQ(frmCdfViewing::TotalCDF, money(42));
}
