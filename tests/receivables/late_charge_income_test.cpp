// A late charge is the income of the station the admission lay at on the
// charge's date: a day's income reports, once printed, keep their late
// charges however the patient moves afterwards.
#include "platform/db/atomically.h"
#include "receivable_fixture.h"

#include "program_folder.h"
#include "rendered_viewer.h"
#include "station_income.h"

#include "platform/db/server_clock.h"
#include "platform/report/report.h"
#include "shared/report_printing.h"

class LateChargeIncomeTest : public ReceivableTest {
protected:
    void SetUp() override {
        ReceivableTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        for (const auto& [station, name, room] :
             {std::tuple{"ICU", "INTENSIVE CARE", "ICU-2"}, std::tuple{"ER", "EMERGENCY ROOM", "ER-1"}}) {
            hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", station}, {"Station", name}});
            hospital.insert("BUILD_FILE..tbCoRoom",
                            {{"RoomID", room}, {"RoomClassID", "B"}, {"StationID", station}});
        }
    }
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ReceivableTest::TearDown();
    }

    // A late charge line as the posting leaves it on the bill: "SU" in place of a station.
    void lateCharge(const char* idNum, const char* when, const char* description, int amount) {
        hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "C900B"},
                                                     {"IDNum", idNum},
                                                     {"RevenueID", "SU"},
                                                     {"ItemID", "SU01"},
                                                     {"Description", description},
                                                     {"Quantity", 1},
                                                     {"Amount", amount},
                                                     {"TransDate", when},
                                                     {"StationID", "SU"}});
    }
    // A move to another station's room as the admission's transfer records it,
    // answered by the station it went to ("C" confirmed, "R" revoked: sent back).
    void moved(const char* when, const char* fromRoom, const char* from, const char* toRoom, const char* to,
               const char* status, const char* answered) {
        hospital.insert("PATIENT_DATA..tbRoom_Transfer_Communication", {{"IDNum", "A0001"},
                                                                        {"HospNum", "H0001"},
                                                                        {"OriginalRoomID", fromRoom},
                                                                        {"DestinationRoomID", toRoom},
                                                                        {"OriginalStationID", from},
                                                                        {"DestinationStationID", to},
                                                                        {"RecordStatus", status},
                                                                        {"RequestDate", when},
                                                                        {"RequestBy", "N0200"},
                                                                        {"AnswerDate", answered}});
    }

    RenderedViewer viewer;
};

// The late charge posted this morning in room 301 stays on the day's reports
// of its station when the patient is moved to another station's room after
// it, and is on none of the other station's.
TEST_F(LateChargeIncomeTest, ALateChargeStaysWithItsDaysStationWhenThePatientMovesAfterIt) {
    // Billed and still in house; the admission desk keeps its station beside its room.
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, StationID = 'TLM' WHERE IDNum = 'A0001'");
    settings(true, true);
    choose("A0001");
    enter("SU");
    enter("SU01");
    enter("3");
    enter(cell(window->mshflexEntry->Row(), frmRecievable::kAmount));
    {
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"), viewer.entry()};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    // Half an hour later the patient goes to the intensive care unit, as the
    // room transfer window moves a patient.
    db::ServerClock::setFixed(kServerNow.addSecs(45 * 60));
    db::executeAtomically(
        connection(),
        "PATIENT_DATA..sp_Adm_RoomTransfer 'A0001','ICU-2','12/12/2026 10:00:00 AM','N0200',150.00,'1'");
    ASSERT_EQ(
        hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication",
                       "IDNum = 'A0001' AND OriginalStationID = 'TLM' AND DestinationStationID = 'ICU'"),
        1);

    const struct {
        const char* station;
        bool holdsIt;
    } stations[] = {{"TLM", true}, {"ICU", false}};
    for (const auto& s : stations) {
        SCOPED_TRACE(s.station);
        const QString detailed =
            PrintedStationIncome(kIncomeDetailed, kServerNow.date(), QLatin1String(s.station));
        for (const char* text : {"C500B", "A0001", "NEBULIZATION", "450.00"})
            EXPECT_EQ(detailed.contains(QLatin1String(text)), s.holdsIt) << text << "\n"
                                                                         << detailed.toStdString();
        const QString summary =
            PrintedStationIncome(kIncomeSummary, kServerNow.date(), QLatin1String(s.station));
        EXPECT_EQ(summary.contains(QLatin1String("450.00")), s.holdsIt) << summary.toStdString();
    }
}

// The admission desk did not keep the station beside the room: the move is
// recorded as leaving station ''. Its rooms still say where the patient lay,
// so this morning's late charge stays on the reports of room 301's station.
TEST_F(LateChargeIncomeTest, AMoveCountsTheStationsOfItsRoomsWhenTheStationColumnWasNotKept) {
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, StationID = '' WHERE IDNum = 'A0001'");
    lateCharge("A0001", "2026-12-12T08:00:00", "NEBULIZATION", 450);
    db::executeAtomically(
        connection(),
        "PATIENT_DATA..sp_Adm_RoomTransfer 'A0001','ICU-2','12/12/2026 10:00:00 AM','N0200',150.00,'1'");
    ASSERT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication",
                             "IDNum = 'A0001' AND OriginalRoomID = '301' AND OriginalStationID = ''"),
              1);

    for (const auto& [station, holdsIt] : {std::pair{"TLM", true}, std::pair{"ICU", false}}) {
        SCOPED_TRACE(station);
        for (const QString& report : {kIncomeDetailed, kIncomeSummary}) {
            const QString printed = PrintedStationIncome(report, kServerNow.date(), QLatin1String(station));
            EXPECT_EQ(printed.contains(QLatin1String("450.00")), holdsIt) << printed.toStdString();
        }
    }
}

// A week of an admission's late charges around its moves: before any move,
// between two, while a move waited to be revoked (the patient lay in the
// other station's room) and after it was, and after the last move (the
// room the admission is in now); beside them an admission never moved and an
// out-patient of a station. Each amount is its own bit, so a station's total
// names the charges it counted.
TEST_F(LateChargeIncomeTest, EachLateChargeCountsForTheStationOfTheRoomOnItsDate) {
    moved("2026-12-02T08:00:00", "301", "TLM", "ICU-2", "ICU", "C", "2026-12-02T08:30:00");
    moved("2026-12-04T09:00:00", "ICU-2", "ICU", "ER-1", "ER", "R", "2026-12-04T15:00:00");
    moved("2026-12-06T08:00:00", "ICU-2", "ICU", "301", "TLM", "C", "2026-12-06T08:20:00");
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'ICU-2' WHERE IDNum = 'A0002'");
    hospital.insert("PATIENT_DATA..tbOutPatient",
                    {{"IDNum", "O0001"}, {"HospNum", "H0003"}, {"StationID", "ER"}});
    lateCharge("A0001", "2026-12-01T10:00:00", "BEFORE ANY MOVE", 1);
    lateCharge("A0001", "2026-12-03T10:00:00", "BETWEEN TWO MOVES", 2);
    lateCharge("A0001", "2026-12-04T12:00:00", "WHILE A MOVE WAITED", 4);
    lateCharge("A0001", "2026-12-04T18:00:00", "AFTER THE REVOKE", 8);
    lateCharge("A0001", "2026-12-07T10:00:00", "AFTER THE LAST MOVE", 16);
    lateCharge("A0002", "2026-12-03T11:00:00", "NEVER MOVED", 32);
    lateCharge("O0001", "2026-12-05T14:00:00", "OUT-PATIENT VISIT", 64);
    const char* const all[] = {"BEFORE ANY MOVE",  "BETWEEN TWO MOVES",   "WHILE A MOVE WAITED",
                               "AFTER THE REVOKE", "AFTER THE LAST MOVE", "NEVER MOVED",
                               "OUT-PATIENT VISIT"};

    const struct {
        const char* station;
        QStringList counted;
        const char* total;
    } stations[] = {{"TLM", {"BEFORE ANY MOVE", "AFTER THE LAST MOVE"}, "17.00"},
                    {"ICU", {"BETWEEN TWO MOVES", "AFTER THE REVOKE", "NEVER MOVED"}, "42.00"},
                    {"ER", {"WHILE A MOVE WAITED", "OUT-PATIENT VISIT"}, "68.00"}};
    for (const auto& s : stations) {
        SCOPED_TRACE(s.station);
        const QString detailed = PrintedStationIncome(kIncomeDetailed, QDate(2026, 12, 1), QDate(2026, 12, 7),
                                                      QLatin1String(s.station));
        for (const char* text : all)
            EXPECT_EQ(detailed.contains(QLatin1String(text)), s.counted.contains(QLatin1String(text)))
                << text << "\n"
                << detailed.toStdString();
        const QString summary = PrintedStationIncome(kIncomeSummary, QDate(2026, 12, 1), QDate(2026, 12, 7),
                                                     QLatin1String(s.station));
        EXPECT_TRUE(summary.contains(QLatin1String(s.total))) << summary.toStdString();
    }
}
