#include "hospital/hospital_fixture.h"

using StationReportProcedureTest = HospitalTest;

TEST_F(StationReportProcedureTest, DischargeListKeepsOnlyThatDaysDischargesOfTheStation) {
    const struct {
        const char* id;
        const char* station;
        const char* discharged;
    } admissions[] = {{"A1", "TLM", "2024-03-15T00:00:00"},
                      {"A2", "TLM", "2024-03-15T23:59:00"},
                      {"A3", "TLM", "2024-03-16T00:00:00"},
                      {"A4", "ICU", "2024-03-15T10:00:00"}};
    for (const auto& a : admissions)
        hospital.insert("PATIENT_DATA..tbPatient",
                        {{"IDNum", a.id}, {"StationID", a.station}, {"DischDate", a.discharged}});
    connection().execute("STATION..Nurse_dischargeList 'TLM','03/15/2024'");
    connection().execute("STATION..Nurse_dischargeList 'TLM','03/15/2024'");  // refilled, not doubled
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeReport"), 2);
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeReport", "IDNum IN ('A1', 'A2')"), 2);
}

TEST_F(StationReportProcedureTest, CensusCountsWhoWasInOnThatDay) {
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "IN"}, {"StationID", "TLM"}, {"AdmDate", "2024-03-10T08:00:00"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "LEFT"},
                                                {"StationID", "TLM"},
                                                {"AdmDate", "2024-03-01T08:00:00"},
                                                {"DischDate", "2024-03-14T08:00:00"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "LATER"}, {"StationID", "TLM"}, {"AdmDate", "2024-03-16T08:00:00"}});
    connection().execute("PATIENT_DATA..sp_Adm_CensusByStation '2024/03/15','TLM'");
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbCensusByStation"), 1);
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbCensusByStation", "IDNum").toString(), "IN");
}

TEST_F(StationReportProcedureTest, ADateInTheWrongFormIsRefused) {
    EXPECT_THROW(connection().execute("PATIENT_DATA..sp_Adm_CensusByStation '03/15/2024','TLM'"), db::Error);
}
