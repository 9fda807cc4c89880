// The station's settings gone unreadable after a load that read them whole:
// the values read last stay in hand (the gating setting on), every read of the
// table fails while the guard lives, and a gated action must stop with the
// standard error.
#pragma once

#include "shared/settings.h"
#include "unreadable_read.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <optional>

// The table of each setting: the hospital's row, the nursing settings, the station parameters.
inline const QString kHospitalInfoTable = QStringLiteral("PATIENT_DATA..tbHospitalInfo");
inline const QString kNursingSettingsTable = QStringLiteral("STATION..tbNursing_Settings");
inline const QString kNurseSetupTable = QStringLiteral("STATION..tbNurseSetup");

class UnreadableSettings {
public:
    // Loads the settings as they stand, takes the table out of reach and loads
    // again, as a station whose read failed.
    UnreadableSettings(db::Connection& connection, const QString& table) {
        Load_HospitalSettings();
        EXPECT_TRUE(HospitalSettings.readWhole) << "the settings were not whole before the fault";
        table_.emplace(connection, table);
        Load_HospitalSettings();
    }

    // The standard error box a read of the table raises meanwhile.
    ui::Script::Entry standardError() const { return table_->standardError(); }

private:
    std::optional<UnreadableTable> table_;
};

// What a stopped action sent: reads only, nothing written.
inline QStringList WritesIn(const QStringList& statements) {
    QStringList writes;
    for (const QString& statement : statements)
        if (!statement.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            writes << statement;
    return writes;
}
