// The discharge list while another station holds the patient's data: loading
// her is a read the nurse asked for, told as one.
#include "discharge_list_fixture.h"

#include "held_elsewhere.h"
#include "other_station.h"

#include <QLabel>

TEST_F(DischargeListTest, APatientChosenWhileAnotherStationHoldsHerDataCouldNotBeReadNow) {
    frmDischargeComm& window = openList();
    MoveHospitalToFiles(connection());
    {
        OtherStationLock lock(connection(), OtherStationLock::Hold::Throughout);
        ui::Script boxes{HeldForReading()};
        loadPatient();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_GE(lock.met(), 1);
    }
    // Half a patient is none: nothing of hers stays to be saved.
    EXPECT_TRUE(window.DcrIdNum.isEmpty());
    EXPECT_TRUE(window.lblPatient->isHidden());
}
