#include "sqlite_row_stream.h"

#include "error_text.h"
#include "sqlite_backend.h"

#include <sqlite3.h>

#include <algorithm>

namespace db {
namespace {
ColumnNames& streamColumnNames() {
    static ColumnNames names;
    return names;
}

Columns declaredColumns(const ResultShape& shape) {
    std::vector<Column> columns;
    for (std::size_t i = 0; i < shape.names.size(); ++i)
        columns.push_back({shape.names[i], shape.declared[i] == Kind::Null ? Kind::Text : shape.declared[i]});
    return columns;
}
}  // namespace

SqliteRowStream::SqliteRowStream(SqliteBackend& backend, sqlite3_stmt* stmt)
    : backend_(&backend),
      stmt_(stmt),
      shape_(resultShape(stmt, streamColumnNames())),
      reader_(stmt, shape_),
      columns_(declaredColumns(shape_)) {
    backend.openStreams_.push_back(this);
}

SqliteRowStream::~SqliteRowStream() {
    release();
}

void SqliteRowStream::release() {
    if (!stmt_) return;
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    auto& open = backend_->openStreams_;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

bool SqliteRowStream::step(Rows& into, std::size_t rows) {
    backend_->armDeadline();
    std::size_t read = 0;
    int rc = SQLITE_ROW;
    while (read < rows && (rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        reader_.readRow(into);
        ++read;
    }
    if (!columnsFromRows_ && !into.empty()) {
        // A column with no declared type takes the kind its first rows give.
        columns_ = reader_.columns();
        columnsFromRows_ = true;
    }
    if (rc == SQLITE_ROW) return true;
    const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    release();
    if (rc != SQLITE_DONE) throw serverStyleError(rc, message);
    return false;
}

}  // namespace db
