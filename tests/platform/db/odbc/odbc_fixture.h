// Runs the ODBC backend against a real driver: SQLite's ODBC driver on a fresh
// file by default, or the SQL Server named by WARDSTATION_ODBC_TEST (an ODBC
// connection string), so the same cases can be checked against the server.
#pragma once

#include "platform/db/odbc/odbc_backend.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

class OdbcDriverTest : public ::testing::Test {
protected:
    static bool onSqlServer() { return !qEnvironmentVariableIsEmpty("WARDSTATION_ODBC_TEST"); }

    // The driver by its library path, so the tests need no odbcinst.ini entry.
    static QString sqliteDriver() {
        const QString library = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
        return QFile::exists(library) ? library : QStringLiteral("SQLite3");
    }

    QString connectionString() const {
        if (onSqlServer()) return qEnvironmentVariable("WARDSTATION_ODBC_TEST");
        return QStringLiteral("Driver=%1;Database=%2")
            .arg(sqliteDriver(), folder.filePath(QStringLiteral("odbc.db")));
    }

    void SetUp() override { backend = open(); }
    std::unique_ptr<db::OdbcBackend> open() const {
        return std::make_unique<db::OdbcBackend>(connectionString());
    }

    db::ResultSet run(const QString& sql) { return backend->execute(sql); }
    // Statements both dialects accept (SQL Server 2016 and later).
    void recreate(const QString& table, const QString& columns) {
        run(QStringLiteral("drop table if exists %1").arg(table));
        run(QStringLiteral("create table %1 (%2)").arg(table, columns));
    }
    db::Value single(const QString& sql) {
        const db::ResultSet rs = run(sql);
        if (rs.rows.size() != 1 || rs.rows[0].empty()) throw std::runtime_error("expected one value");
        return rs.rows[0][0];
    }

    QTemporaryDir folder;
    std::unique_ptr<db::OdbcBackend> backend;
};

inline std::string describe(const db::Value& v) {
    static const char* const kinds[] = {"Null", "Text", "Int", "Bit", "Decimal", "Float", "DateTime"};
    const QString text =
        v.kind() == db::Kind::DateTime ? v.toDateTime().toString(Qt::ISODateWithMs) : v.toString();
    return std::string(kinds[int(v.kind())]) + " " + text.toStdString();
}
