#include "row_stream.h"

namespace db {

bool WholeResult::fetch(Rows& into, std::size_t rows) {
    (void)rows;  // a result read whole is given whole
    if (given_) return false;
    given_ = true;
    if (into.empty()) {
        into = std::move(result_.rows);
    } else {
        for (ConstRow row : result_.rows) into.push_back(row);
        result_.rows = Rows();
    }
    return false;
}

}  // namespace db
