// The embedded hospital as the program opens it: the schema registered as
// the embedded backend's initializer, and a demo hospital in a new folder.
#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <memory>

namespace localdb {

// Makes every embedded database open with the hospital's schema (created or
// upgraded). Safe to call more than once.
void install();

// Opens the data folder (created when missing) as the program's connection;
// a folder never seeded gets the demo hospital, dated from the server clock.
std::unique_ptr<db::Connection> openHospital(const QString& folder);

// $WARDSTATION_DATA when set, else the per-user application data folder + "/hospital".
QString defaultDataFolder();

// The folder named for this run ($WARDSTATION_DATA), empty when none is.
QString namedDataFolder();

}  // namespace localdb
