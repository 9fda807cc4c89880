#include "result_stream.h"

namespace db::odbc {

ResultSet readBatch(ResultStream& stream) {
    ResultSet first;
    bool haveFirst = false;
    qint64 affected = -1;
    do {
        if (stream.columnCount() > 0) {
            if (!haveFirst) stream.readInto(first);
            haveFirst = true;
        } else if (const qint64 changed = stream.rowCount(); changed >= 0) {
            affected = changed;
        }
    } while (stream.nextResult());
    first.rowsAffected = affected;
    return first;
}

}  // namespace db::odbc
