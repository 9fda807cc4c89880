// The claim form's entry box holds what its column holds: a long paste is
// kept to the column and the statement that adds it stores it whole, where
// the server would refuse the longer text.
#include "held_length.h"
#include "hospital/hospital_fixture.h"
#include "platform/db/column_widths.h"
#include "platform/inhouse/cf4_entry_window.h"
#include "platform/inhouse/pelmar_classes.h"
#include "ui_script_gtest.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

using CF4EntryTest = HospitalTest;

TEST_F(CF4EntryTest, ALongEntryIsKeptToItsColumnAndStoredWhole) {
    inhouse::clsCF4 form;
    form.IdNum = QStringLiteral("A0001");
    form.EmployeeCode = QStringLiteral("N0101");
    form.StationID = QStringLiteral("TLM");
    inhouse::frmCF4Entry window(form, connection());
    EXPECT_EQ(HeldLength(window.txtEntry), 2000);  // STATION..tbNurseCF4Entry.Entry
    const QString kept = PastedInto(window.txtEntry, 2100, QLatin1Char('E'));
    ASSERT_EQ(kept.size(), db::width::kCF4Entry);
    QTest::keyClicks(window.txtEntry, "MORE");
    EXPECT_EQ(window.txtEntry->toPlainText(), kept);
    ui::Script none;
    window.cmdAdd_Click();
    EXPECT_EQ(hospital.value("STATION..tbNurseCF4Entry", "Entry", "IDNum = 'A0001'").toString(), kept);
}

}  // namespace
