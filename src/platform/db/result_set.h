// What a backend hands back for one statement: the first result that has
// columns, read whole (the client-side cursor the screens rely on).
#pragma once

#include "rows.h"
#include "value.h"

#include <QString>
#include <vector>

namespace db {

struct Column {
    QString name;
    Kind kind = Kind::Text;  // the declared kind; a value may still be NULL
};

struct ResultSet {
    std::vector<Column> columns;  // empty when the statement returned no result
    Rows rows;
    qint64 rowsAffected = -1;  // of the last data-changing statement, -1 when none ran
};

}  // namespace db
