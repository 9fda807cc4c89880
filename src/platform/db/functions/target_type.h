// The target of CONVERT / CAST as the dialect layer passes it: the type as
// written, lower-cased ('varchar(10)', 'decimal(18,2)', 'datetime').
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db::sqlfunc {

struct TargetType {
    enum class Base {
        Text,       // varchar, nvarchar, text: cut to length
        FixedText,  // char, nchar: cut or padded to length
        Int,
        BigInt,
        SmallInt,
        TinyInt,
        Bit,
        Money,
        SmallMoney,
        Decimal,
        Float,
        Real,
        DateTime,
        SmallDateTime,
        Date,
        UniqueIdentifier,
    };
    static constexpr std::int64_t kMax = -1;  // varchar(max)

    Base base = Base::Text;
    std::int64_t length = 30;  // CONVERT's default for character types
    int precision = 18, scale = 0;
    std::string name;  // as written, for messages

    bool isText() const { return base == Base::Text || base == Base::FixedText; }
    bool isDate() const {
        return base == Base::DateTime || base == Base::SmallDateTime || base == Base::Date;
    }
};

std::optional<TargetType> parseTargetType(std::string_view written);

}  // namespace db::sqlfunc
