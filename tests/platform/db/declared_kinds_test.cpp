// The kind a column's declared type gives its values, case and size aside.
#include "platform/db/sqlite/value_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(DeclaredKinds, EachServerTypeReadsAsItsKind) {
    using db::Kind;
    const std::pair<const char*, Kind> cases[] = {
        {"datetime", Kind::DateTime},
        {"SMALLDATETIME", Kind::DateTime},
        {"date", Kind::DateTime},
        {"money", Kind::Decimal},
        {"smallmoney", Kind::Decimal},
        {"decimal(12,2)", Kind::Decimal},
        {"Numeric(9)", Kind::Decimal},
        {"bit", Kind::Bit},
        {"int", Kind::Int},
        {"integer", Kind::Int},
        {"bigint", Kind::Int},
        {"smallint", Kind::Int},
        {"tinyint", Kind::Int},
        {"float", Kind::Float},
        {"real", Kind::Float},
        {"double", Kind::Float},
        {"varchar(10)", Kind::Text},
        {"text", Kind::Text},
        {"dummy", Kind::Text},
        {"", Kind::Null},
    };
    for (const auto& [declared, kind] : cases) EXPECT_EQ(db::kindOfDeclaredType(declared), kind) << declared;
    EXPECT_EQ(db::kindOfDeclaredType(nullptr), Kind::Null);
}

}  // namespace
