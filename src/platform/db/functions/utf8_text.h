// Character-level work on UTF-8 bytes: positions count characters, blanks are
// the space character only, as the server's string functions treat them.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace db::text {

inline bool isAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
inline char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}
inline bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characterCount(std::string_view s);
// Byte offset reached by moving `count` characters on from byte `from`; never past the end.
std::size_t advance(std::string_view s, std::size_t from, std::int64_t count);
// Inline: the collation trims both keys of every comparison an index makes.
inline std::string_view trimTrailingBlanks(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}
std::string_view trimLeadingBlanks(std::string_view s);

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline std::string toUtf8(const QString& s) {
    return s.toStdString();
}

// The first at most `maxCharacters` characters.
std::string_view leftCharacters(std::string_view s, std::int64_t maxCharacters);

}  // namespace db::text
