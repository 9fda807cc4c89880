#include "row_stream.h"

#include "error.h"

#include <algorithm>

namespace db {

namespace {
void appendAll(Rows& into, Rows& from) {
    if (into.empty()) {
        into = std::move(from);
    } else {
        for (ConstRow row : from) into.push_back(row);
    }
    from = Rows();
}
}  // namespace

bool SteppedResult::fetch(Rows& into, std::size_t rows) {
    if (!kept_.empty()) {
        appendAll(into, kept_);
        return open_;
    }
    if (failure_) throw *failure_;  // the rows read before it were handed out first
    if (abandoned_)
        throw Error(QStringLiteral("The connection was closed before the last rows of the result were read."));
    if (!open_) return false;
    stepOnce(into, std::max<std::size_t>(rows, 1));
    return open_;
}

void SteppedResult::readRest() {
    while (open_) stepOnce(kept_, 4096);
}

// A statement that fails is done with: a later fetch finds no more rows.
void SteppedResult::stepOnce(Rows& into, std::size_t rows) {
    try {
        open_ = step(into, rows);
    } catch (const Error& error) {
        open_ = false;
        failure_ = error;
        release();
        throw;
    } catch (...) {
        open_ = false;
        release();
        throw;
    }
}

void SteppedResult::abandon() {
    if (!open_) return;
    abandoned_ = true;
    open_ = false;
    release();
}

void readRestOf(std::vector<SteppedResult*> streams) {
    for (SteppedResult* stream : streams) {
        try {
            stream->readRest();
        } catch (const Error&) {
            // told to whoever reads the stream next
        }
    }
}

bool WholeResult::fetch(Rows& into, std::size_t rows) {
    (void)rows;  // a result read whole is given whole
    if (given_) return false;
    given_ = true;
    appendAll(into, result_.rows);
    return false;
}

}  // namespace db
