/*
 * Counts, steps over and cuts UTF-8 text by whole characters, found by their continuation bytes;
 * nothing is decoded, and returned views point into the caller's bytes.
 */
#include "utf8_text.h"

namespace db::text {

std::size_t characterCount(std::string_view s) {
    std::size_t count = 0;
    for (const char c : s)
        if (!isContinuation(c)) ++count;
    return count;
}

std::size_t advance(std::string_view s, std::size_t from, std::int64_t count) {
    std::size_t i = from;
    // From byte 0 of "éa", a count of 1 gives 2: the inner loop skips é's second byte.
    for (std::int64_t n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && isContinuation(s[i])) ++i;
    }
    return i;
}

std::string_view trimLeadingBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string_view leftCharacters(std::string_view s, std::int64_t maxCharacters) {
    if (maxCharacters <= 0) return s.substr(0, 0);
    return s.substr(0, advance(s, 0, maxCharacters));
}

}  // namespace db::text
