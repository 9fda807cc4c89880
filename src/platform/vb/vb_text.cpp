// Str, Val, the string functions and the numeric conversions.
#include "vb.h"
#include "vb_decimal.h"
#include "vb_digits.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace ui {

namespace {
// Only the space counts, so LTrim and RTrim leave tabs and line breaks in place.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ');
}

// "1e+16" as VB writes it: "1E+16"; ".5" without the leading zero.
QString vbNumberText(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    return t;
}

// The blank stands where a minus would be: 5 gives " 5", -5 gives "-5".
QString withSign(const QString& text) {
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

// The comparison with base also refuses digits that are too large for it: in octal both 9 and F
// give -1.
int radixDigit(QChar c, int base) {
    const QChar u = c.toUpper();
    const int value = u.isDigit()                                        ? u.digitValue()
                      : (u >= QLatin1Char('A') && u <= QLatin1Char('F')) ? u.unicode() - 'A' + 10
                                                                         : -1;
    return value < base ? value : -1;
}

// &H1F, &O17: VB reads four digits or fewer as an Integer and up to eight as a Long.
// With wholeText, trailing characters make it no number (IsNumeric); Val reads the prefix.
std::optional<double> radixNumber(const QString& text, bool wholeText) {
    if (text.size() < 2 || text[0] != QLatin1Char('&')) return std::nullopt;
    const QChar kind = text[1].toUpper();
    const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
    if (base == 0) return std::nullopt;
    qint64 value = 0;
    int digits = 0;
    // Stops at the first character that is no digit of the base. With wholeText, the check below
    // then refuses what is left over, and also an "&H" without digits, which Val takes as 0.
    for (int i = 2; i < text.size() && radixDigit(text[i], base) >= 0 && digits < 16; ++i, ++digits)
        value = value * base + radixDigit(text[i], base);
    if (wholeText && (digits == 0 || 2 + digits != text.size())) return std::nullopt;
    const int bits = digits * (base == 16 ? 4 : 3);
    // The sign depends on the number of digits written, not on the value alone: &HFFFF has four
    // and gives -1, while &H0FFFF has five and stays 65535.
    if (bits <= 16 && value > 0x7FFF && value <= 0xFFFF) return double(value - 0x10000);
    if (value > 0x7FFFFFFF && value <= 0xFFFFFFFFLL) return double(value - 0x100000000LL);
    return double(value);
}

// Shared by CInt and CLng, which differ in their limits. The limits are tested after rounding, so
// 32767.4 still fits an Integer while 32767.5 rounds to 32768 and overflows.
int roundHalfEven(double number, double low, double high) {
    // NaN has to be caught here, since both range comparisons below would be false for it.
    if (!std::isfinite(number)) throw VbError::overflow();
    const double rounded = std::nearbyint(number);  // the default mode rounds half to even
    if (rounded < low || rounded > high) throw VbError::overflow();
    return int(rounded);
}

const QRegularExpression& numericPattern() {
    // Commas must part groups of three, so "1,234" passes and "12,34" does not. The integer part
    // is optional, which lets a lone "." through; IsNumeric therefore asks for a digit as well.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?(\d{1,3}(,\d{3})+|\d+)?(\.\d*)?([eEdD][+-]?\d+)?[+-]?$)"));
    return pattern;
}
}  // namespace

QString Str(double number) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives " .3".
    return withSign(vbNumberText(QString::number(number, 'g', 15)));
}

QString Str(qint64 number) {
    return withSign(QString::number(number));
}

QString Str(db::Decimal amount) {
    return withSign(vbNumberText(db::Value(amount).toString()));
}

double Val(const QString& text) {
    QString t;
    // Blanks are dropped anywhere, not just at the ends, so "1 234" reads as 1234.
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            t += c;
    if (auto radix = radixNumber(t, false)) return *radix;
    // Only the numeric start counts and no mismatch is raised: "12.5kg" gives 12.5, "1,234" gives
    // 1, and "abc" gives 0.
    static const QRegularExpression prefix(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)"));
    const QRegularExpressionMatch match = prefix.match(t);
    if (!match.hasMatch()) return 0.0;
    QString number = match.captured(0);
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    return number.toDouble();
}

db::Decimal DecimalVal(const QString& text) {
    return db::Decimal::fromDouble(Val(text));
}

QString LTrim(const QString& text) {
    int start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    return text.mid(start);
}

QString RTrim(const QString& text) {
    int end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    return text.left(end);
}

QString Trim(const QString& text) {
    return LTrim(RTrim(text));
}

QString Left(const QString& text, int length) {
    // A length beyond the text returns all of it; only a negative one is an error.
    if (length < 0) throw VbError::invalidProcedureCall();
    return text.left(length);
}

QString Right(const QString& text, int length) {
    if (length < 0) throw VbError::invalidProcedureCall();
    return text.right(length);
}

QString Mid(const QString& text, int start, int length) {
    if (start < 1) throw VbError::invalidProcedureCall();
    // start counts from 1, Qt from 0. A negative length means the rest of the text.
    return text.mid(start - 1, length < 0 ? -1 : length);
}

QString UCase(const QString& text) {
    return text.toUpper();
}
QString LCase(const QString& text) {
    return text.toLower();
}
int Len(const QString& text) {
    return int(text.size());
}
QString Space(int count) {
    return QString(qMax(0, count), QLatin1Char(' '));
}

int InStr(const QString& text, const QString& what, int start) {
    if (start < 1) throw VbError::invalidProcedureCall();
    if (start > text.size() + 1) return 0;
    // indexOf gives -1 for no match, which the added 1 turns into VB's 0.
    return int(text.indexOf(what, start - 1)) + 1;
}

QString Nz(const db::Value& value, const QString& ifNull) {
    return value.isNull() ? ifNull : value.toString();
}

bool IsNumeric(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    if (t.startsWith(QLatin1Char('&'))) return radixNumber(t, true).has_value();
    if (!numericPattern().match(t).hasMatch()) return false;
    // A sign may lead or trail, but not both: "5-" is a number, "-5-" is not.
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }) &&
           !(t.size() > 1 && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+')) &&
             (t.back() == QLatin1Char('-') || t.back() == QLatin1Char('+')));
}

bool IsNumeric(const db::Value& value) {
    switch (value.kind()) {
        case db::Kind::Null:
        case db::Kind::DateTime:
            return false;
        case db::Kind::Text:
            return IsNumeric(value.toString());
        default:
            return true;
    }
}

// Refuses whatever IsNumeric refuses, unlike Val, which reads a numeric start and ignores the
// rest.
double CDbl(const QString& text) {
    if (!IsNumeric(text)) throw VbError::typeMismatch();
    QString t = text.trimmed();
    if (auto radix = radixNumber(t, true)) return *radix;
    t.remove(QLatin1Char(','));
    t.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    // A trailing minus moves to the front: "12-" becomes "-12".
    if (t.endsWith(QLatin1Char('-'))) t = QLatin1Char('-') + t.chopped(1);
    if (t.endsWith(QLatin1Char('+'))) t.chop(1);
    return t.toDouble();
}

double CDbl(const db::Value& value) {
    switch (value.kind()) {
        case db::Kind::Null:
            throw VbError::invalidUseOfNull();
        case db::Kind::Text:
            return CDbl(value.toString());
        case db::Kind::DateTime:
            throw VbError::typeMismatch();
        default:
            return value.toDouble();
    }
}

// Returns int but keeps to the 16-bit range of a VB Integer: 2.5 gives 2, 3.5 gives 4, and 40000
// overflows.
int CInt(double number) {
    return roundHalfEven(number, -32768.0, 32767.0);
}
int CInt(const QString& text) {
    return CInt(CDbl(text));
}
int CInt(const db::Value& value) {
    return CInt(CDbl(value));
}

qint32 CLng(double number) {
    return roundHalfEven(number, double(std::numeric_limits<qint32>::min()),
                         double(std::numeric_limits<qint32>::max()));
}
qint32 CLng(const QString& text) {
    return CLng(CDbl(text));
}
qint32 CLng(const db::Value& value) {
    return CLng(CDbl(value));
}

db::Decimal CCur(const QString& text) {
    if (!IsNumeric(text)) throw VbError::typeMismatch();
    // The text is first parsed as a decimal, so an amount that parses does not pass through binary
    // floating point here.
    if (auto amount = db::Decimal::parse(text)) return *amount;
    return db::Decimal::fromDouble(CDbl(text));  // exponent or radix forms
}

db::Decimal CCur(const db::Value& value) {
    switch (value.kind()) {
        case db::Kind::Null:
            throw VbError::invalidUseOfNull();
        case db::Kind::Text:
            return CCur(value.toString());
        case db::Kind::DateTime:
            throw VbError::typeMismatch();
        default:
            return value.toDecimal();
    }
}

}  // namespace ui
