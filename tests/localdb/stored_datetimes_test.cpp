// A datetime reaches the embedded files by the fixture's and the demo's own
// inserts, by SQL text and by getdate(): each road stores the server's
// 1/300-second step, so a date read back and typed into SQL finds its row.
#include "hospital/hospital_fixture.h"

#include "platform/db/server_clock.h"
#include "platform/db/sql_text.h"

namespace {

using StoredDatetimes = HospitalTest;

TEST_F(StoredDatetimes, EveryMillisecondEndingIsFoundByTheDateTypedBack) {
    for (int ms = 0; ms < 1000; ++ms) {
        const QDateTime when(QDate(2026, 12, 12), QTime(9, 30, 15, ms));
        const QString requestNum = QStringLiteral("N%1").arg(ms);
        hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", requestNum}, {"RequestDate", when}});
        connection().execute(
            QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, RequestDate) VALUES (%1, %2)")
                .arg(db::quote(QStringLiteral("T%1").arg(ms)), db::sqlDateTime(when)));
        const QDateTime stored =
            hospital.value("STATION..tbNurseLogBook", "RequestDate", "RequestNum = " + db::quote(requestNum))
                .toDateTime();
        const QDateTime typed = hospital
                                    .value("STATION..tbNurseLogBook", "RequestDate",
                                           "RequestNum = " + db::quote(QStringLiteral("T%1").arg(ms)))
                                    .toDateTime();
        ASSERT_EQ(stored, typed) << ms;
        // The date as the screen read it, typed back into a question.
        EXPECT_EQ(
            hospital.count("STATION..tbNurseLogBook", "RequestNum = " + db::quote(requestNum) +
                                                          " AND RequestDate <= " + db::sqlDateTime(stored)),
            1)
            << ms;
        EXPECT_EQ(
            hospital.count("STATION..tbNurseLogBook", "RequestNum = " + db::quote(requestNum) +
                                                          " AND RequestDate = " + db::sqlDateTime(when)),
            1)
            << ms;
    }
}

TEST_F(StoredDatetimes, TheServersClockKeepsItsSteps) {
    db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0, 998)));
    EXPECT_EQ(connection().execute("SELECT getdate() AS Now")["Now"].toDateTime(),
              QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0, 997)));
    EXPECT_EQ(db::ServerClock::now(), QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0, 997)));
}

}  // namespace
