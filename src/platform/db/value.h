// One field value as the server gives it: NULL is kept apart from empty text,
// money and decimal are exact, datetimes are dates (not text).
#pragma once

#include "decimal.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <string_view>
#include <variant>

namespace db {

enum class Kind { Null, Text, Int, Bit, Decimal, Float, DateTime };

class Value {
public:
    Value() = default;  // NULL
    Value(const QString& text) : data_(text) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(int number) : data_(qint64(number)) {}
    Value(qint64 number) : data_(number) {}
    Value(bool bit) : data_(bit) {}
    Value(Decimal amount) : data_(amount) {}
    Value(double number) : data_(number) {}
    Value(const QDateTime& when) : data_(when) {}
    static Value null() { return Value(); }
    // A datetime from validated fields, turned into a QDateTime only when
    // first read: a long result's dates then cost no time-zone work until shown.
    static Value dateTimeFields(int year, int month, int day, int hour, int minute, int second, int ms);
    // Text from UTF-8 bytes; a short one is kept as its bytes and becomes a
    // QString when first read, so a long result of codes allocates nothing per value.
    static Value utf8Text(const char* bytes, int size);

    Kind kind() const {
        switch (data_.index()) {
            case kStoredDateTime:
                return Kind::DateTime;
            case kStoredText:
                return Kind::Text;
            default:
                return Kind(data_.index());
        }
    }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions in the manner of VB reading an ADO field. A NULL read as
    // text is "" (callers that care test isNull first); numbers from text
    // follow Val-like parsing and throw db::Error when the text is not numeric.
    QString toString() const;
    qint64 toInt() const;
    double toDouble() const;
    Decimal toDecimal() const;
    bool toBool() const;
    QDateTime toDateTime() const;

    bool operator==(const Value& other) const;

    // The UTF-8 bytes of a short text not read as a QString yet; nothing otherwise.
    std::optional<std::string_view> storedUtf8() const {
        if (const auto* text = std::get_if<StoredText>(&data_))
            return std::string_view(text->bytes, text->size);
        return std::nullopt;
    }

private:
    struct StoredDateTime {
        qint64 packed;  // year, month, day, hour, minute, second, ms as mixed-radix digits
        bool operator==(const StoredDateTime&) const = default;
    };
    struct StoredText {
        char bytes[23];
        quint8 size;
        bool operator==(const StoredText&) const = default;
    };
    using Data = std::variant<std::monostate, QString, qint64, bool, Decimal, double, QDateTime,
                              StoredDateTime, StoredText>;
    static constexpr std::size_t kStoredDateTime = 7;
    static constexpr std::size_t kStoredText = 8;
    // The value in the server's kinds; a stored form becomes its QString or QDateTime once.
    const Data& resolved() const;

    // mutable: reading a stored datetime replaces it by its QDateTime.
    mutable Data data_;
};

// The text form a datetime takes inside the embedded database and in the
// values the dialect's functions return: sortable, exact to the millisecond.
QString canonicalDateTimeText(const QDateTime& when);
// A datetime as VB shows it by default ("12/1/2026 3:04:05 PM", "12/1/2026" at midnight).
QString vbDateText(const QDateTime& when);
// Reads canonicalDateTimeText's form back (also without the milliseconds or
// the time); an invalid QDateTime when the text is not in that form.
QDateTime parseCanonicalDateTime(const QString& text);
// The same form read from UTF-8 bytes as a datetime value converted when
// first read; nothing when the text is not in that form.
std::optional<Value> canonicalDateTimeValue(const char* text, int size);

}  // namespace db

// A value keeps its text and datetime behind Qt's shared pointers, so moving
// one is moving its bytes: a result's rows grow by realloc.
Q_DECLARE_TYPEINFO(db::Value, Q_RELOCATABLE_TYPE);
