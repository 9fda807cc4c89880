// The medicine request and the administered-medicines record agree on what
// was given: an issued medicine not yet given is refused, and once its doses
// are recorded (or the patient brought the rest back) it may be requested again.
#include "pharmacy_fixture.h"
#include "platform/db/atomically.h"

namespace {
const QString kNotGiven = QStringLiteral(
    "Please administer previously requested medicines before requesting again. \r\nPlease check list of "
    "medicines for this patient.");
}

TEST_F(PharmacyTest, AnIssuedMedicineIsRequestedAgainOnlyOnceItIsGivenOrBroughtBack) {
    connection().execute("UPDATE STATION..tbNursing_Settings SET ValidateUnusedMedClearance = 1");
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "N9"},
                                                {"IdNum", "A0001"},
                                                {"ItemID", "1001"},
                                                {"RevenueID", "PH"},
                                                {"Quantity", 3},
                                                {"RequestDate", kServerNow.addDays(-2)},
                                                {"ProcessDate", kServerNow.addDays(-2)},
                                                {"RecordStatus", "X"}});
    const auto requestParacetamol = [this](bool refused) {
        frmPHEntry& entry = entryWindow();
        ui::Script boxes;
        if (refused) boxes.expect({kNotGiven, ui::vbInformation, "Notification"});
        enter(entry, "1001");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(entry, 1, 2), refused ? "" : "PARACETAMOL 500MG TAB");
        ui::Unload(&entry);
    };
    requestParacetamol(true);
    EXPECT_EQ(hospital.count("STATION..tbNursePatientMedicines", "RequestNum = 'N9'"), 1);
    db::executeAtomically(
        connection(),
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','1001',2,'N9','12/11/2026 08:00:00 "
        "AM','N0101','N0101'");
    requestParacetamol(true);
    db::executeAtomically(connection(), "STATION..sp_Nurse_Update_PatientMedicines 'N9',1,Null,'N0101'");
    requestParacetamol(false);
}
