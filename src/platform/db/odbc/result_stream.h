// The results of one batch as the server sends them: row counts, empty
// results and result sets, one after another.
#pragma once

#include "../result_set.h"

namespace db::odbc {

class ResultStream {
public:
    virtual ~ResultStream() = default;
    virtual int columnCount() = 0;
    // Rows changed by the current result when it has no columns; -1 when unknown.
    virtual qint64 rowCount() = 0;
    // The current result's columns and all its rows.
    virtual void readInto(ResultSet& result) = 0;
    // Moves to the next result; false at the end of the batch.
    virtual bool nextResult() = 0;
};

// The first result with columns, read whole; the whole batch is consumed so
// that its later statements run and their errors surface.
ResultSet readBatch(ResultStream& stream);

}  // namespace db::odbc
