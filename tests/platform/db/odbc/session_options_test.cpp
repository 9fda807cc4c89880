// The session's options hold for the whole shift: a statement outside a
// transaction runs under the same ones before the first save as after it.
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/odbc/odbc_backend.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
QStringList linesSent(const QString& log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}  // namespace

TEST(SessionOptions, AreSetAsTheConnectionOpensAndNotAtTheFirstTransaction) {
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("sent.txt"));
    db::Connection station(
        std::make_unique<db::OdbcBackend>(
            QStringLiteral("Driver=%1;Log=%2").arg(QStringLiteral(WARD_FAKE_SQL_SERVER_DRIVER), log)),
        QStringLiteral("Provider=ODBC"));
    station.execute(QStringLiteral("select 1"));
    db::executeAtomically(station, QStringLiteral("exec STATION..sp_Write"));
    station.execute(QStringLiteral("select 2"));
    EXPECT_EQ(linesSent(log), QStringList({
                                  QStringLiteral("SET XACT_ABORT ON; SET DATEFORMAT mdy; SET DATEFIRST 7"),
                                  QStringLiteral("SET LOCK_TIMEOUT 5000"),
                                  QStringLiteral("select 1"),
                                  QStringLiteral("-- autocommit off"),
                                  QStringLiteral("exec STATION..sp_Write"),
                                  QStringLiteral("-- commit"),
                                  QStringLiteral("-- autocommit on"),
                                  QStringLiteral("select 2"),
                              }));
}
