#include "odbc_row_stream.h"

#include "diagnostics.h"
#include "odbc_backend.h"
#include "result_stream.h"
#include "statement.h"

#include <algorithm>

namespace db {

OdbcRowStream::OdbcRowStream(OdbcBackend& backend, std::unique_ptr<odbc::Statement> statement, Columns columns)
    : backend_(&backend), statement_(std::move(statement)), columns_(std::move(columns)) {
    backend.openStreams_.push_back(this);
}

OdbcRowStream::~OdbcRowStream() {
    release();
}

void OdbcRowStream::release() {
    if (!statement_) return;
    statement_.reset();
    auto& open = backend_->openStreams_;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

bool OdbcRowStream::step(Rows& into, std::size_t rows) {
    bool more = false;
    {
        const auto watch = backend_->watchdog_.watch(statement_->get(), backend_->timeoutSeconds_);
        try {
            more = statement_->fetchRows(into, columns_, rows);
            // At the last row the batch's later statements run, and their
            // errors surface, as they do for a batch read whole.
            if (!more)
                while (statement_->nextResult()) {
                }
        } catch (const Error& error) {
            // A procedure's 266 comes as it returns, after the rows it gave.
            backend_->noteWhatAFailureLeftOpen(error);
            if (watch.fired()) throw odbc::queryTimeoutError();
            throw;
        }
    }
    if (!more) release();
    return more;
}

}  // namespace db
