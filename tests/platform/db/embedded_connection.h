// A fresh in-memory embedded database with no schema, for the database
// layer's own tests; tables are created natively by each test.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/server_clock.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include "../../support/qt_printers.h"

#include <gtest/gtest.h>

class EmbeddedConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
        connection = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
    }
    void TearDown() override { db::ServerClock::setFixed({}); }

    void createTable(const QString& sqliteDdl) { native().executeNative(sqliteDdl); }
    db::SqliteBackend& native() { return static_cast<db::SqliteBackend&>(connection->backend()); }
    db::Recordset run(const QString& sql) { return connection->execute(sql); }

    std::unique_ptr<db::Connection> connection;
};
