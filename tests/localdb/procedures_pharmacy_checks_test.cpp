/*
 * Calls pharmacy procedures over the test connection and checks either the recordset they return
 * or the table they write. Each test inserts the rows it needs first, so the figures expected
 * follow from those rows alone. The cases sit at the edges: text longer than is kept, more doses
 * given than issued, an admission with no charges, and a patient with no package transaction.
 */
#include "hospital/hospital_fixture.h"

using PharmacyCheckProcedureTest = HospitalTest;

// Both users append to the same memo and admission, so the erase has to match on the user too:
// N0101's line goes and N0102's stays.
TEST_F(PharmacyCheckProcedureTest, CreditMemoLinesAreAppendedAndErasedPerUserAdmissionAndMemo) {
    const QString description = QString(100, QLatin1Char('D'));
    connection().execute(
        QStringLiteral("Inventory.dbo.Pharma_AppendCM 'N0101','CM1','%1',2.5,1234.5,'CS1',0,'A0001'")
            .arg(description));
    connection().execute("Inventory.dbo.Pharma_AppendCM 'N0102','CM1','X',1,1,'CS1',0,'A0001'");
    // Of the 100 characters sent 90 are kept, and the cut raises no error.
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "Description", "UserID = 'N0101'").toString(),
              QString(90, QLatin1Char('D')));
    // Decimal units are ten-thousandths: 1234.5 x 10000 = 12345000.
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "Amount", "UserID = 'N0101'").toDecimal(),
              db::Decimal::fromUnits(12345000));
    connection().execute("Inventory.dbo.Pharma_EraseCM 'N0101','A0001','CM1'");
    EXPECT_EQ(hospital.count("INVENTORY..tbCMWork"), 1);
    EXPECT_EQ(hospital.count("INVENTORY..tbCMWork", "UserID = 'N0102'"), 1);
}

TEST_F(PharmacyCheckProcedureTest, UnusedDosesNeverGoBelowZero) {
    const auto unused = [this] {
        return connection()
            .execute("STATION..Check_NotAdministeredMeds 'A0001','PH0001','2'")["Unused"]
            .toDouble();
    };
    EXPECT_EQ(unused(), 0);
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"ItemID", "PH0001"},
                                                {"RevenueID", "PH"},
                                                {"Quantity", 4},
                                                {"RecordStatus", "X"}});
    hospital.insert("STATION..tbNurseLogBook",
                    {{"IdNum", "A0001"}, {"ItemID", "PH0001"}, {"RevenueID", "PH"}, {"Quantity", 9}});
    EXPECT_EQ(unused(), 4);  // a request not yet issued has nothing to give
    // 4 issued less 6 given would be -2; the answer stops at 0.
    hospital.insert("STATION..tbNurseAdministeredMeds",
                    {{"IDNum", "A0001"}, {"ItemID", "PH0001"}, {"Quantity", 6}});
    EXPECT_EQ(unused(), 0);
}

TEST_F(PharmacyCheckProcedureTest, PharmacyTotalIsNeverNull) {
    // Nothing is inserted for A0404, yet a row must come back holding zero, so a reader needs no
    // check for eof or null.
    db::Recordset total = connection().execute("Station..GetTotalPHCharges_Requests 'A0404'");
    ASSERT_FALSE(total.eof());
    EXPECT_FALSE(total["TotalPH"].isNull());
    EXPECT_EQ(total["TotalPH"].toDecimal(), db::Decimal(0));
}

TEST_F(PharmacyCheckProcedureTest, FirstZPackageIsThePatientsLatestPackageTransaction) {
    hospital.insert(
        "CAPD..tbcapdware_Invent",
        {{"HospNum", "H0001"}, {"TransType", "ZPACKAGE FIRST"}, {"TransDate", kServerNow.addDays(-9)}});
    hospital.insert(
        "CAPD..tbcapdware_Invent",
        {{"HospNum", "H0001"}, {"TransType", "ZPACKAGE REFILL"}, {"TransDate", kServerNow.addDays(-1)}});
    hospital.insert("CAPD..tbcapdware_Invent",
                    {{"HospNum", "H0002"}, {"TransType", "OTHER"}, {"TransDate", kServerNow}});
    // Yesterday's refill wins over the first package of nine days ago; date and type come joined
    // in one text.
    EXPECT_EQ(connection().execute("Station..CheckZFirstPackagePx 'H0001'")["LastPDTransaction"].toString(),
              "12/11/2026 ZPACKAGE REFILL");
    // H0002 has a transaction, but not a package one, so no row comes back.
    EXPECT_TRUE(connection().execute("Station..CheckZFirstPackagePx 'H0002'").eof());
}
