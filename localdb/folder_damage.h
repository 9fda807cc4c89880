// What keeps the embedded hospital's data folder from being opened as it
// stands: a database or table it has lost, or a view where it keeps a table
// that the program cannot upgrade. Each is told in plain words with what to
// do, and nothing of the folder is changed or made again empty.
#pragma once

#include "platform/db/error.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace localdb {

class FolderDamage : public db::Error {
public:
    using db::Error::Error;
    // What happened to the folder, as the heading over the words.
    virtual QString heading() const = 0;
    // What is wrong with the folder and what to do, for the nurse and the IT staff.
    virtual QString told(const QString& folder) const = 0;
};

// Databases (whole files) and tables the folder held and has lost: the
// hospital's records were in them.
class LostTables : public FolderDamage {
public:
    LostTables(QStringList databases, QStringList tables);
    const QStringList& databases() const { return databases_; }
    const QStringList& tables() const { return tables_; }
    QString heading() const override;
    QString told(const QString& folder) const override;

private:
    QStringList databases_;
    QStringList tables_;
};

// A view stands where the folder keeps a table, and lacks columns this
// program keeps there: a view cannot be given columns.
class ViewInPlace : public FolderDamage {
public:
    ViewInPlace(QString table, QStringList columns);
    QString heading() const override;
    QString told(const QString& folder) const override;

private:
    QString table_;
    QStringList columns_;
};

// Throws LostTables when a folder that is not new lacks one of its databases,
// a table every folder has had from the first, or a table its record
// (`held`, "DATABASE..TABLE" in upper case) says it held. A folder is new
// when none of its databases holds anything and its record is empty.
void refuseLostTables(sqlite3* db, const QSet<QString>& held);

}  // namespace localdb
