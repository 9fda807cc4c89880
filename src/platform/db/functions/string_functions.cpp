// len, left, right, substring, charindex, replace and friends. Positions count
// characters; searching ignores case as the default collation does.
#include "function_families.h"
#include "sqlite_args.h"
#include "utf8_text.h"

#include <QString>
#include <algorithm>

namespace db::sqlfunc {

namespace {

constexpr std::int64_t kMaxVarchar = 8000;  // what a varchar(n) result can hold

// Callers use this before reading any argument, so a NULL wins over an error elsewhere: left(NULL,
// -1) is NULL, not an invalid length.
bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return true;
    return false;
}

// An int length argument, with the server's error for a negative one.
Arg lengthArg(sqlite3_context* ctx, sqlite3_value* value, const char* function, std::int64_t& out) {
    const Arg arg = integerArg(ctx, value, out);
    // The sign is looked at only after Ok, since integerArg leaves out unset for Null and Failed.
    if (arg == Arg::Ok && out < 0) {
        resultError(ctx, std::string("Invalid length parameter passed to the ") + function + " function.");
        return Arg::Failed;
    }
    return arg;
}

void resultQString(sqlite3_context* ctx, const QString& text) {
    resultText(ctx, text::toUtf8(text));
}

void lenFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // Trailing blanks are dropped before counting, so 'ab  ' has length 2, while leading blanks
    // count.
    sqlite3_result_int64(ctx, std::int64_t(text::characterCount(text::trimTrailingBlanks(textOf(argv[0])))));
}

void leftFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(2, argv)) return sqlite3_result_null(ctx);
    std::int64_t n = 0;
    // NULL was ruled out above, so anything but Ok means the error is already on the context and a
    // bare return keeps it.
    if (lengthArg(ctx, argv[1], "left", n) != Arg::Ok) return;
    resultText(ctx, text::leftCharacters(textOf(argv[0]), n));
}

void rightFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(2, argv)) return sqlite3_result_null(ctx);
    std::int64_t n = 0;
    if (lengthArg(ctx, argv[1], "right", n) != Arg::Ok) return;
    const std::string_view s = textOf(argv[0]);
    const std::int64_t total = std::int64_t(text::characterCount(s));
    // Skips the characters in front of the last n: for 'abcde' and 2, total is 5, three are
    // skipped and 'de' remains. An n above the total is held at a skip of 0 and gives the whole
    // text.
    resultText(ctx, s.substr(text::advance(s, 0, std::max<std::int64_t>(0, total - n))));
}

void substringFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(3, argv)) return sqlite3_result_null(ctx);
    std::int64_t start = 0, length = 0;
    if (integerArg(ctx, argv[1], start) != Arg::Ok) return;
    if (lengthArg(ctx, argv[2], "substring", length) != Arg::Ok) return;
    // Characters start .. start+length-1 that exist; a start before 1 eats into the length.
    constexpr std::int64_t kFar = std::int64_t(1) << 40;
    // Both values are held within 2^40, far beyond any text SQLite can hold, so start + length
    // cannot overflow.
    start = std::clamp(start, -kFar, kFar);
    length = std::min(length, kFar);
    const std::int64_t first = std::max<std::int64_t>(start, 1);
    // One past the last wanted position, worked out from the unadjusted start. For 'abcdef', start
    // -1 and length 4, end is 3 and first is 1, so two characters, 'ab', come back.
    const std::int64_t end = start + length;
    const std::string_view s = textOf(argv[0]);
    // substr(0, 0) keeps the data pointer of s, so the result is an empty text; a default
    // string_view would become NULL.
    if (end <= first) return resultText(ctx, s.substr(0, 0));
    // Positions are characters but substr takes bytes, hence advance. The offset must not pass
    // s.size(), or substr throws.
    const std::size_t from = text::advance(s, 0, first - 1);
    resultText(ctx, s.substr(from, text::advance(s, from, end - first) - from));
}

// Returns a byte offset, which is also a character offset when hay is ASCII, as both callers
// ensure. An empty needle would match at from at once, so callers deal with that case first.
std::size_t findAsciiFolded(std::string_view hay, std::string_view needle, std::size_t from) {
    if (needle.size() > hay.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && text::foldAscii(hay[i + k]) == text::foldAscii(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

// A character outside the basic plane takes two UTF-16 units; skipping the low half counts the
// pair once.
std::int64_t codePoints(QStringView s) {
    std::int64_t n = 0;
    for (const QChar c : s)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

void charindexFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    std::int64_t start = 1;
    if (argc == 3 && integerArg(ctx, argv[2], start) != Arg::Ok) return;
    start = std::max<std::int64_t>(start, 1);
    const std::string_view needle = textOf(argv[0]);
    const std::string_view hay = textOf(argv[1]);
    if (needle.empty()) return sqlite3_result_int(ctx, 0);
    if (text::isAscii(needle) && text::isAscii(hay)) {
        // Checked before the cast and subtraction below, so a huge start never reaches the index
        // arithmetic of the search.
        if (start > std::int64_t(hay.size())) return sqlite3_result_int(ctx, 0);
        const std::size_t at = findAsciiFolded(hay, needle, std::size_t(start - 1));
        return sqlite3_result_int64(ctx, at == std::string_view::npos ? 0 : std::int64_t(at) + 1);
    }
    const QString h = text::toQString(hay);
    // The start goes from a character position to a byte offset, then to a UTF-16 index, because
    // indexOf counts UTF-16 units.
    const std::size_t fromByte = text::advance(hay, 0, start - 1);
    const qsizetype from = text::toQString(hay.substr(0, fromByte)).size();
    const qsizetype at = h.indexOf(text::toQString(needle), from, Qt::CaseInsensitive);
    // Counts the characters before the match and adds 1. A match at UTF-16 index 3, after one
    // surrogate pair and one letter, has two characters before it and gives 3.
    sqlite3_result_int64(ctx, at < 0 ? 0 : codePoints(QStringView(h).left(at)) + 1);
}

void replaceFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(3, argv)) return sqlite3_result_null(ctx);
    const std::string_view s = textOf(argv[0]);
    const std::string_view find = textOf(argv[1]);
    const std::string_view with = textOf(argv[2]);
    // An empty pattern leaves the text as it is; in the loop below it would match at the same
    // place again without moving on.
    if (find.empty()) return resultText(ctx, s);
    // A varchar result stops at 8000 characters unless the input was already longer.
    const std::int64_t cap = std::max<std::int64_t>(kMaxVarchar, std::int64_t(text::characterCount(s)));
    // Only the searched text and the pattern need to be ASCII, since the replacement is appended
    // and never compared.
    if (text::isAscii(s) && text::isAscii(find)) {
        std::string out;
        std::size_t from = 0;
        // The search runs over s and resumes after the last match, so inserted text is not
        // searched again: 'a' to 'aa' turns 'ba' into 'baa'.
        for (std::size_t at; (at = findAsciiFolded(s, find, from)) != std::string_view::npos;
             from = at + find.size()) {
            out.append(s.substr(from, at - from)).append(with);
            if (std::int64_t(out.size()) > cap) break;
        }
        if (from <= s.size()) out.append(s.substr(from));
        return resultText(ctx, text::leftCharacters(out, cap));
    }
    QString result = text::toQString(s);
    result.replace(text::toQString(find), text::toQString(with), Qt::CaseInsensitive);
    const std::string out = text::toUtf8(result);
    resultText(ctx, text::leftCharacters(out, cap));
}

void spaceFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::int64_t n = 0;
    const Arg arg = integerArg(ctx, argv[0], n);
    if (arg == Arg::Failed) return;
    // A negative count gives NULL here and in replicate, unlike the error that left, right and
    // substring raise.
    if (arg == Arg::Null || n < 0) return sqlite3_result_null(ctx);
    // The count is capped before the string is built, so a huge n allocates no more than 8000
    // blanks.
    resultText(ctx, std::string(std::size_t(std::min(n, kMaxVarchar)), ' '));
}

void replicateFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(2, argv)) return sqlite3_result_null(ctx);
    std::int64_t n = 0;
    if (integerArg(ctx, argv[1], n) != Arg::Ok) return;
    if (n < 0) return sqlite3_result_null(ctx);
    const std::string_view s = textOf(argv[0]);
    const std::int64_t chars = std::int64_t(text::characterCount(s));
    // Also keeps the division below from dividing by zero.
    if (chars == 0) return resultText(ctx, s);
    // Just enough copies to reach the limit, whatever n is. For 'abc' and 5000, 8000 / 3 + 1 gives
    // 2667 copies, 8001 characters, which the cut below brings to 8000.
    const std::int64_t copies = std::min(n, kMaxVarchar / chars + 1);
    std::string out;
    out.reserve(std::size_t(copies) * s.size());
    for (std::int64_t i = 0; i < copies; ++i) out.append(s);
    // The test on n comes before the product so n * chars cannot overflow; with at least one
    // character per copy, n of 8000 or more fills the limit anyway.
    resultText(ctx,
               text::leftCharacters(out, n >= kMaxVarchar ? kMaxVarchar : std::min(n * chars, kMaxVarchar)));
}

// The two mappings are template arguments because SQLite takes a plain function pointer, and each
// instantiation is one. The const& in the member type picks the QString overload that leaves its
// source unchanged.
template <char (*MapAscii)(char), QString (QString::*MapUnicode)() const&>
void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const std::string_view s = textOf(argv[0]);
    // Text with any non-ASCII character goes to Qt as a whole, since Unicode case mapping can
    // change its length; ASCII maps byte for byte.
    if (!text::isAscii(s)) return resultQString(ctx, (text::toQString(s).*MapUnicode)());
    std::string out(s);
    for (char& c : out) c = MapAscii(c);
    resultText(ctx, out);
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}
char lowerAscii(char c) {
    return text::foldAscii(c);
}

void ltrimFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, text::trimLeadingBlanks(textOf(argv[0])));
}

void rtrimFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, text::trimTrailingBlanks(textOf(argv[0])));
}

}  // namespace

// No call here passes flags, so all get the deterministic default. SQLite may then reuse a result,
// and a handler must depend on its arguments alone.
void registerStringFunctions(sqlite3* db) {
    define(db, "tsql_len", 1, lenFunction);
    define(db, "tsql_left", 2, leftFunction);
    define(db, "tsql_right", 2, rightFunction);
    define(db, "tsql_substring", 3, substringFunction);
    // Registered once for each argument count; the shared handler looks at argc to see whether a
    // start was given.
    define(db, "tsql_charindex", 2, charindexFunction);
    define(db, "tsql_charindex", 3, charindexFunction);
    define(db, "tsql_replace", 3, replaceFunction);
    define(db, "tsql_space", 1, spaceFunction);
    define(db, "tsql_replicate", 2, replicateFunction);
    define(db, "tsql_upper", 1, caseFunction<upperAscii, &QString::toUpper>);
    define(db, "tsql_lower", 1, caseFunction<lowerAscii, &QString::toLower>);
    define(db, "tsql_ltrim", 1, ltrimFunction);
    define(db, "tsql_rtrim", 1, rtrimFunction);
}

}  // namespace db::sqlfunc
