#include "hospital/hospital_fixture.h"

#include "platform/db/error.h"

using AdministeredMedsProcedureTest = HospitalTest;

// A dose recorded through the save is what the unadministered check counts.
TEST_F(AdministeredMedsProcedureTest, ASavedDoseLowersWhatIsStillToBeGiven) {
    const auto unused = [this] {
        return connection()
            .execute("STATION..Check_NotAdministeredMeds 'A0001','PH0001','2'")["Unused"]
            .toDouble();
    };
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"ItemID", "PH0001"},
                                                {"RevenueID", "PH"},
                                                {"Quantity", 4},
                                                {"RecordStatus", "X"}});
    EXPECT_EQ(unused(), 4);
    connection().execute(
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',3,'R100',"
        "'12/11/2026 08:30:00 PM','N0101','N0101'");
    EXPECT_EQ(unused(), 1);
    EXPECT_EQ(hospital.value("STATION..tbNurseAdministeredMeds", "AdministeredDate", "RequestNum = 'R100'")
                  .toDateTime(),
              QDateTime(QDate(2026, 12, 11), QTime(20, 30)));
    EXPECT_EQ(hospital.count("STATION..tbNurseAdministeredMeds",
                             "AdministeredBy = 'N0101' AND EnteredBy = 'N0101'"),
              1);
}

TEST_F(AdministeredMedsProcedureTest, ADoseWithoutQuantityOrWithABadDateIsRefused) {
    for (const char* call :
         {"Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',0,'R1','12/11/2026 08:30:00 "
          "PM','N0101','N0101'",
          "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','PH0001',1,'R1','2026-13-45','N0101',"
          "'N0101'"})
        EXPECT_THROW(connection().execute(call), db::Error) << call;
    EXPECT_EQ(hospital.count("STATION..tbNurseAdministeredMeds"), 0);
}
