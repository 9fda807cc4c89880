/*
 * Covers the procedures behind actions on a patient's chart: listing departments for charging and
 * for clinical requests, adding up remote control charges, and saving height, weight, diet and
 * history texts. The listing tests insert departments with different flags and compare the
 * identifiers that come back, in order. The saving tests read the tables afterwards, to see that
 * the right row was changed or made and that its other columns were kept.
 */
#include "hospital/hospital_fixture.h"

using ChartActionProcedureTest = HospitalTest;

namespace {

// Takes one named column from the current row to the end, keeping the row order, so the
// comparisons also check sorting.
QStringList column(db::Recordset rows, const char* name) {
    QStringList values;
    for (; !rows.eof(); rows.moveNext()) values << rows[name].toString();
    return values;
}

}  // namespace

TEST_F(ChartActionProcedureTest, ChargingCodesAreTheStationsChargesAndTheStockCardDepartments) {
    // OX qualifies by its station charge flag and PH by its stock card department. LB is only
    // clinical and DT has no flag, so both stay out.
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "OX"}, {"ItemName", "OXYGEN"}, {"IsStationCharge", true}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}, {"StockCardRevenueID", "PH"}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "LB"}, {"ItemName", "LABORATORY"}, {"IsClinical", true}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "DT"}, {"ItemName", "DIETARY"}});
    EXPECT_EQ(column(connection().execute("STATION..sp_NIRA_ChargingCodes"), "RevenueID"),
              (QStringList{"OX", "PH"}));
}

TEST_F(ChartActionProcedureTest, ClinicalDepartmentsAreThoseOnCashBasisUnlessValidationIsWaived) {
    for (const auto& [id, name, clinical] : {std::tuple{"LB", "LABORATORY", true},
                                             {"XR", "X-RAY", true},
                                             {"NE", "NEUROLOGY", true},
                                             {"PH", "PHARMACY", false},
                                             {"OX", "OXYGEN", false}})
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", id}, {"ItemName", name}, {"IsClinical", clinical}});
    // The laboratory is cleared for this patient, while X-ray and pharmacy are not.
    hospital.insert("PATIENT_DATA..tbPatient2",
                    {{"IDNum", "A0001"}, {"OkeyLab", true}, {"OkeyXray", false}, {"OkeyPH", false}});
    // With 0, only departments whose flag is false are listed. LB drops out because its flag is
    // true, and NE because the patient row sets no flag for it.
    EXPECT_EQ(
        column(connection().execute("STATION..sp_Nurse_Get_Assess_ClinicalDeparment 'A0001',0"), "RevenueID"),
        (QStringList{"PH", "XR"}));
    // With 1 the patient's flags no longer matter: LB and NE join the list. PH appears either way
    // although it is not clinical, and OX in neither case.
    EXPECT_EQ(
        column(connection().execute("STATION..sp_Nurse_Get_Assess_ClinicalDeparment 'A0001',1"), "RevenueID"),
        (QStringList{"LB", "NE", "PH", "XR"}));
    EXPECT_TRUE(connection().execute("STATION..sp_Nurse_Get_Assess_ClinicalDeparment 'NOPE',0").eof());
}

TEST_F(ChartActionProcedureTest, RemoteControlChargesNetOfTheirCredits) {
    // A0001 has 150 - 150 = 0, and the 300 for another item must not be added. A0002 keeps its
    // 150.
    for (const auto& [id, item, amount] : {std::tuple{"A0001", "RMC", 150},
                                           {"A0001", "RMC", -150},
                                           {"A0001", "L001", 300},
                                           {"A0002", "RMC", 150}})
        hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", id}, {"ItemID", item}, {"Amount", amount}});
    for (const auto& [id, amount] : {std::pair{"A0001", 0}, {"A0002", 150}, {"A0003", 0}}) {
        db::Recordset row =
            connection().execute(QStringLiteral("Station..sp_Check_RemoteControl_Charges '%1'").arg(id));
        // A sum comes back as a row even for A0003, who has no charges at all, so the amount can
        // be read without testing for an empty result.
        ASSERT_FALSE(row.eof()) << id;
        EXPECT_EQ(row["Amount"].toDecimal(), db::Decimal(amount)) << id;
    }
}

TEST_F(ChartActionProcedureTest, HeightAndWeightGoToTheHistoryRowMadeIfMissing) {
    hospital.insert("PATIENT_DATA..tbPatientHistory", {{"IDNum", "A0001"}, {"ADMDiagnosis", "PNEUMONIA"}});
    connection().execute("STATION..sp_Nurse_Save_Patient_HTWT 'A0001','170.5','62'");
    // Height and weight are free text: values that are no numbers are stored as typed. This
    // patient has no history row yet, so the save has to make one.
    connection().execute("STATION..sp_Nurse_Save_Patient_HTWT 'A0002','1/2','..'");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "Height", "IDNum = 'A0001'").toString(),
              "170.5");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "ADMDiagnosis", "IDNum = 'A0001'").toString(),
              "PNEUMONIA");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "Weight", "IDNum = 'A0002'").toString(), "..");
    // Two rows, one per patient, show that saving for A0001 updated the existing row and did not
    // add a second.
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbPatientHistory"), 2);
}

TEST_F(ChartActionProcedureTest, PatientHistoryUpdateWritesTheDietAndTheTexts) {
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}, {"DietID", "SD"}});
    // Doubled quotes are how SQL writes a quote inside a text, so a single one must be stored.
    // A0001 has no history row before this call, so one is made here too.
    connection().execute("STATION..Nurse_UpdatePatientHistory 'A0001','NPO','O''BRIEN''S SIGN','PAIN'");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient2", "DietID", "IDNum = 'A0001'").toString(), "NPO");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "ADMDiagnosis", "IDNum = 'A0001'").toString(),
              "O'BRIEN'S SIGN");
    EXPECT_EQ(
        hospital.value("PATIENT_DATA..tbPatientHistory", "ChiefComplaint", "IDNum = 'A0001'").toString(),
        "PAIN");
}
