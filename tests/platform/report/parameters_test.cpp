/*
 * Checks how loosely typed values become a report's parameters and how they are then written into
 * its query text. The first half calls assignParameters, which pairs values with fields by
 * position and converts each to its field's type, with a parameterised table for the conversions.
 * The second half calls bindQuery, which replaces placeholders in the SQL by quoted literals. Both
 * report a refusal by throwing db::Error.
 */
#include "platform/report/parameters.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace report {
namespace {

const QVector<ParameterField> kThreeFields = {{QStringLiteral("Pno"), ParameterType::Text},
                                              {QStringLiteral("Amount"), ParameterType::Number},
                                              {QStringLiteral("AsOf"), ParameterType::Date}};

TEST(ParameterRule, FewerValuesLeaveLaterFieldsUnset) {
    // The result is as long as the field list, not the value list, so callers can index it by
    // field. Here two values meet three fields, and AsOf at index 2 stays null.
    const auto v = assignParameters(kThreeFields, {db::Value("A1"), db::Value(5)});
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0], db::Value("A1"));
    EXPECT_EQ(v[1], db::Value(5));
    EXPECT_TRUE(v[2].isNull());
}

TEST(ParameterRule, ExtraValuesAreIgnoredAndNoneSetsNothing) {
    // Dropping AsOf leaves two fields for five values, so the last three have no field to go to
    // and are ignored without an error.
    const QVector<ParameterField> two = kThreeFields.mid(0, 2);
    const auto v =
        assignParameters(two, {db::Value("A1"), db::Value(5), db::Value("x"), db::Value(7), db::Value(8)});
    EXPECT_EQ(v.size(), 2);
    const auto none = assignParameters(kThreeFields, {});
    EXPECT_EQ(none.size(), 3);
    for (const db::Value& value : none) EXPECT_TRUE(value.isNull());
}

struct Coercion {
    ParameterType type;
    db::Value given;
    // Read when refused is false; the refused rows leave it as {}.
    db::Value expected;  // NULL expected with refused = true means an error
    bool refused;
};

class ParameterCoercion : public ::testing::TestWithParam<Coercion> {};

TEST_P(ParameterCoercion, TakesOrRefusesTheValue) {
    const Coercion& c = GetParam();
    const QVector<ParameterField> field{{QStringLiteral("P"), c.type}};
    if (c.refused) {
        EXPECT_THROW(assignParameters(field, {c.given}), db::Error);
    } else {
        EXPECT_EQ(assignParameters(field, {c.given})[0], c.expected);
    }
}

// Midnight, because a date typed without a time must compare equal to it: "03/09/2026" is read
// month first, as 9 March.
const QDateTime kDay(QDate(2026, 3, 9), QTime(0, 0));

// fromUnits counts ten-thousandths, so 12345000 is 1234.50, the value of "1,234.50" once its comma
// is dropped. Conversion is stricter than a cast: Text takes 12 but not a date, Number refuses
// true, and Bit takes 1 but refuses 2. A null passes through a Number field as null.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterCoercion,
    ::testing::Values(Coercion{ParameterType::Text, db::Value(12), db::Value("12"), false},
                      Coercion{ParameterType::Text, db::Value(kDay), {}, true},
                      Coercion{ParameterType::Number, db::Value("1,234.50"),
                               db::Value(db::Decimal::fromUnits(12345000)), false},
                      Coercion{ParameterType::Number, db::Value("abc"), {}, true},
                      Coercion{ParameterType::Number, db::Value(true), {}, true},
                      Coercion{ParameterType::Date, db::Value(kDay), db::Value(kDay), false},
                      Coercion{ParameterType::Date, db::Value("03/09/2026"), db::Value(kDay), false},
                      Coercion{ParameterType::Date, db::Value("not a date"), {}, true},
                      Coercion{ParameterType::Date, db::Value(5), {}, true},
                      Coercion{ParameterType::Bit, db::Value(1), db::Value(true), false},
                      Coercion{ParameterType::Bit, db::Value("False"), db::Value(false), false},
                      Coercion{ParameterType::Bit, db::Value(2), {}, true},
                      Coercion{ParameterType::Number, db::Value(), db::Value(), false}));

TEST(BindQuery, QuotesParametersAndGlobals) {
    const QVector<ParameterField> fields{{QStringLiteral("Name"), ParameterType::Text},
                                         {QStringLiteral("Amount"), ParameterType::Number}};
    // Names match without regard to case: {?name} finds Name, and {@Company} finds the global
    // keyed company. Apostrophes are doubled inside the quotes, and a null becomes the bare word
    // NULL.
    const QString sql = bindQuery(
        QStringLiteral("SELECT * FROM T WHERE Name = {?name} AND Amt > {?Amount} AND H = {@Company}"), fields,
        {db::Value("O'Brien"), db::Value()}, {{QStringLiteral("company"), QStringLiteral("St. Luke's")}});
    EXPECT_EQ(sql,
              QStringLiteral("SELECT * FROM T WHERE Name = 'O''Brien' AND Amt > NULL AND H = 'St. Luke''s'"));
}

TEST(BindQuery, RefusesUnknownNamesAndRowReferences) {
    EXPECT_THROW(bindQuery(QStringLiteral("SELECT {?Nope}"), kThreeFields, {}, {}), db::Error);
    // A plain {Field} refers to a row, and the query's text is bound before it has returned one.
    EXPECT_THROW(bindQuery(QStringLiteral("SELECT {Field}"), kThreeFields, {}, {}), db::Error);
}

}  // namespace
}  // namespace report
