// The chart's discharge and room-transfer window on the chart's admission,
// and what the nurse does in it: a room typed and left, a move confirmed.
#pragma once

#include "discharge_fixture.h"

#include "discharge/frm_discharge_menu.h"
#include "platform/ui/msgbox.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>

class DischargeMenuTest : public DischargeTest {
protected:
    frmDischargeMenu& menu() { return *ui::forms().get<frmDischargeMenu>(); }

    // Types the room and leaves the box as the nurse does.
    static bool enterRoom(frmDischargeMenu& w, const QString& room) {
        w.txtNewRoom->setText(room);
        bool cancel = false;
        w.txtNewRoom_Validate(cancel);
        return !cancel;
    }

    static ui::Script::Entry question(const QString& room, int answer) {
        return {"Are you sure you want to Transfer this patient  to Room " + room,
                ui::vbQuestion + ui::vbYesNo, "", answer};
    }

    // Save New Room answered Yes, ending in the success message.
    static void moveTo(frmDischargeMenu& w, const QString& room) {
        ui::Script boxes{question(room, ui::vbYes),
                         {"Patient Successfully Transfered to " + room, ui::vbOKOnly, ""}};
        w.cmdTransfer_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    QString roomOf(const QString& idNum) {
        return value("PATIENT_DATA..tbPatient", "RoomID", "IDNum = '" + idNum + "'");
    }
};

// A notice Billing has printed the processing sheet of, and a maintained
// room to release: what Save Discharge needs to discharge.
class SaveDischargeTest : public DischargeMenuTest {
protected:
    void SetUp() override {
        DischargeMenuTest::SetUp();
        hospital.insert("STATION..tbNurseDischargeNotice",
                        {{"IDNum", "A0001"}, {"RecordStatus", "P"}, {"StationID", "TLM"}});
        hospital.insert("STATION..tbNurseMaintainedRoom",
                        {{"IDNum", "A0001"}, {"RoomID", "201"}, {"StationID", "SIC"}});
    }

    // Improved and Discharged, ten minutes before the server's time.
    frmDischargeMenu& ready() {
        frmDischargeMenu& w = menu();
        w.optDisposition_Click(0);
        w.optResults_Click(1);
        w.dtpDCR[0]->setDateTime(kServerNow.addSecs(-600));
        return w;
    }

    static ui::Script::Entry warning(int answer) {
        return {"The Patient is about to be discharged. Do you want to proceed?",
                ui::vbCritical + ui::vbYesNo, "WARNING", answer};
    }
    static ui::Script::Entry discharged() { return {"Patient Successfully Discharged .", ui::vbOKOnly, ""}; }

    db::Value dischargeDate() {
        return hospital.value("PATIENT_DATA..tbPatient", "DischDate", "IDNum = 'A0001'");
    }
    QString releaseCode() {
        return value("STATION..tbNurseMaintainedRoom", "ReleaseCode", "IDNum = 'A0001'");
    }
};
