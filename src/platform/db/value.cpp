#include "value.h"

#include "error.h"

#include <cmath>

namespace db {

namespace {
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

Error typeMismatch() {
    return Error(QStringLiteral("Type mismatch"));
}

double parseNumber(const QString& text) {
    bool ok = false;
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    const double d = t.toDouble(&ok);
    if (!ok) throw typeMismatch();
    return d;
}
}  // namespace

// VB's default date text: 12/1/2026 3:04:05 PM, the time left off at
// midnight. Written by hand: a grid of thousands of dates would otherwise
// parse the same format string once a cell.
QString vbDateText(const QDateTime& t) {
    if (!t.isValid()) return QString();
    const QDate date = t.date();
    const QTime time = t.time();
    if (date.year() < 1 || date.year() > 9999) {
        if (time == QTime(0, 0)) return t.toString(QStringLiteral("M/d/yyyy"));
        return t.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    }
    char text[32];
    char* out = text;
    const auto put = [&out](int value, int minDigits) {
        char digits[8];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 || n < minDigits);
        while (n > 0) *out++ = digits[--n];
    };
    put(date.month(), 1);
    *out++ = '/';
    put(date.day(), 1);
    *out++ = '/';
    put(date.year(), 4);
    if (time != QTime(0, 0)) {
        *out++ = ' ';
        put(time.hour() % 12 == 0 ? 12 : time.hour() % 12, 1);
        *out++ = ':';
        put(time.minute(), 2);
        *out++ = ':';
        put(time.second(), 2);
        *out++ = ' ';
        *out++ = time.hour() < 12 ? 'A' : 'P';
        *out++ = 'M';
    }
    return QString::fromLatin1(text, int(out - text));
}

QString Value::toString() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& s) { return s; },
                          [](qint64 n) { return QString::number(n); },
                          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](Decimal d) {
                              // As VB prints a currency: no trailing zeros.
                              QString s = d.toString(Decimal::kScale);
                              if (s.contains(QLatin1Char('.'))) {
                                  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
                                  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
                              }
                              return s;
                          },
                          [](double d) { return QString::number(d, 'g', 15); },
                          [](const QDateTime& t) { return vbDateText(t); },
                      },
                      data_);
}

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
        },
        data_);
}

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
        },
        data_);
}

Decimal Value::toDecimal() const {
    return std::visit(
        Overloaded{
            [](std::monostate) -> Decimal { throw Error(QStringLiteral("Invalid use of Null")); },
            [](const QString& s) {
                auto d = Decimal::parse(s);
                if (!d) throw typeMismatch();
                return *d;
            },
            [](qint64 n) { return Decimal::fromUnits(n * Decimal::kOne); },
            [](bool b) { return Decimal(b ? -1 : 0); },
            [](Decimal d) { return d; },
            [](double d) { return Decimal::fromDouble(d); },
            [](const QDateTime&) -> Decimal { throw typeMismatch(); },
        },
        data_);
}

bool Value::toBool() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> bool { throw Error(QStringLiteral("Invalid use of Null")); },
                          [](const QString& s) -> bool {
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
                      },
                      data_);
}

QDateTime Value::toDateTime() const {
    if (isNull()) throw Error(QStringLiteral("Invalid use of Null"));
    if (const auto* t = std::get_if<QDateTime>(&data_)) return *t;
    if (const auto* s = std::get_if<QString>(&data_)) {
        QDateTime parsed = parseCanonicalDateTime(s->trimmed());
        if (!parsed.isValid()) {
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

QString canonicalDateTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QDateTime parseCanonicalDateTime(const QString& text) {
    // Fast positional check: yyyy-MM-dd[ HH:mm[:ss[.zzz]]]
    const int n = text.size();
    if (n != 10 && n != 16 && n != 19 && n != 23) return {};
    auto digits = [&](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            const QChar c = text[i];
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
            out = out * 10 + (c.unicode() - '0');
        }
        return true;
    };
    int y, mo, d, h = 0, mi = 0, s = 0, ms = 0;
    if (!digits(0, 4, y) || text[4] != QLatin1Char('-') || !digits(5, 2, mo) || text[7] != QLatin1Char('-') ||
        !digits(8, 2, d))
        return {};
    if (n >= 16 && (text[10] != QLatin1Char(' ') || !digits(11, 2, h) || text[13] != QLatin1Char(':') ||
                    !digits(14, 2, mi)))
        return {};
    if (n >= 19 && (text[16] != QLatin1Char(':') || !digits(17, 2, s))) return {};
    if (n == 23 && (text[19] != QLatin1Char('.') || !digits(20, 3, ms))) return {};
    const QDate date(y, mo, d);
    const QTime time(h, mi, s, ms);
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

}  // namespace db
