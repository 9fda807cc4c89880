// The tokens of T-SQL text, as byte ranges into its UTF-8 form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace db::tsql {

enum class TokenKind : std::uint8_t {
    End,
    Word,            // name or keyword
    Bracketed,       // [name]
    String,          // 'text'
    NString,         // N'text'
    Number,          // 12, 1.5, 1e5, 0x1F
    Variable,        // @name
    SystemVariable,  // @@name
    TempName,        // #name, ##name
    Operator,        // punctuation and operators, one or two characters
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// Splits UTF-8 T-SQL text into tokens, dropping blanks and comments; the
// list always ends with an End token. Throws db::Error for text the server
// would refuse before parsing (unclosed quotes and comments, stray characters)
// and for quotes it reads otherwise than SQLite ("text", `name`).
std::vector<Token> tokenize(std::string_view sql);

// ASCII case-insensitive comparison; keywords are plain ASCII.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace db::tsql
