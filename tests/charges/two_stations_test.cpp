// Stations of one embedded hospital saving at the same moment: charges and
// medicine requests posted back to back by three processes on one data
// folder. Each posting is stored whole under a number of its own, or refused
// with the lock's words and nothing of it stored. How many are refused is
// the machine's business (a busy one refuses more): the benchmark counts
// them (bench_two_stations).
#include "back_to_back_postings.h"
#include "platform/db/lock_wait.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <algorithm>

namespace {

constexpr int kPostingsEach = 60;

QStringList Sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

QStringList Column(db::Connection& connection, const QString& sql) {
    QStringList values;
    for (db::Recordset rows = connection.execute(sql); !rows.eof(); rows.moveNext())
        values.append(rows[0].toString());
    return values;
}

int Count(db::Connection& connection, const QString& sql) {
    return connection.execute(sql)[0].toInt();
}

// The hospital's databases in the folder, with no demo rows.
std::unique_ptr<db::Connection> OpenFolder(const QString& folder) {
    localdb::install();
    return db::Connection::open(
        QStringLiteral("Provider=Embedded;Data Source=%1;Initial Catalog=STATION").arg(folder));
}

}  // namespace

// One station of the pair: run by the test below as a process of its own.
TEST(TwoStations, OneStationPosting) {
    const auto station = back_to_back::StationOfThisProcess();
    if (!station) GTEST_SKIP() << "run as a station of TwoStations.BackToBack...";
    back_to_back::RunStation(*station);
}

// The two stations wait for a lock as a nurse's action does; a third station
// gives up at once, so that refusals are met on a quiet machine too.
TEST(TwoStations, BackToBackPostingsAreStoredWholeUnderNumbersOfTheirOwnOrRefusedWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        auto connection = OpenFolder(folder.path());
        connection->execute(
            QStringLiteral("INSERT INTO STATION..tbRUVChargeSlip (ChargeSlip, IChargeSlip, OChargeSlip) "
                           "VALUES (1000, 1, 1)"));
    }
    back_to_back::Station first{folder.path(), QStringLiteral("ST1"), kPostingsEach, QStringLiteral("H001"),
                                QStringLiteral("A0001")};
    back_to_back::Station second = first;
    second.id = QStringLiteral("ST2");
    back_to_back::Station impatient = first;
    impatient.id = QStringLiteral("ST3");
    impatient.lockWaitMs = 0;
    // Generous: a posting that meets the lock waits 5 s at most.
    const std::vector<back_to_back::Report> reports = back_to_back::RunStations(
        {first, second, impatient}, {QStringLiteral("--gtest_filter=TwoStations.OneStationPosting")}, 600000);

    QStringList takenCharges, takenMedicines;
    int refused = 0;
    for (const back_to_back::Report& report : reports) {
        ASSERT_TRUE(report.finished) << "a station hung or failed:\n" << qPrintable(report.output);
        EXPECT_EQ(report.takenCharges.size() + report.refusedCharges.size(), kPostingsEach)
            << qPrintable(report.output);
        EXPECT_EQ(report.takenMedicines.size() + report.refusedMedicines.size(), kPostingsEach)
            << qPrintable(report.output);
        for (const QString& words : report.refusals)
            EXPECT_TRUE(db::SaysLockHeld(words)) << "refused without the lock's words: " << qPrintable(words);
        takenCharges += report.takenCharges;
        takenMedicines += report.takenMedicines;
        refused += int(report.refusals.size());
    }
    std::printf("three stations back to back: %d of %d postings refused\n", refused, 6 * kPostingsEach);

    auto connection = OpenFolder(folder.path());
    // Each charge taken is on the bill once, and no refused one: under a slip
    // number of its own, with its log-book row under the same number.
    const QString bill = QStringLiteral("FROM BILLING..tbBillDailyBill WHERE ItemID = 'X001'");
    EXPECT_EQ(Sorted(Column(*connection, QStringLiteral("SELECT Description ") + bill)), Sorted([&] {
                  QStringList descriptions;
                  for (const QString& mark : takenCharges)
                      descriptions.append(back_to_back::kChargeDescription + mark);
                  return descriptions;
              }()));
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT count(DISTINCT Refnum) ") + bill),
              takenCharges.size());
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT count(*) FROM STATION..tbNurseLogBook WHERE ItemID = "
                                                "'X001'")),
              takenCharges.size());
    EXPECT_EQ(
        Count(*connection,
              QStringLiteral("SELECT count(*) FROM BILLING..tbBillDailyBill b WHERE b.ItemID = 'X001' AND "
                             "NOT EXISTS (SELECT 1 FROM STATION..tbNurseLogBook l WHERE l.ItemID = 'X001' "
                             "AND l.RequestNum = b.Refnum AND l.Description = b.Description)")),
        0);
    // The counter moved once for each charge taken: a refused one gave its number back.
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT ChargeSlip + IChargeSlip + OChargeSlip FROM "
                                                "STATION..tbRUVChargeSlip")),
              1002 + takenCharges.size());

    // Each medicine request taken is in the log book once, under a number of
    // its own, and sent to the pharmacy under that number.
    const QString medicines = QStringLiteral("FROM STATION..tbNurseLogBook WHERE ItemID = 'M001'");
    EXPECT_EQ(Sorted(Column(*connection, QStringLiteral("SELECT Remarks ") + medicines)),
              Sorted(takenMedicines));
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT count(DISTINCT RequestNum) ") + medicines),
              takenMedicines.size());
    EXPECT_EQ(
        Count(*connection,
              QStringLiteral("SELECT count(*) FROM STATION..tbNurseLogBook l WHERE l.ItemID = 'M001' AND "
                             "NOT EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c WHERE "
                             "c.RequestNum = l.RequestNum)")),
        0);
    EXPECT_EQ(
        Count(*connection, QStringLiteral("SELECT count(*) FROM STATION..tbNurseCommunicationFile WHERE "
                                          "ItemID = 'M001'")),
        takenMedicines.size());
}
