// A result read a batch of rows at a time: the first rows are in hand while
// the server still has the rest to give (a long report's list). The embedded
// database steps its statement as the rows are asked for; where a backend
// reads a result only whole, the whole result is the first batch.
#pragma once

#include "result_set.h"

#include <cstddef>
#include <memory>

namespace db {

class RowStream {
public:
    virtual ~RowStream() = default;
    // The result's columns (empty when the batch returned no result).
    virtual const Columns& columns() const = 0;
    // Appends up to `rows` more rows to `into`; false once the result has
    // given its last row, when the stream lets go of the database. Throws
    // db::Error as a statement does.
    virtual bool fetch(Rows& into, std::size_t rows) = 0;
    // Reads whatever is left into the stream's own keeping, so that the
    // connection is free for a statement that cannot run beside it; the
    // rows come out of fetch as before.
    virtual void readRest() = 0;
};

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
