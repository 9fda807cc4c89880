#include "raw_hospital_helpers.h"

#include "localdb/generate/generator.h"
#include "localdb/schema.h"

#include <gtest/gtest.h>

namespace {

class GeneratedHospital : public ::testing::Test {
protected:
    void SetUp() override {
        localdb::applyHospitalSchema(hospital.db());
        localdb::generateHospital(hospital.db(), size);
    }
    const localdb::GeneratorSize size = localdb::GeneratorSize::tiny();
    RawHospital hospital;
};

TEST_F(GeneratedHospital, HasTheRowsItWasAskedFor) {
    EXPECT_EQ(hospital.count("BUILD_FILE.tbCoStation"), size.stations);
    EXPECT_EQ(hospital.count("BUILD_FILE.tbCoRoom"), size.stations * size.roomsPerStation);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient"), size.admissions);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient2"), size.admissions);
    EXPECT_EQ(hospital.count("STATION.tbNurseLogBook"), size.logBookRows);
    EXPECT_EQ(hospital.count("LABORATORY.tbLabResult"), size.labResultRows);
    EXPECT_GT(hospital.count("PATIENT_DATA.tbPatient", "DischDate IS NULL"), 0);
}

TEST_F(GeneratedHospital, SameSizeSameRows) {
    RawHospital again;
    localdb::applyHospitalSchema(again.db());
    localdb::generateHospital(again.db(), size);
    EXPECT_EQ(again.dump(), hospital.dump());
}

TEST_F(GeneratedHospital, RowsReferToAdmissionsAndRoomsThatExist) {
    EXPECT_EQ(hospital.count("STATION.tbNurseLogBook l",
                             "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p WHERE p.IDNum = l.IdNum)"),
              0);
    EXPECT_EQ(hospital.count("LABORATORY.tbLabResult l",
                             "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient p WHERE p.IDNum = l.IDNum)"),
              0);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient p",
                             "NOT EXISTS (SELECT 1 FROM BUILD_FILE.tbCoRoom r WHERE r.RoomID = p.RoomID)"),
              0);
    EXPECT_EQ(
        hospital.count("PATIENT_DATA.tbPatient p",
                       "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = p.HospNum)"),
        0);
}

}  // namespace
