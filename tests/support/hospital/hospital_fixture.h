// Each test gets a fresh in-memory hospital: the whole schema, a fixed
// server time, and only the rows the test puts in.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

namespace testing_hospital {

// The rows a test works on. Reads and writes here go around the
// connection's statement log, so a test's log holds only what the code sent.
class Hospital {
public:
    using Field = std::pair<QString, db::Value>;

    Hospital();
    ~Hospital();

    // The hospital moved to files in `folder`, empty again, so that a second
    // connection (another station) can open the same databases.
    void openIn(const QString& folder);

    // hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}, {"HospNum", "H001"}});
    // A date written as text into a datetime column is stored as a date.
    void insert(const QString& table, std::initializer_list<Field> fields);
    // The column of the first row matching `where` (T-SQL); NULL when no row.
    db::Value value(const QString& table, const QString& column, const QString& where = QString());
    qint64 count(const QString& table, const QString& where = QString());

    db::Connection& connection() { return *connection_; }

private:
    db::ResultSet query(const QString& what, const QString& table, const QString& where);
    std::unique_ptr<db::Connection> connection_;
};

}  // namespace testing_hospital

class HospitalTest : public ::testing::Test {
protected:
    static const QDateTime kServerNow;  // 12 Dec 2026, 9:30

    void SetUp() override;
    void TearDown() override;

    db::Connection& connection() { return hospital.connection(); }

    testing_hospital::Hospital hospital;
};
