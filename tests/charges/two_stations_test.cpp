// Two stations of one embedded hospital saving at the same moment: charges
// and medicine requests posted back to back by two processes on one data
// folder are all taken, one after the other, and never share a number.
#include "charges/charge_queries.h"
#include "charges/charge_slip_numbers.h"
#include "localdb/hospital.h"
#include "medication/ph_entry_queries.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "shared/parameters.h"
#include "signed_in_station.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kPostingsEach = 60;
const char* const kFolderVariable = "WARD_TWO_STATIONS_FOLDER";

std::unique_ptr<db::Connection> openFolder(const QString& folder) {
    localdb::install();
    return db::Connection::open(
        QStringLiteral("Provider=Embedded;Data Source=%1;Initial Catalog=STATION").arg(folder));
}

void postCharge(db::Connection& connection, const QString& station) {
    charges::PostingContext context;
    context.hospNum = QStringLiteral("H001");
    context.idNum = QStringLiteral("A0001");
    context.stationID = station;
    context.userID = QStringLiteral("N0101");
    context.serverDate = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    charges::PostingLine line;
    line.department = QStringLiteral("XR");
    line.item = QStringLiteral("X001");
    line.description = QStringLiteral("CHEST PA");
    line.quantity = QStringLiteral("1");
    line.amount = QStringLiteral("350.00");
    Forget_ChargeSlipNumber();
    try {
        db::atomically(connection, [&] {
            context.slipNumber = Take_ChargeSlipNumber(context.idNum);
            connection.execute(charges::ChargeQueries::appendChargingCall(context, line));
        });
    } catch (...) {
        Forget_ChargeSlipNumber();
        throw;
    }
}

void requestMedicine(db::Connection& connection, const QString& station) {
    const medication::RequestSave save{QStringLiteral("H001"),
                                       QStringLiteral("A0001"),
                                       QDateTime(QDate(2026, 12, 12), QTime(9, 30)),
                                       QString(),
                                       QString(),
                                       QStringLiteral("N0101"),
                                       station};
    const medication::RequestLine line{QStringLiteral("M001"),
                                       QStringLiteral("PARACETAMOL 500MG"),
                                       QStringLiteral("Q4"),
                                       QStringLiteral("2"),
                                       QStringLiteral("5.00"),
                                       QString(),
                                       QString(),
                                       QString()};
    db::atomically(connection,
                   [&] { connection.execute(medication::PHEntryQueries::appendLogBook(save, line)); });
}

}  // namespace

// One station of the pair: run by the test below as a process of its own.
TEST(TwoStations, OneStationPosting) {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "run as a station of TwoStations.BackToBack";
    const QString station = qEnvironmentVariable("WARD_TWO_STATIONS_ID");
    auto connection = openFolder(folder);
    SignedInStation signedIn(*connection, QStringLiteral("N0101"), QStringLiteral("NURSE"),
                             QStringLiteral("N"));
    clsParameters::instance().LoadParameters();
    int refused[2] = {0, 0};  // charges, medicine requests
    for (int i = 0; i < kPostingsEach; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            try {
                (kind == 0 ? postCharge : requestMedicine)(*connection, station);
            } catch (const db::Error& error) {
                if (refused[0] + refused[1] == 0)
                    std::fprintf(stderr, "refused: %s\n", qPrintable(error.description()));
                ++refused[kind];
            }
        }
    }
    std::printf("refused %d %d\n", refused[0], refused[1]);
}

TEST(TwoStations, BackToBackPostingsAreAllTakenUnderNumbersOfTheirOwn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        auto connection = openFolder(folder.path());
        connection->execute(
            QStringLiteral("INSERT INTO STATION..tbRUVChargeSlip (ChargeSlip, IChargeSlip, OChargeSlip) "
                           "VALUES (1000, 1, 1)"));
    }
    QProcess stations[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kFolderVariable), folder.path());
        environment.insert(QStringLiteral("WARD_TWO_STATIONS_ID"), QStringLiteral("ST%1").arg(i + 1));
        stations[i].setProcessEnvironment(environment);
        stations[i].start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_filter=TwoStations.OneStationPosting")});
    }
    int refused = 0;
    int chargesRefused = 0;
    for (QProcess& station : stations) {
        ASSERT_TRUE(station.waitForFinished(60000)) << "a station hung";
        const QString out = QString::fromLocal8Bit(station.readAllStandardOutput());
        const qsizetype at = out.indexOf(QLatin1String("refused "));
        ASSERT_GE(at, 0) << qPrintable(out) << qPrintable(station.readAllStandardError());
        const QStringList counts = out.mid(at + 8).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        chargesRefused += counts.value(0).toInt();
        refused += counts.value(0).toInt() + counts.value(1).toInt();
        std::fputs(station.readAllStandardError().constData(), stderr);
    }
    std::printf("two stations back to back: %d of %d postings refused\n", refused, 4 * kPostingsEach);
    EXPECT_EQ(refused, 0);

    auto connection = openFolder(folder.path());
    const auto count = [&](const QString& sql) { return connection->execute(sql)[0].toInt(); };
    const int charges = count(QStringLiteral("SELECT count(*) FROM BILLING..tbBillDailyBill"));
    EXPECT_EQ(charges, 2 * kPostingsEach - chargesRefused);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT Refnum) FROM BILLING..tbBillDailyBill")), charges);
    const QString medicines = QStringLiteral("FROM STATION..tbNurseLogBook WHERE ItemID = 'M001'");
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT RequestNum) ") + medicines),
              count(QStringLiteral("SELECT count(*) ") + medicines));
}
