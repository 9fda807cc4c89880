// The patient's-doctors window's layouts, row labels, log columns and the rows
// an update procedure of a given version receives.
#include "chart/doctors_rules.h"
#include "chart/doctors_queries.h"

#include <gtest/gtest.h>

using namespace chart::doctors;

TEST(DoctorsRules, TheClientCodesChooseTheWiderLayout) {
    EXPECT_EQ(layoutFor(false, "VARDEK"), Layout::Client);
    EXPECT_EQ(layoutFor(false, "ZOLB"), Layout::Client);
    EXPECT_EQ(layoutFor(false, "ANY HOSPITAL"), Layout::Standard);
    // ZOLB alone would give the Client layout; the flag is decided first and wins over the code.
    EXPECT_EQ(layoutFor(true, "ZOLB"), Layout::Sms);
    EXPECT_EQ(sizeOf(Layout::Standard).windowWidth, 6300);
    EXPECT_EQ(sizeOf(Layout::Client).windowWidth, 8250);
    EXPECT_EQ(sizeOf(Layout::Sms).windowWidth, 11175);
}

// Rows 5 and 6 are fixed for the admitting and referring doctors, so numbering pauses there. In
// the standard set row 4 is Dr.5, row 7 is Dr.6 and row 16 is Dr.15. ZOLB names row 0 apart, so
// its referrals run one lower: row 7 is Referral 5. VARDEK turns rows 12 to 16 into Referring Dr1
// to Dr5.
TEST(DoctorsRules, RowsAreLabelledByTheHospital) {
    const QStringList standard = rowLabels("");
    EXPECT_EQ(standard[0], "Attending Dr.1");
    EXPECT_EQ(standard[4], "Attending Dr.5");
    EXPECT_EQ(standard[5], "Admitting Dr.");
    EXPECT_EQ(standard[6], "Referring Dr.");
    EXPECT_EQ(standard[7], "Attending Dr.6");
    EXPECT_EQ(standard[16], "Attending Dr.15");

    const QStringList zolb = rowLabels("ZOLB");
    EXPECT_EQ(zolb[0], "Attending Dr.");
    EXPECT_EQ(zolb[1], "Referral 1");
    EXPECT_EQ(zolb[4], "Referral 4");
    EXPECT_EQ(zolb[5], "Admitting Dr.");
    EXPECT_EQ(zolb[7], "Referral 5");
    EXPECT_EQ(zolb[16], "Referral 14");

    const QStringList vardek = rowLabels("VARDEK");
    EXPECT_EQ(vardek[11], "Attending Dr.10");
    EXPECT_EQ(vardek[12], "Referring Dr1");
    EXPECT_EQ(vardek[16], "Referring Dr5");
    EXPECT_FALSE(showsReferringRow("VARDEK"));
    EXPECT_FALSE(showsReferringRow("ZOLB"));
    EXPECT_TRUE(showsReferringRow(""));
}

// The log's numbers do not follow the rows: row 4 is DR5, rows 5 and 6 jump to DR16 and DR17, and
// row 7 goes back to DR6. Row 0 has no column.
TEST(DoctorsRules, EachRowShowsItsOwnLogColumn) {
    const std::pair<int, const char*> cases[] = {{0, ""},     {1, "DR2"}, {4, "DR5"},  {5, "DR16"},
                                                 {6, "DR17"}, {7, "DR6"}, {16, "DR15"}};
    for (const auto& [row, column] : cases) EXPECT_EQ(logColumnOf(row), column) << row;
}

TEST(DoctorsQueries, AnOlderProcedureIsSentTenRowsAndTheLogAlwaysSeventeen) {
    QStringList codes(17);
    codes[0] = " D01 ";
    codes[9] = "D09";
    codes[16] = "D15";
    // Version 17 receives rows 0 to 9, so D15 in row 16 is dropped; version 18 receives all
    // seventeen. Codes and the admission number are trimmed.
    EXPECT_EQ(updateDoctors("A1 ", codes, 17),
              " STATION..sp_Nurse_Update_Patient_Doctors 'A1','D01','','','','','','','','','D09'");
    EXPECT_EQ(updateDoctors("A1", codes, 18),
              " STATION..sp_Nurse_Update_Patient_Doctors "
              "'A1','D01','','','','','','','','','D09','','','','','','','D15'");
    // Seventeen codes are joined by sixteen commas, with empty rows kept so that a code's position
    // still tells its row.
    EXPECT_EQ(stationLog("A1", QStringList{"D01"} + QStringList(16), "N0102", "TLM"),
              " STATION..sp_Save_Station_Logs 'A1','D01,,,,,,,,,,,,,,,, - DOCTORS','N0102','TLM'");
    // Version 0 is treated like an old procedure: row 9 is the last it takes.
    EXPECT_FALSE(procedureTakesRow(0, 10));
    EXPECT_TRUE(procedureTakesRow(0, 9));
    EXPECT_TRUE(procedureTakesRow(18, 16));
}
