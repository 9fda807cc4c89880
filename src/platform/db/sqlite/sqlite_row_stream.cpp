#include "sqlite_row_stream.h"

#include "../error.h"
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
    finish();
}

void SqliteRowStream::finish() {
    if (!stmt_) return;
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    auto& open = backend_->openStreams_;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void SqliteRowStream::abandon() {
    abandoned_ = stmt_ != nullptr;
    finish();
}

void SqliteRowStream::step(Rows& into, std::size_t rows) {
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
    if (rc == SQLITE_ROW) return;
    const int code = rc;
    const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    finish();
    if (code != SQLITE_DONE) throw serverStyleError(code, message);
}

bool SqliteRowStream::fetch(Rows& into, std::size_t rows) {
    if (!kept_.empty()) {
        if (into.empty()) {
            into = std::move(kept_);
        } else {
            for (ConstRow row : kept_) into.push_back(row);
        }
        kept_ = Rows();
        return stmt_ != nullptr;
    }
    if (abandoned_)
        throw Error(QStringLiteral("The connection was closed before the last rows of the result were read."));
    if (!stmt_) return false;
    step(into, std::max<std::size_t>(rows, 1));
    return stmt_ != nullptr;
}

void SqliteRowStream::readRest() {
    while (stmt_) step(kept_, 4096);
}

}  // namespace db
