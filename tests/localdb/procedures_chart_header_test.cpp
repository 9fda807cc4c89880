/*
 * Checks the membership and admission type that a chart's header shows for a patient. An inpatient
 * gets a row even when both are unset, while an outpatient number gets none.
 */
#include "hospital/hospital_fixture.h"

using ChartHeaderProcedureTest = HospitalTest;

TEST_F(ChartHeaderProcedureTest, MembershipAndAdmissionTypeOfAnInPatientOnly) {
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0001"}, {"Membership", "PENSIONER"}, {"AdmType", "ER"}});
    // Only the number is stored, so this tells an inpatient without membership from a patient who
    // is not found.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0002"}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000001B"}});

    db::Recordset member = connection().execute("Station..sp_Get_Patient_ADMTypeMembership 'A0001'");
    EXPECT_EQ(member["Membership"].toString(), "PENSIONER");
    EXPECT_EQ(member["ADMType"].toString(), "ER");
    db::Recordset blank = connection().execute("Station..sp_Get_Patient_ADMTypeMembership 'A0002'");
    ASSERT_FALSE(blank.eof());
    EXPECT_EQ(blank["Membership"].toString(), "") << "a Null membership reads empty";
    EXPECT_TRUE(connection().execute("Station..sp_Get_Patient_ADMTypeMembership '000001B'").eof());
}
