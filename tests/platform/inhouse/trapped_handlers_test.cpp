// The in-house windows' handlers end a database failure in the standard
// message and leave the window as it was, so the nurse can try again.
#include "hospital/hospital_fixture.h"
#include "platform/db/error.h"
#include "platform/inhouse/cf4_entry_window.h"
#include "platform/inhouse/pelmar_classes.h"
#include "ui_script_gtest.h"

#include <QPlainTextEdit>

namespace {

const ui::Script::Entry kLocked{"database is locked\n\nPlease notify your IT department.", ui::vbInformation,
                                "Notification"};

using TrappedHandlersTest = HospitalTest;

TEST_F(TrappedHandlersTest, ClaimFormEntryThatCannotBeSavedStaysInItsBox) {
    inhouse::clsCF4 form;
    form.IdNum = QStringLiteral("A0001");
    form.EmployeeCode = QStringLiteral("N0101");
    form.StationID = QStringLiteral("TLM");
    inhouse::frmCF4Entry window(form, connection());
    window.txtEntry->setPlainText(QStringLiteral("Fever of three days"));
    connection().failStatement(1, db::Error(QStringLiteral("database is locked")));
    {
        ui::Script boxes{kLocked};
        window.cmdAdd_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("STATION..tbNurseCF4Entry"), 0);
    EXPECT_EQ(window.txtEntry->toPlainText(), "Fever of three days");
    ui::Script none;
    window.cmdAdd_Click();
    EXPECT_EQ(hospital.count("STATION..tbNurseCF4Entry"), 1);
}

}  // namespace
