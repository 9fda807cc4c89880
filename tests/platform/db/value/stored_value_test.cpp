// Values read from the embedded database keep short texts and datetimes in
// a stored form until first read: a caller must see exactly what the
// converted value would give.
#include "platform/db/error.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

db::Value utf8(const char* text) {
    return db::Value::utf8Text(text, int(std::strlen(text)));
}

TEST(StoredValue, TextReadsAsTheConvertedText) {
    const char* const texts[] = {
        "",                             // empty, not NULL
        "G00001000",                    // a short code
        "12345678901234567890123",      // the longest kept as bytes
        "123456789012345678901234",     // one longer: a QString at once
        "Pe\xc3\xb1\x61, Jos\xc3\xa9",  // UTF-8 beyond ASCII
        "  padded  ",
    };
    for (const char* text : texts) {
        const db::Value stored = utf8(text);
        const db::Value expected(QString::fromUtf8(text));
        EXPECT_EQ(stored.kind(), db::Kind::Text) << text;
        EXPECT_FALSE(stored.isNull()) << text;
        EXPECT_EQ(stored, expected) << text;
        EXPECT_EQ(stored.toString(), expected.toString()) << text;
        EXPECT_EQ(stored.toString(), expected.toString()) << text;  // read again after its conversion
    }
    EXPECT_EQ(utf8("42").toInt(), 42);
    EXPECT_EQ(utf8("12.50").toDecimal(), db::Decimal::parse(QStringLiteral("12.50")).value());
    EXPECT_TRUE(utf8("True").toBool());
    EXPECT_EQ(utf8("2026-12-01 08:05:00.000").toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(8, 5)));
    EXPECT_THROW(utf8("abc").toInt(), db::Error);
    EXPECT_NE(utf8("abc"), utf8("abd"));
}

TEST(StoredValue, CanonicalDateTimeReadsAsItsQDateTime) {
    struct Case {
        const char* text;
        QDateTime expected;  // invalid: not a datetime in the stored form
    };
    const Case cases[] = {
        {"2026-12-01 20:15:07.250", QDateTime(QDate(2026, 12, 1), QTime(20, 15, 7, 250))},
        {"2026-12-01 20:15:07", QDateTime(QDate(2026, 12, 1), QTime(20, 15, 7))},
        {"2026-12-01 20:15", QDateTime(QDate(2026, 12, 1), QTime(20, 15))},
        {"2026-12-01", QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
        {"2026-12-01 00:00:00.003", QDateTime(QDate(2026, 12, 1), QTime(0, 0, 0, 3))},
        {"2026-12-01 12:00:00.000", QDateTime(QDate(2026, 12, 1), QTime(12, 0))},
        {"1753-01-01 00:00:00.000", QDateTime(QDate(1753, 1, 1), QTime(0, 0))},
        {"9999-12-31 23:59:59.997", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 997))},
        {"2028-02-29 00:00:00.000", QDateTime(QDate(2028, 2, 29), QTime(0, 0))},
        {"2026-02-29 00:00:00.000", {}},  // no such day
        {"2026-12-01 24:00:00.000", {}},
        {"2026-12-01T20:15:07.250", {}},
        {"12/1/2026", {}},
        {"2026-1-01", {}},
    };
    for (const Case& c : cases) {
        const auto stored = db::canonicalDateTimeValue(c.text, int(std::strlen(c.text)));
        EXPECT_EQ(db::parseCanonicalDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
        if (!c.expected.isValid()) {
            EXPECT_FALSE(stored) << c.text;
            continue;
        }
        ASSERT_TRUE(stored) << c.text;
        // Its text first, while still in the stored form, then after its conversion.
        EXPECT_EQ(stored->toString(), db::vbDateText(c.expected)) << c.text;
        EXPECT_EQ(stored->kind(), db::Kind::DateTime) << c.text;
        EXPECT_EQ(*stored, db::Value(c.expected)) << c.text;
        EXPECT_EQ(stored->toString(), db::vbDateText(c.expected)) << c.text;
        EXPECT_EQ(stored->toDateTime(), c.expected) << c.text;
        EXPECT_THROW(stored->toInt(), db::Error) << c.text;
    }
}

}  // namespace
