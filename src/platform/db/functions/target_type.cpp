/*
 * Turns a written type such as 'decimal(18, 2)' into a TargetType. The text is first folded to
 * lower case and stripped of blanks, then split at the bracket into a base name, looked up in a
 * table, and arguments, read by the rules of that base. Unknown names and bad arguments for text,
 * decimal and float give nullopt, while absent arguments leave the struct's defaults.
 */
#include "target_type.h"

#include "utf8_text.h"

namespace db::sqlfunc {

namespace {

struct BaseName {
    const char* name;
    TargetType::Base base;
};

// Names must be lower case and free of blanks to match the folded text. Synonyms share one base,
// so later code need not tell them apart.
constexpr BaseName kBaseNames[] = {
    {"varchar", TargetType::Base::Text},
    {"nvarchar", TargetType::Base::Text},
    {"text", TargetType::Base::Text},
    {"ntext", TargetType::Base::Text},
    {"sysname", TargetType::Base::Text},
    {"char", TargetType::Base::FixedText},
    {"nchar", TargetType::Base::FixedText},
    {"int", TargetType::Base::Int},
    {"integer", TargetType::Base::Int},
    {"bigint", TargetType::Base::BigInt},
    {"smallint", TargetType::Base::SmallInt},
    {"tinyint", TargetType::Base::TinyInt},
    {"bit", TargetType::Base::Bit},
    {"money", TargetType::Base::Money},
    {"smallmoney", TargetType::Base::SmallMoney},
    {"decimal", TargetType::Base::Decimal},
    {"numeric", TargetType::Base::Decimal},
    {"dec", TargetType::Base::Decimal},
    {"float", TargetType::Base::Float},
    {"real", TargetType::Base::Real},
    {"datetime", TargetType::Base::DateTime},
    {"datetime2", TargetType::Base::DateTime},
    {"smalldatetime", TargetType::Base::SmallDateTime},
    {"date", TargetType::Base::Date},
    {"uniqueidentifier", TargetType::Base::UniqueIdentifier},
};

// Takes digits only, so '-1' is refused and cannot pass for kMax. Nine digits at most keeps the
// value below 10^9, which also fits an int.
bool readCount(std::string_view text, std::int64_t& out) {
    if (text.empty() || text.size() > 9) return false;
    out = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::optional<TargetType> parseTargetType(std::string_view written) {
    std::string compact;
    for (const char c : written)
        if (c != ' ' && c != '\t') compact += text::foldAscii(c);
    TargetType type;
    type.name = compact;
    // Both views point into compact, so it must stay unchanged from here on.
    std::string_view base = compact, arguments;
    if (const std::size_t open = compact.find('('); open != std::string::npos) {
        if (compact.back() != ')') return std::nullopt;
        base = std::string_view(compact).substr(0, open);
        // The check for a closing bracket keeps this length from going below zero. In
        // 'varchar(10)' open is 7 and the size 11, leaving the two characters '10'.
        arguments = std::string_view(compact).substr(open + 1, compact.size() - open - 2);
    }
    const BaseName* found = nullptr;
    for (const BaseName& candidate : kBaseNames)
        if (base == candidate.name) found = &candidate;
    if (!found) return std::nullopt;
    type.base = found->base;
    // Covers 'varchar' and 'varchar()' alike: length stays 30, and a decimal stays at 18 and 0.
    if (arguments.empty()) return type;
    if (type.isText()) {
        if (arguments == "max")
            type.length = TargetType::kMax;
        else if (!readCount(arguments, type.length) || type.length == 0)
            return std::nullopt;
    } else if (type.base == TargetType::Base::Decimal) {
        const std::size_t comma = arguments.find(',');
        std::int64_t precision = 0, scale = 0;
        // With no comma, the position is npos and substr takes all the arguments as the precision;
        // scale then stays 0.
        if (!readCount(arguments.substr(0, comma), precision)) return std::nullopt;
        if (comma != std::string_view::npos && !readCount(arguments.substr(comma + 1), scale))
            return std::nullopt;
        if (precision < 1 || precision > 38 || scale > precision) return std::nullopt;
        type.precision = int(precision);
        type.scale = int(scale);
    } else if (type.base == TargetType::Base::Float) {
        std::int64_t bits = 0;
        if (!readCount(arguments, bits)) return std::nullopt;
        // float(24) becomes Real and float(25) stays Float.
        if (bits <= 24) type.base = TargetType::Base::Real;
    }
    // Bases with no branch above, as in 'datetime2(7)', arrive here with their arguments unread,
    // though type.name still holds them.
    return type;
}

}  // namespace db::sqlfunc
