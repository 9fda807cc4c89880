/*
 * Runs two procedures from the SQL text a caller sends, one saving a laboratory request form line
 * and one telling whether another department has an admission on cash basis. Each test fills the
 * fixture's tables, makes its calls over a list of cases and compares the stored row or the
 * answer.
 */
#include "hospital/hospital_fixture.h"

using LabFormProcedureTest = HospitalTest;

// The form's table keeps the request type in one letter, however a screen spells it.
TEST_F(LabFormProcedureTest, TheSavedFormLineKeepsTheRequestTypeInOneLetter) {
    for (const auto& [sent, kept] :
         {std::pair{"Y", "Y"}, {"N", "N"}, {"STAT", "Y"}, {"ROUTINE", "N"}, {"stat", "Y"}}) {
        // The value below is read without a condition, so the table must hold just the line saved
        // in this round.
        connection().execute(QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm"));
        connection().execute(QStringLiteral("LABORATORY..Lab_SaveRequestForm 'NS','L001','WB','N0101','HEM',"
                                            "'N0102','%1','AC1','R1','D01','12/12/2026 08:05:00 AM','N0101'")
                                 .arg(QLatin1String(sent)));
        EXPECT_EQ(hospital.value("LABORATORY..tbLabRequestForm", "Stat").toString(), kept) << sent;
    }
}

TEST_F(LabFormProcedureTest, AnOtherDepartmentsCashBasisIsTheBillingOfficersMarkForTheAdmission) {
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0001"}, {"HospNum", "H0001"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0002"}, {"HospNum", "H0002"}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "DC"}, {"ItemName", "DENTAL CLINIC"}});
    hospital.insert("BILLING..tbBillDepartmentCashBasis",
                    {{"IDNum", "A0001"}, {"RevenueID", "DC"}, {"CashBasis", true}});
    struct Case {
        const char* idNum;
        const char* dept;
        int cashBasis;  // -1: no row
    };
    // A marked admission answers 1 and an unmarked one 0, while an unknown admission or department
    // gets no row at all. The last case shows that the department's code matches in small letters
    // too.
    for (const Case& c : {Case{"A0001", "DC", 1}, Case{"A0002", "DC", 0}, Case{"A0009", "DC", -1},
                          Case{"A0001", "ZZ", -1}, Case{"A0001", "dc", 1}}) {
        db::Recordset row =
            connection().execute(QStringLiteral("STATION..sp_Nurse_Check_OtherDept_If_CashBasis '%1','%2'")
                                     .arg(QLatin1String(c.idNum), QLatin1String(c.dept)));
        SCOPED_TRACE(std::string(c.idNum) + c.dept);
        // An assertion, because the fields below can be read only when the presence of a row is as
        // expected.
        ASSERT_EQ(row.eof(), c.cashBasis < 0);
        if (row.eof()) continue;
        EXPECT_EQ(row["CashBasis"].toBool(), c.cashBasis == 1);
        EXPECT_EQ(row["Department"].toString(), "DENTAL CLINIC");
    }
}
