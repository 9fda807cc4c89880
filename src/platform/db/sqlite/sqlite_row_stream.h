// A SELECT of the embedded database stepped as its rows are asked for. The
// statement is its own (not one the connection keeps for reuse), so the
// connection runs other statements meanwhile; it holds its read lock on the
// files until its last row is read or the stream is dropped.
#pragma once

#include "../row_stream.h"
#include "value_reader.h"

struct sqlite3_stmt;

namespace db {

class SqliteBackend;

class SqliteRowStream : public SteppedResult {
public:
    SqliteRowStream(SqliteBackend& backend, sqlite3_stmt* stmt);
    ~SqliteRowStream() override;
    const Columns& columns() const override { return columns_; }

private:
    bool step(Rows& into, std::size_t rows) override;
    void release() override;

    SqliteBackend* backend_;
    sqlite3_stmt* stmt_;
    ResultShape shape_;
    ValueReader reader_;
    Columns columns_;
    bool columnsFromRows_ = false;
};

}  // namespace db
