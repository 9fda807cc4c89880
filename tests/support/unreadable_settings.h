// The station's settings gone unreadable after a load that read them whole:
// the values read last stay in hand (the gating setting on), every read of the
// table fails while the guard lives, and a gated action must stop with the
// standard error.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"
#include "shared/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QString>
#include <QStringList>

// The table of each setting: the hospital's row, the nursing settings, the station parameters.
inline const QString kHospitalInfoTable = QStringLiteral("PATIENT_DATA..tbHospitalInfo");
inline const QString kNursingSettingsTable = QStringLiteral("STATION..tbNursing_Settings");
inline const QString kNurseSetupTable = QStringLiteral("STATION..tbNurseSetup");

class UnreadableSettings {
public:
    // Loads the settings as they stand, takes the table out of reach and loads
    // again, as a station whose read failed.
    UnreadableSettings(db::Connection& connection, const QString& table)
        : connection_(connection),
          database_(table.section(QStringLiteral(".."), 0, 0)),
          name_(table.section(QStringLiteral(".."), 1)),
          table_(table) {
        Load_HospitalSettings();
        EXPECT_TRUE(HospitalSettings.readWhole) << "the settings were not whole before the fault";
        rename(name_, name_ + QStringLiteral("_unreadable"));
        Load_HospitalSettings();
    }
    ~UnreadableSettings() { rename(name_ + QStringLiteral("_unreadable"), name_); }
    UnreadableSettings(const UnreadableSettings&) = delete;
    UnreadableSettings& operator=(const UnreadableSettings&) = delete;

    // The standard error box a read of the table raises meanwhile.
    ui::Script::Entry standardError() const {
        QString why;
        try {
            connection_.execute(QStringLiteral("Select * from ") + table_);
            ADD_FAILURE() << table_.toStdString() << " can still be read";
        } catch (const db::Error& error) {
            why = error.description();
        }
        return {why + QStringLiteral("\n\nPlease notify your IT department."), ui::vbInformation,
                QStringLiteral("Notification")};
    }

private:
    void rename(const QString& from, const QString& to) {
        auto& sqlite = dynamic_cast<db::SqliteBackend&>(connection_.backend());
        const QByteArray sql =
            QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(database_, from, to).toUtf8();
        char* message = nullptr;
        if (sqlite3_exec(sqlite.handle(), sql.constData(), nullptr, nullptr, &message) != SQLITE_OK)
            ADD_FAILURE() << sql.constData() << ": " << (message ? message : "");
        sqlite3_free(message);
    }

    db::Connection& connection_;
    QString database_;
    QString name_;
    QString table_;
};

// What a stopped action sent: reads only, nothing written.
inline QStringList WritesIn(const QStringList& statements) {
    QStringList writes;
    for (const QString& statement : statements)
        if (!statement.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            writes << statement;
    return writes;
}
