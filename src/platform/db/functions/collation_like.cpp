// The default collation's rules (case-insensitive, trailing blanks ignored)
// for ordering, indexes and LIKE. ASCII text never leaves its bytes; other
// text is case-folded through QString.
#include "function_families.h"
#include "sqlite_args.h"
#include "utf8_text.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace db::sqlfunc {

namespace {

// Orders two equal-length-prefix sequences, the shorter one padded with blanks.
template <class Unit>
int comparePadded(const Unit* a, std::size_t an, const Unit* b, std::size_t bn) {
    const std::size_t common = std::min(an, bn);
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    // The side that runs out counts as padded with blanks, so the first nonblank unit in the
    // longer side's rest decides. A tab is below a blank, so "ab" followed by a tab sorts before
    // "ab". The next loop has the signs the other way round because there b is the longer one.
    for (std::size_t i = common; i < an; ++i)
        if (a[i] != Unit(' ')) return a[i] < Unit(' ') ? -1 : 1;
    for (std::size_t i = common; i < bn; ++i)
        if (b[i] != Unit(' ')) return b[i] < Unit(' ') ? 1 : -1;
    return 0;
}

// Folding can change the length, so the sizes come from the folded strings. Both strings need
// names here because utf16() points into their storage. The order is by UTF-16 unit, not by code
// point.
int compareFolded(std::string_view a, std::string_view b) {
    const QString fa = text::toQString(a).toCaseFolded();
    const QString fb = text::toQString(b).toCaseFolded();
    return comparePadded(fa.utf16(), std::size_t(fa.size()), fb.utf16(), std::size_t(fb.size()));
}

// SQLite hands over byte counts and text that need not end in a zero, so the views are built from
// pointer and length.
int collationCompare(void*, int an, const void* a, int bn, const void* b) {
    return compareTsqlText(std::string_view(static_cast<const char*>(a), std::size_t(an)),
                           std::string_view(static_cast<const char*>(b), std::size_t(bn)));
}

// T-SQL LIKE over units already comparable case-insensitively through Fold.
template <class Unit, class Fold>
class LikeMatcher {
public:
    // Keeps the bare pattern pointer, so the pattern's storage has to outlive the matcher.
    LikeMatcher(const Unit* pattern, std::size_t pn, std::optional<Unit> escape, Fold fold)
        : p_(pattern), pn_(pn), escape_(escape), fold_(fold) {}

    // Walks the pattern and the text together and remembers just the latest %. On a mismatch that
    // % takes one more unit of text and matching resumes behind it. Earlier ones need no second
    // try, since the latest can absorb whatever they would have.
    bool matches(const Unit* text, std::size_t tn) const {
        // Pattern 'abc' matches the text 'abc  ' because the pattern may end anywhere from unit 3
        // on. Blanks in the pattern still need a partner: 'abc ' does not match 'abc'.
        std::size_t significant = tn;  // trailing blanks of the text do not have to match
        while (significant > 0 && text[significant - 1] == Unit(' ')) --significant;
        std::size_t pi = 0, ti = 0;
        std::size_t starPattern = npos, starText = 0;
        while (true) {
            if (pi < pn_ && p_[pi] == Unit('%')) {
                while (pi < pn_ && p_[pi] == Unit('%')) ++pi;
                starPattern = pi;
                starText = ti;
                continue;
            }
            if (pi < pn_) {
                if (ti < tn) {
                    if (const std::size_t used = matchOne(pi, text[ti])) {
                        pi += used;
                        ++ti;
                        continue;
                    }
                }
            } else if (ti >= significant) {
                return true;
            }
            // With '%ab' on 'aab' the first try matches a and then fails on b against a. starText
            // moves from 0 to 1, and the second try matches to the end. Once starText has reached
            // the end of the text, the % has nothing left to take.
            if (starPattern == npos || starText >= tn) return false;
            pi = starPattern;
            ti = ++starText;
        }
    }

private:
    static constexpr std::size_t npos = std::size_t(-1);

    // Pattern units used when the element at `pi` matches `c`; 0 when it does not.
    std::size_t matchOne(std::size_t pi, Unit c) const {
        const Unit pc = p_[pi];
        // With escape '!', the pattern '!%' matches a literal percent sign and uses two units. An
        // escape in last place has nothing after it and is handled by the tests below like another
        // unit.
        if (escape_ && pc == *escape_ && pi + 1 < pn_) return same(p_[pi + 1], c) ? 2 : 0;
        if (pc == Unit('_')) return 1;
        if (pc == Unit('[')) {
            // matchSet has three outcomes: the set's length on a match, 0 for a closed set that
            // does not match, and npos for no set at all. Only npos may go on to the literal
            // comparison.
            if (const std::size_t used = matchSet(pi, c); used != npos) return used;
        }
        return same(pc, c) ? 1 : 0;
    }

    // [abc], [a-z], [^a]; npos when the bracket is never closed (then it is a literal).
    std::size_t matchSet(std::size_t pi, Unit c) const {
        std::size_t i = pi + 1;
        const bool negated = i < pn_ && p_[i] == Unit('^');
        if (negated) ++i;
        std::size_t close = i;
        while (close < pn_ && p_[close] != Unit(']')) ++close;
        if (close >= pn_) return npos;
        bool found = false;
        const auto fc = fold_(c);
        for (; i < close; ++i) {
            // A range needs its upper end inside the bracket, so the hyphen in [a-] is an ordinary
            // member. Bounds are folded like the text unit, and a range written backwards matches
            // nothing.
            if (i + 2 < close && p_[i + 1] == Unit('-')) {
                found = found || (fold_(p_[i]) <= fc && fc <= fold_(p_[i + 2]));
                i += 2;
            } else {
                found = found || fold_(p_[i]) == fc;
            }
        }
        // The length covers both brackets: for [a-z] at 0, close is 4 and the result is 5. An
        // empty [] matches nothing, while [^] matches whatever unit stands there.
        return found != negated ? close - pi + 1 : 0;
    }

    bool same(Unit a, Unit b) const { return fold_(a) == fold_(b); }

    const Unit* p_;
    std::size_t pn_;
    std::optional<Unit> escape_;
    Fold fold_;
};

bool likeAscii(std::string_view pattern, std::string_view text, std::optional<char> escape) {
    const LikeMatcher matcher(pattern.data(), pattern.size(), escape,
                              [](char c) { return text::foldAscii(c); });
    return matcher.matches(text.data(), text.size());
}

bool likeUnicode(std::string_view pattern, std::string_view text, std::string_view escape) {
    // Matching runs on code points, so that _ takes a whole character outside the 16-bit range and
    // not half a surrogate pair. Folding is done up front, which is why the matcher gets a fold
    // that changes nothing.
    const QList<uint> p = text::toQString(pattern).toCaseFolded().toUcs4();
    const QList<uint> t = text::toQString(text).toCaseFolded().toUcs4();
    std::optional<uint> esc;
    if (!escape.empty()) {
        // The escape is folded like the pattern, or a letter used as escape would no longer be
        // found in it.
        const QList<uint> e = text::toQString(escape).toCaseFolded().toUcs4();
        if (!e.isEmpty()) esc = e.front();
    }
    const LikeMatcher matcher(p.constData(), std::size_t(p.size()), esc, [](uint c) { return c; });
    return matcher.matches(t.constData(), std::size_t(t.size()));
}

// like(pattern, text[, escape]): SQLite calls it for `text LIKE pattern [ESCAPE e]`.
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return sqlite3_result_null(ctx);
    const std::string_view pattern = textOf(argv[0]);
    const std::string_view text = textOf(argv[1]);
    std::string_view escape;
    if (argc == 3) {
        escape = textOf(argv[2]);
        if (text::characterCount(escape) != 1)
            return resultError(ctx, "ESCAPE expression must be a single character");
    }
    bool matched;
    // One argument outside ASCII sends all three through QString, as they have to be compared in
    // the same form. On the ASCII path the count check above makes escape[0] the whole escape.
    if (text::isAscii(pattern) && text::isAscii(text) && text::isAscii(escape))
        matched = likeAscii(pattern, text, escape.empty() ? std::nullopt : std::optional<char>(escape[0]));
    else
        matched = likeUnicode(pattern, text, escape);
    sqlite3_result_int(ctx, matched ? 1 : 0);
}

}  // namespace

int compareTsqlText(std::string_view a, std::string_view b) {
    a = text::trimTrailingBlanks(a);
    b = text::trimTrailingBlanks(b);
    const std::size_t common = std::min(a.size(), b.size());
    // Equal ASCII bytes fold alike, so a shared ASCII beginning (most of a
    // key such as a hospital number) is passed eight bytes at a time.
    std::size_t i = 0;
    // Only equality is tested, so byte order does not matter, and memcpy lifts the need for
    // alignment. A differing or non-ASCII block stops the loop with i at its start, and the next
    // loop goes through it by bytes.
    for (; i + 8 <= common; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y || ((x | y) & 0x8080808080808080ULL)) break;
    }
    for (; i < common; ++i) {
        const char ca = a[i], cb = b[i];
        // The whole strings are compared again, not just the rest, so that folding sees the text
        // in full.
        if ((ca | cb) & 0x80) return compareFolded(a, b);
        const char fa = text::foldAscii(ca), fb = text::foldAscii(cb);
        if (fa != fb) return static_cast<unsigned char>(fa) < static_cast<unsigned char>(fb) ? -1 : 1;
    }
    const std::string_view tail = a.size() > common ? a.substr(common) : b.substr(common);
    if (!text::isAscii(tail)) return compareFolded(a, b);
    // For "ab" against "AB" plus a tab, b is longer and the sign is -1. The tab is below a blank,
    // so the result is 1 and "ab" sorts last, as comparePadded would have it.
    const int longerSign = a.size() > common ? 1 : -1;
    for (const char c : tail)
        if (c != ' ') return c < ' ' ? -longerSign : longerSign;
    return 0;
}

// Indexes on this collation are stored in the order compareTsqlText gives, so a change to its
// rules calls for a REINDEX of existing databases. Defining like with both argument counts
// replaces SQLite's own LIKE with and without ESCAPE.
void registerCollationAndLike(sqlite3* db) {
    sqlite3_create_collation_v2(db, "TSQL", SQLITE_UTF8, nullptr, collationCompare, nullptr);
    define(db, "like", 2, likeFunction);
    define(db, "like", 3, likeFunction);
}

}  // namespace db::sqlfunc
