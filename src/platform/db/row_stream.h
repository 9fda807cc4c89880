// A result read a batch of rows at a time: the first rows are in hand while
// the server still has the rest to give (a long report's list). The embedded
// database steps its statement as the rows are asked for; where a backend
// reads a result only whole, the whole result is the first batch.
#pragma once

#include "error.h"
#include "result_set.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class RowStream {
public:
    virtual ~RowStream() = default;
    // The result's columns (empty when the batch returned no result).
    virtual const Columns& columns() const = 0;
    // Appends up to `rows` more rows to `into` (what readRest read ahead
    // comes at once); false once the result has given its last row, when the
    // stream lets go of the database. Throws db::Error as a statement does.
    virtual bool fetch(Rows& into, std::size_t rows) = 0;
    // Reads whatever is left into the stream's own keeping, so that the
    // connection is free for a statement that cannot run beside it; the
    // rows come out of fetch as before.
    virtual void readRest() = 0;
};

// A result whose statement is stepped as its rows are asked for: what
// readRest read ahead is handed out first; a connection that closes under
// it leaves a fetch that says so.
class SteppedResult : public RowStream {
public:
    bool fetch(Rows& into, std::size_t rows) final;
    void readRest() final;
    // The connection closes before the last row: the statement goes with it.
    void abandon();

protected:
    // Appends up to `rows` rows (at least one asked for); false once the
    // last is read and the statement let go.
    virtual bool step(Rows& into, std::size_t rows) = 0;
    // Lets go of the statement (again: nothing more).
    virtual void release() = 0;
    bool open_ = true;

private:
    void stepOnce(Rows& into, std::size_t rows);

    Rows kept_;
    bool abandoned_ = false;
    std::optional<Error> failure_;  // the statement failed: told to every later fetch
};

// Reads the rest of each stream before the connection runs something that
// cannot run beside them; a stream whose read fails keeps the error for
// whoever reads it next, not for the statement that waits.
void readRestOf(std::vector<SteppedResult*> streams);

// A result already read whole, handed out as one batch.
class WholeResult : public RowStream {
public:
    explicit WholeResult(ResultSet result) : result_(std::move(result)) {}
    const Columns& columns() const override { return result_.columns; }
    bool fetch(Rows& into, std::size_t rows) override;
    void readRest() override {}

private:
    ResultSet result_;
    bool given_ = false;
};

}  // namespace db
