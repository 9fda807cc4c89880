// The user object's own settings file (organisation "wardstation",
// application "user"): where the hospital's database is and who signed in last.
#pragma once

#include "platform/db/odbc/odbc_settings.h"

#include <QString>

namespace inhouse {

enum class DatabaseBackend { Embedded, Odbc };

struct UserSettings {
    DatabaseBackend backend = DatabaseBackend::Embedded;
    QString dataFolder;  // the embedded hospital's folder; empty: the program's default
    QString lastUserID;
    db::OdbcSettings server;  // the hospital's SQL Server, when backend is Odbc
    // The SQL Server login's password: typed at each login, held only while
    // the program runs, never written to the settings file.
    QString serverPassword;

    static UserSettings load();
    void save() const;
    // The folder the embedded hospital opens: the chosen one or the default.
    QString effectiveDataFolder() const;
};

}  // namespace inhouse
