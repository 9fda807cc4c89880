// A connection to the test driver that says it is SQL Server
// (fake_sql_server_driver.cpp), what the program sent it, and what its
// server keeps.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/odbc/odbc_backend.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class FakeSqlServer {
public:
    // more: further attributes of the connection string ("A=1;B=2").
    std::unique_ptr<db::Connection> connect(const QString& more = {}) const {
        QString text = QStringLiteral("Driver=%1;Log=%2;Stored=%3")
                           .arg(QStringLiteral(WARD_FAKE_SQL_SERVER_DRIVER), log_, stored_);
        if (!more.isEmpty()) text += QLatin1Char(';') + more;
        return std::make_unique<db::Connection>(std::make_unique<db::OdbcBackend>(text),
                                                QStringLiteral("Provider=ODBC"));
    }
    // Each statement sent, and each change of autocommit and end of a transaction, in order.
    QStringList linesSent() const { return linesOf(log_); }
    // Each statement the server keeps, in the order it was committed.
    QStringList stored() const { return linesOf(stored_); }

private:
    static QStringList linesOf(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder_;
    QString log_ = folder_.filePath(QStringLiteral("sent.txt"));
    QString stored_ = folder_.filePath(QStringLiteral("stored.txt"));
};
