/*
 * Converts database values to the text, numbers and dates VB would read from an ADO field. A
 * datetime or a short text can enter in a compact stored form, which resolved() swaps in place for
 * a QDateTime or QString when a read needs it. The conversions visit that resolved value, except
 * that toString writes a stored date in years 1 to 9999 straight from its fields. Because const
 * reads and comparisons may rewrite data_, threads sharing one Value need a lock. Canonical date
 * text passes one checker, readCanonicalFields, whether it ends as a QDateTime or as a packed
 * Value.
 */
#include "value.h"

#include "error.h"

#include <cmath>
#include <cstring>

namespace db {

namespace {
// Merges several lambdas into one callable, so std::visit picks the one whose parameter matches
// the held type. Each alternative needs its own exact match, or a bool or qint64 could convert
// silently into another number's branch.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

Error typeMismatch() {
    return Error(QStringLiteral("Type mismatch"));
}

// Commas are dropped wherever they stand, so "1,234.50" gives 1234.5. Empty or blank text is not a
// number and throws.
double parseNumber(const QString& text) {
    bool ok = false;
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    const double d = t.toDouble(&ok);
    if (!ok) throw typeMismatch();
    return d;
}
}  // namespace

namespace {

// VB's default date text of a date in years 1 to 9999: 12/1/2026 3:04:05 PM,
// the time left off at midnight. Written by hand: a grid of thousands of
// dates would otherwise parse the same format string once a cell.
QString vbDateTextOf(int year, int month, int day, int hour, int minute, int second, bool midnight) {
    // The longest text, such as 12/31/9999 12:59:59 PM, takes 22 characters. The buffer relies on
    // callers passing only years 1 to 9999.
    char text[32];
    char* out = text;
    // Digits are collected lowest first and then copied out backwards. The minimum pads with
    // zeros: put(5, 2) writes 05, and put(987, 4) writes 0987.
    const auto put = [&out](int value, int minDigits) {
        char digits[8];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 || n < minDigits);
        while (n > 0) *out++ = digits[--n];
    };
    put(month, 1);
    *out++ = '/';
    put(day, 1);
    *out++ = '/';
    put(year, 4);
    if (!midnight) {
        *out++ = ' ';
        // On the 12-hour clock hours 0 and 12 both show as 12, and 15 shows as 3.
        put(hour % 12 == 0 ? 12 : hour % 12, 1);
        *out++ = ':';
        put(minute, 2);
        *out++ = ':';
        put(second, 2);
        *out++ = ' ';
        *out++ = hour < 12 ? 'A' : 'P';
        *out++ = 'M';
    }
    return QString::fromLatin1(text, int(out - text));
}

// The zero defaults matter: readCanonicalFields leaves the time fields alone for a bare date,
// which therefore reads as midnight.
struct DateTimeFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
};

// The mixed-radix digits of a stored datetime (see Value::dateTimeFields).
DateTimeFields unpackDateTime(qint64 p) {
    // Takes the digits off in the reverse of the order dateTimeFields packed them, so the two must
    // change together. Days and months count from 1, hence the radixes 32 and 13. For example
    // 26350 left at the month step gives month 12 and year 2026.
    DateTimeFields f;
    f.ms = int(p % 1000);
    p /= 1000;
    f.second = int(p % 60);
    p /= 60;
    f.minute = int(p % 60);
    p /= 60;
    f.hour = int(p % 24);
    p /= 24;
    f.day = int(p % 32);
    p /= 32;
    f.month = int(p % 13);
    f.year = int(p / 13);
    return f;
}

}  // namespace

QString vbDateText(const QDateTime& t) {
    if (!t.isValid()) return QString();
    const QDate date = t.date();
    const QTime time = t.time();
    // The handwritten formatter covers only four-digit years, so Qt formats the rest.
    if (date.year() < 1 || date.year() > 9999) {
        if (time == QTime(0, 0)) return t.toString(QStringLiteral("M/d/yyyy"));
        return t.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    }
    // Midnight includes the milliseconds: half a second past midnight still shows 12:00:00 AM.
    return vbDateTextOf(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                        time == QTime(0, 0));
}

Value Value::dateTimeFields(int year, int month, int day, int hour, int minute, int second, int ms) {
    Value value;
    // Widening the year first keeps the whole sum in 64 bits. 12/1/2026 3:04:05 PM packs as 2026 *
    // 13 + 12 = 26350, then 843201 with the day, 20236839 with the hour, and 72852620645000 at the
    // end. Nothing is checked here, and a field outside its radix would spill into the next one.
    const qint64 packed =
        ((((((qint64(year) * 13 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60 + second) * 1000) + ms;
    value.data_ = StoredDateTime{packed};
    return value;
}

Value Value::utf8Text(const char* bytes, int size) {
    Value value;
    // The limit counts UTF-8 bytes, not characters, so accented text fills the 23 bytes sooner.
    // Empty text is stored too and stays Text, not Null.
    if (size >= 0 && size <= int(sizeof(StoredText::bytes))) {
        // Written in place: a copy of a text just filled byte by byte waits for those bytes.
        StoredText& text = value.data_.emplace<StoredText>();
        std::memcpy(text.bytes, bytes, std::size_t(size));
        text.size = quint8(size);
    } else {
        // Longer text becomes a QString at once. Qt takes a size of -1 to mean zero-terminated
        // bytes.
        value.data_ = QString::fromUtf8(bytes, size);
    }
    return value;
}

// After this call data_ holds neither stored form, which the visitors below rely on. It also ends
// the life of any view storedUtf8 gave out, since those bytes lie inside data_.
const Value::Data& Value::resolved() const {
    if (const auto* text = std::get_if<StoredText>(&data_)) {
        // The QString is complete before the assignment destroys the bytes it was read from; text
        // must not be used after this line.
        data_ = QString::fromUtf8(text->bytes, text->size);
    } else if (const auto* stored = std::get_if<StoredDateTime>(&data_)) {
        const DateTimeFields f = unpackDateTime(stored->packed);
        // The fields carry no zone, so the QDateTime is in local time.
        data_ = QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second, f.ms));
    }
    return data_;
}

// Both sides are resolved first, so a short text kept as bytes equals the same text held as a
// QString. Kinds must agree: Int 1 differs from Float 1.0. Unlike in SQL, two NULLs are equal.
bool Value::operator==(const Value& other) const {
    return resolved() == other.resolved();
}

QString Value::toString() const {
    // Written from the stored fields: a long list's dates need no QDateTime,
    // whose local time asks the time zone once a value.
    if (const auto* stored = std::get_if<StoredDateTime>(&data_)) {
        const DateTimeFields f = unpackDateTime(stored->packed);
        // Other years fall through to the visit below, which resolves the value and formats it
        // through vbDateText.
        if (f.year >= 1 && f.year <= 9999)
            return vbDateTextOf(f.year, f.month, f.day, f.hour, f.minute, f.second,
                                f.hour == 0 && f.minute == 0 && f.second == 0 && f.ms == 0);
    }
    // The branches for the two stored forms exist because std::visit demands one for every
    // alternative; resolved() never returns those forms. The same holds in the conversions below.
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& s) { return s; },
                          [](qint64 n) { return QString::number(n); },
                          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](Decimal d) {
                              // As VB prints a currency: no trailing zeros.
                              QString s = d.toString(Decimal::kScale);
                              // Zeros are cut only after a decimal point, so 100 keeps its zeros,
                              // while 12.50 becomes 12.5.
                              if (s.contains(QLatin1Char('.'))) {
                                  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
                                  // A whole amount has lost all its decimals by now: 12.00 is down
                                  // to "12." and drops the point as well.
                                  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
                              }
                              return s;
                          },
                          [](double d) { return QString::number(d, 'g', 15); },
                          [](const QDateTime& t) { return vbDateText(t); },
                          [](StoredDateTime) { return QString(); },
                          [](const StoredText&) { return QString(); },
                      },
                      resolved());
}

// Rounds to the nearest whole number with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
// True is -1, as in VB. NULL, dates and non-numeric text throw.
qint64 Value::toInt() const {
    return std::visit(
        Overloaded{
            [](std::monostate) -> qint64 { throw Error(QStringLiteral("Invalid use of Null")); },
            [](const QString& s) -> qint64 { return std::llround(parseNumber(s)); },
            [](qint64 n) { return n; },
            [](bool b) -> qint64 { return b ? -1 : 0; },
            [](Decimal d) -> qint64 { return std::llround(d.toDouble()); },
            [](double d) -> qint64 { return std::llround(d); },
            [](const QDateTime&) -> qint64 { throw typeMismatch(); },
            [](StoredDateTime) -> qint64 { throw typeMismatch(); },
            [](const StoredText&) -> qint64 { throw typeMismatch(); },
        },
        resolved());
}

// Follows the rules of toInt without the rounding, so True is again -1.
double Value::toDouble() const {
    return std::visit(
        Overloaded{
            [](std::monostate) -> double { throw Error(QStringLiteral("Invalid use of Null")); },
            [](const QString& s) { return parseNumber(s); },
            [](qint64 n) { return double(n); },
            [](bool b) { return b ? -1.0 : 0.0; },
            [](Decimal d) { return d.toDouble(); },
            [](double d) { return d; },
            [](const QDateTime&) -> double { throw typeMismatch(); },
            [](StoredDateTime) -> double { throw typeMismatch(); },
            [](const StoredText&) -> double { throw typeMismatch(); },
        },
        resolved());
}

Decimal Value::toDecimal() const {
    return std::visit(
        Overloaded{
            [](std::monostate) -> Decimal { throw Error(QStringLiteral("Invalid use of Null")); },
            [](const QString& s) {
                // Text goes straight to Decimal::parse and not through parseNumber, so an amount
                // never passes through a double.
                auto d = Decimal::parse(s);
                if (!d) throw typeMismatch();
                return *d;
            },
            [](qint64 n) { return Decimal::fromUnits(n * Decimal::kOne); },
            [](bool b) { return Decimal(b ? -1 : 0); },
            [](Decimal d) { return d; },
            [](double d) { return Decimal::fromDouble(d); },
            [](const QDateTime&) -> Decimal { throw typeMismatch(); },
            [](StoredDateTime) -> Decimal { throw typeMismatch(); },
            [](const StoredText&) -> Decimal { throw typeMismatch(); },
        },
        resolved());
}

bool Value::toBool() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> bool { throw Error(QStringLiteral("Invalid use of Null")); },
                          [](const QString& s) -> bool {
                              // The words True and False are tried before the number, in any
                              // letter case. Otherwise "2" is true, "0.0" is false, and "yes"
                              // throws.
                              const QString t = s.trimmed();
                              if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
                              if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
                              return parseNumber(t) != 0.0;
                          },
                          [](qint64 n) { return n != 0; },
                          [](bool b) { return b; },
                          [](Decimal d) { return d.units() != 0; },
                          [](double d) { return d != 0.0; },
                          [](const QDateTime&) -> bool { throw typeMismatch(); },
                          [](StoredDateTime) -> bool { throw typeMismatch(); },
                          [](const StoredText&) -> bool { throw typeMismatch(); },
                      },
                      resolved());
}

QDateTime Value::toDateTime() const {
    if (isNull()) throw Error(QStringLiteral("Invalid use of Null"));
    // This call to resolved() must come before the text test below, which looks at data_ directly
    // and would miss a short text still kept as bytes.
    if (const auto* t = std::get_if<QDateTime>(&resolved())) return *t;
    if (const auto* s = std::get_if<QString>(&data_)) {
        QDateTime parsed = parseCanonicalDateTime(s->trimmed());
        if (!parsed.isValid()) {
            // Each form must match the whole text, so a date with a time is never cut down to its
            // date by the last one. Numbers and bits never reach this point and throw below.
            for (const char* form :
                 {"M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy hh:mm:ss", "M/d/yyyy"}) {
                parsed = QDateTime::fromString(s->trimmed(), QString::fromLatin1(form));
                if (parsed.isValid()) break;
            }
        }
        if (parsed.isValid()) return parsed;
    }
    throw typeMismatch();
}

// For four-digit years this writes the 23-character form that readCanonicalFields accepts. An
// invalid datetime gives empty text.
QString canonicalDateTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

namespace {
// Fast positional check of yyyy-MM-dd[ HH:mm[:ss[.zzz]]]; `at(i)` gives the i-th character.
template <class At>
bool readCanonicalFields(int n, At at, DateTimeFields& f) {
    // The length alone decides which parts are expected: 10 for the date, 16 with minutes, 19 with
    // seconds, 23 with milliseconds. It must be checked first, because it keeps every later at(i)
    // inside the text.
    if (n != 10 && n != 16 && n != 19 && n != 23) return false;
    // Builds the number digit by digit and fails on the first other character. The output may then
    // be half read, so callers drop the fields when the check returns false.
    auto digits = [&](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = at(i);
            if (c < u'0' || c > u'9') return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    if (!digits(0, 4, f.year) || at(4) != u'-' || !digits(5, 2, f.month) || at(7) != u'-' ||
        !digits(8, 2, f.day))
        return false;
    if (n >= 16 && (at(10) != u' ' || !digits(11, 2, f.hour) || at(13) != u':' || !digits(14, 2, f.minute)))
        return false;
    if (n >= 19 && (at(16) != u':' || !digits(17, 2, f.second))) return false;
    if (n == 23 && (at(19) != u'.' || !digits(20, 3, f.ms))) return false;
    // Well-formed but impossible dates such as 2026-02-30 are refused here. This also keeps each
    // field within the radix that packing needs.
    return QDate::isValid(f.year, f.month, f.day) && QTime::isValid(f.hour, f.minute, f.second, f.ms);
}
}  // namespace

QDateTime parseCanonicalDateTime(const QString& text) {
    DateTimeFields f;
    if (!readCanonicalFields(
            int(text.size()), [&](int i) { return text[i].unicode(); }, f))
        return {};
    return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second, f.ms));
}

std::optional<Value> canonicalDateTimeValue(const char* text, int size) {
    DateTimeFields f;
    // Accepted text is pure ASCII, so bytes and characters count the same. The unsigned cast puts
    // other bytes at 128 or above, where they match no digit or separator.
    if (!readCanonicalFields(
            size, [&](int i) { return char16_t(static_cast<unsigned char>(text[i])); }, f))
        return std::nullopt;
    return Value::dateTimeFields(f.year, f.month, f.day, f.hour, f.minute, f.second, f.ms);
}

}  // namespace db
