/*
 * Cuts T-SQL text into tokens in one forward pass. The scanner alternates between skipping blanks
 * and comments and scanning one token, chosen by its first character. Its methods share pos_: a
 * scan method remembers where the token began, moves pos_ past its last byte, and then builds the
 * range from the two. Tokens hold offsets only, so the text is needed to read them, and quotes and
 * doubled quotes are still in it.
 */
#include "token.h"

#include "../error.h"

#include <cctype>
#include <cstring>

namespace db::tsql {
namespace {

bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool isWordStart(unsigned char c) {
    // Bytes from 0x80 up occur only in multi-byte UTF-8 characters. Counting them as letters keeps
    // non-ASCII names whole without decoding them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool isWordChar(unsigned char c) {
    return isWordStart(c) || isDigit(c) || c == '@' || c == '#' || c == '$';
}

[[noreturn]] void unclosed(std::string_view sql, std::size_t from) {
    throw Error(QStringLiteral("Unclosed quotation mark after the character string '%1'.")
                    .arg(QString::fromUtf8(sql.data() + from, qsizetype(sql.size() - from))));
}

// One byte is enough for the message: bytes from 0x80 up start a word, so what arrives here is
// ASCII.
[[noreturn]] void strayCharacter(std::string_view sql, std::size_t at) {
    throw Error(QStringLiteral("Incorrect syntax near '%1'.").arg(QString::fromUtf8(sql.data() + at, 1)));
}

class Scanner {
public:
    explicit Scanner(std::string_view sql) : sql_(sql) {}

    std::vector<Token> run() {
        // Token offsets are 32 bits wide; a longer text would wrap them around.
        if (sql_.size() >= 0xFFFFFFF0u) throw Error(QStringLiteral("The batch is too long."));
        // at() returns 0 past the end of the text, so a real NUL inside it could not be told from
        // the end.
        if (std::memchr(sql_.data(), 0, sql_.size()))
            throw Error(QStringLiteral("Incorrect syntax: the text holds a NUL character."));
        std::vector<Token> tokens;
        tokens.reserve(sql_.size() / 4 + 2);
        while (skipBlanksAndComments()) tokens.push_back(scanToken());
        // The End token has an empty range at the end of the text. Loops over the list rely on it
        // to stop.
        tokens.push_back({TokenKind::End, std::uint32_t(pos_), std::uint32_t(pos_)});
        return tokens;
    }

private:
    // Returning 0 past the end lets the scan methods look ahead without a bounds check of their
    // own.
    unsigned char at(std::size_t i) const { return i < sql_.size() ? sql_[i] : 0; }

    // False at the end of the text.
    bool skipBlanksAndComments() {
        for (;;) {
            if (pos_ >= sql_.size()) return false;
            const unsigned char c = sql_[pos_];
            if (isBlank(c)) {
                ++pos_;
            } else if (c == '-' && at(pos_ + 1) == '-') {
                while (pos_ < sql_.size() && sql_[pos_] != '\n') ++pos_;
            } else if (c == '/' && at(pos_ + 1) == '*') {
                skipBlockComment();
            } else {
                return true;
            }
        }
    }

    // The server nests block comments.
    void skipBlockComment() {
        int depth = 0;
        while (pos_ < sql_.size()) {
            if (sql_[pos_] == '/' && at(pos_ + 1) == '*') {
                ++depth;
                pos_ += 2;
            } else if (sql_[pos_] == '*' && at(pos_ + 1) == '/') {
                pos_ += 2;
                if (--depth == 0) return;
            } else {
                ++pos_;
            }
        }
        throw Error(QStringLiteral("Missing end comment mark '*/'."));
    }

    // The end of the range is pos_, so call this only after moving past the token's last byte.
    Token make(TokenKind kind, std::size_t begin) const {
        return {kind, std::uint32_t(begin), std::uint32_t(pos_)};
    }

    Token scanToken() {
        const std::size_t begin = pos_;
        const unsigned char c = sql_[pos_];
        if (c == '\'') return scanQuoted(begin, TokenKind::String, '\'');
        // This has to be tested before words, or N'text' would become the word N and a separate
        // string. The range starts at the N.
        if ((c == 'N' || c == 'n') && at(pos_ + 1) == '\'') {
            ++pos_;
            return scanQuoted(begin, TokenKind::NString, '\'');
        }
        if (c == '[') return scanQuoted(begin, TokenKind::Bracketed, ']');
        // A dot counts as a number only with a digit behind it: .5 is a Number, a lone dot an
        // Operator.
        if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return scanNumber(begin);
        if (c == '@') {
            const bool system = at(pos_ + 1) == '@';
            pos_ += system ? 2 : 1;
            while (pos_ < sql_.size() && isWordChar(sql_[pos_])) ++pos_;
            return make(system ? TokenKind::SystemVariable : TokenKind::Variable, begin);
        }
        // The loop below starts on the # itself, which counts as a word character, so ## needs no
        // case of its own.
        if (c == '#') {
            while (pos_ < sql_.size() && isWordChar(sql_[pos_])) ++pos_;
            return make(TokenKind::TempName, begin);
        }
        if (isWordStart(c)) {
            while (pos_ < sql_.size() && isWordChar(sql_[pos_])) ++pos_;
            return make(TokenKind::Word, begin);
        }
        if (c == '"')
            throw Error(QStringLiteral(
                "Double-quoted text is not accepted: write strings as 'text' and names as [name]."));
        if (c == '`') throw Error(QStringLiteral("Incorrect syntax near '`': write names as [name]."));
        return scanOperator(begin);
    }

    Token scanQuoted(std::size_t begin, TokenKind kind, char close) {
        // Steps over the opening quote and keeps the place for the error message, which quotes the
        // text from there to the end.
        const std::size_t contentStart = ++pos_;
        for (;;) {
            const std::size_t found = sql_.find(close, pos_);
            if (found == std::string_view::npos) unclosed(sql_, contentStart);
            pos_ = found + 1;
            // A closing character followed by its twin is part of the content. In 'it''s' the
            // quote at offset 3 has a twin at 4, so the search resumes at 5 and ends at offset 6.
            // Brackets work alike: [a]]b] is one name.
            if (at(pos_) != static_cast<unsigned char>(close)) return make(kind, begin);
            ++pos_;  // doubled: an escaped quote
        }
    }

    Token scanNumber(std::size_t begin) {
        if (sql_[pos_] == '0' && (at(pos_ + 1) == 'x' || at(pos_ + 1) == 'X')) {
            pos_ += 2;
            while (pos_ < sql_.size() && std::isxdigit(static_cast<unsigned char>(sql_[pos_]))) ++pos_;
            return make(TokenKind::Number, begin);
        }
        while (isDigit(at(pos_))) ++pos_;
        if (at(pos_) == '.') {
            ++pos_;
            while (isDigit(at(pos_))) ++pos_;
        }
        if (at(pos_) == 'e' || at(pos_) == 'E') {
            std::size_t exponent = pos_ + 1;
            if (at(exponent) == '+' || at(exponent) == '-') ++exponent;
            // The exponent is taken only if a digit follows it, and pos_ stays put until then.
            // 1e+5 is one token, while 1e+x gives the number 1 and leaves "e" to start a word.
            if (isDigit(at(exponent))) {
                pos_ = exponent;
                while (isDigit(at(pos_))) ++pos_;
            }
        }
        return make(TokenKind::Number, begin);
    }

    Token scanOperator(std::size_t begin) {
        static constexpr std::string_view twoCharacter[] = {"<>", "!=", "<=", ">=", "!<",
                                                            "!>", "==", "||", "::"};
        // Pairs are tried first so that "<=" is not split in two. At the last character substr
        // returns just one, which matches no pair. Two dots are not in the list and become two
        // tokens.
        const std::string_view rest = sql_.substr(pos_, 2);
        for (std::string_view op : twoCharacter) {
            if (rest == op) {
                pos_ += 2;
                return make(TokenKind::Operator, begin);
            }
        }
        static constexpr std::string_view single = "=<>+-*/%&|^~(),.;";
        if (single.find(char(sql_[pos_])) == std::string_view::npos || sql_[pos_] == '\0')
            strayCharacter(sql_, pos_);
        ++pos_;
        return make(TokenKind::Operator, begin);
    }

    std::string_view sql_;
    std::size_t pos_ = 0;
};

}  // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        // Only ASCII letters are folded, 'a' (97) to 'A' (65), whatever the locale; other bytes
        // must match exactly.
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}

std::vector<Token> tokenize(std::string_view sql) {
    return Scanner(sql).run();
}

}  // namespace db::tsql
