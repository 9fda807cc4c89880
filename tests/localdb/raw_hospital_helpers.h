// A bare SQLite connection with the ten hospital databases attached (in
// memory or as files of a folder) and the T-SQL runtime registered: the
// schema and seeding code run on it without the backend around them.
#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;

class RawHospital {
public:
    explicit RawHospital(const QString& folder = QStringLiteral(":memory:"));
    ~RawHospital();
    RawHospital(const RawHospital&) = delete;
    RawHospital& operator=(const RawHospital&) = delete;

    sqlite3* db() const { return db_; }
    // First column of the first row (invalid QVariant when none).
    QVariant scalar(const QString& sql) const;
    qint64 count(const QString& qualifiedTable, const QString& where = QString()) const;
    // Every row of every table as text, for comparing two hospitals.
    QString dump() const;

private:
    sqlite3* db_ = nullptr;
};
