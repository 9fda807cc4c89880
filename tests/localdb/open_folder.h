// A connection to the embedded hospital kept in `folder`, made there when the
// folder is new.
#pragma once

#include "localdb/hospital.h"

#include "platform/db/connection.h"

#include <QString>

#include <memory>

inline std::unique_ptr<db::Connection> openFolder(const QString& folder) {
    localdb::install();
    return db::Connection::open(
        QStringLiteral("Provider=Embedded;Data Source=%1;Initial Catalog=STATION").arg(folder));
}
