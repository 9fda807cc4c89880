// Format for numbers: 0 # . , % placeholders and ';' sections, rounded in decimal.
#include "vb_format_parts.h"

#include <QStringList>

namespace ui::detail {

namespace {

struct NamedFormat {
    const char* name;
    const char* pattern;
};
// Each pattern has a single section, so a negative value in a named format takes formatNumber's
// last path and gets a plain minus sign.
constexpr NamedFormat kNamedNumbers[] = {
    {"Standard", "#,##0.00"},
    {"Fixed", "0.00"},
    {"Currency", "#,##0.00"},
    {"Percent", "0.00%"},
};

struct Section {
    QString prefix, suffix;
    int wholeZeros = 0;     // '0's before the point: digits always shown
    int fractionZeros = 0;  // '0's after the point
    int fractionHashes = 0;
    bool point = false;
    bool thousands = false;
    bool percent = false;
};

// Walks the text once: literals before the first placeholder go to the prefix, placeholders are
// only counted, and literals after them go to the suffix. "$#,##0.00" gives prefix "$", wholeZeros
// 1, fractionZeros 2, with thousands and point set.
Section parseSection(const QString& text) {
    Section s;
    bool inNumber = false, afterNumber = false;
    bool afterPoint = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        QString literal;
        if (c == QLatin1Char('"')) {
            const int close = text.indexOf(QLatin1Char('"'), i + 1);
            // A quoted run is taken as one literal, so a 0 or % inside it is plain text. Without a
            // closing quote it runs to the end of the section.
            literal = text.mid(i + 1, (close < 0 ? text.size() : close) - i - 1);
            i = close < 0 ? int(text.size()) : close;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            literal = text[++i];
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            inNumber = true;
            if (afterNumber) {
                // A placeholder after a literal shows that the number had not ended, so the suffix
                // starts again and keeps only what follows the last placeholder.
                s.suffix.clear();
                afterNumber = false;
            }
            if (afterPoint)
                (c == QLatin1Char('0') ? s.fractionZeros : s.fractionHashes)++;
            else if (c == QLatin1Char('0'))
                ++s.wholeZeros;
            continue;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            s.point = afterPoint = inNumber = true;
            continue;
        } else if (c == QLatin1Char(',') && inNumber && !afterPoint) {
            s.thousands = true;
            continue;
        } else {
            if (c == QLatin1Char('%')) s.percent = true;
            literal = c;
        }
        if (!inNumber)
            s.prefix += literal;
        else
            s.suffix += literal, afterNumber = true;
    }
    return s;
}

QString grouped(const QString& whole) {
    QString out;
    for (int i = 0; i < whole.size(); ++i) {
        // Counts from the right: with seven digits the commas fall before index 1 and 4, so
        // 1234567 becomes 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += QLatin1Char(',');
        out += whole[i];
    }
    return out;
}

// Gives the magnitude only; formatNumber adds the minus. The percent shift comes before the
// rounding, so 0.125 under "0.00%" is rounded as 12.5 and gives "12.50%".
QString render(Digits number, const Section& s) {
    if (s.percent) number.shiftLeft(2);
    number.round(s.fractionZeros + s.fractionHashes);
    // A zero whole part is dropped and comes back only through wholeZeros: 0.5 gives ".50" under
    // "#.00" and "0.50" under "0.00".
    QString whole = number.whole == QLatin1String("0") ? QString() : number.whole;
    if (whole.size() < s.wholeZeros) whole = QString(s.wholeZeros - whole.size(), QLatin1Char('0')) + whole;
    // Grouping follows the padding so that padded zeros are grouped too: 12 under "0,000" becomes
    // "0012", then "0,012".
    if (s.thousands) whole = grouped(whole);
    QString fraction = number.fraction.leftJustified(s.fractionZeros, QLatin1Char('0'));
    QString text = whole;
    if (s.point) text += QLatin1Char('.') + fraction;
    return s.prefix + text + s.suffix;
}

QString resolveNamed(const QString& pattern) {
    for (const NamedFormat& named : kNamedNumbers)
        if (pattern.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(named.pattern);
    return pattern;
}

QString generalNumber(const Digits& number) {
    QString text = number.whole;
    if (!number.fraction.isEmpty()) text += QLatin1Char('.') + number.fraction;
    return number.negative ? QLatin1Char('-') + text : text;
}

QString onOff(const Digits& number, const QString& pattern) {
    const QStringList answers = pattern.split(QLatin1Char('/'));
    return number.isZero() ? answers[1] : answers[0];
}

}  // namespace

bool isNumberPattern(const QString& pattern) {
    if (resolveNamed(pattern) != pattern) return true;
    for (const char* named : {"General Number", "Yes/No", "True/False", "On/Off"})
        if (pattern.compare(QLatin1String(named), Qt::CaseInsensitive) == 0) return true;
    return pattern.contains(QLatin1Char('0')) || pattern.contains(QLatin1Char('#'));
}

QString formatNumber(const Digits& number, const QString& pattern) {
    if (pattern.isEmpty() || pattern.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return generalNumber(number);
    for (const char* named : {"Yes/No", "True/False", "On/Off"})
        if (pattern.compare(QLatin1String(named), Qt::CaseInsensitive) == 0)
            return onOff(number, QLatin1String(named));

    const QStringList sections = resolveNamed(pattern).split(QLatin1Char(';'));
    // An empty third section counts as absent, so zero falls through to the first. The test is on
    // the unrounded value: 0.001 is not zero here.
    if (number.isZero() && sections.size() > 2 && !sections[2].isEmpty())
        return render(number, parseSection(sections[2]));
    if (number.negative && sections.size() > 1 && !sections[1].isEmpty()) {
        Digits positive = number;
        // The section's own literals show the sign, as in "0.00;(0.00)", which turns -2.5 into
        // "(2.50)".
        positive.negative = false;
        return render(positive, parseSection(sections[1]));
    }
    Digits positive = number;
    positive.negative = false;
    const Section section = parseSection(sections[0]);
    Digits rounded = positive;
    // A value that rounds to nothing loses its minus: -0.004 under "0.00" gives "0.00". A percent
    // section needs two more places because render shifts the point by two before rounding.
    rounded.round(section.fractionZeros + section.fractionHashes + (section.percent ? 2 : 0));
    const QString text = render(positive, section);
    return number.negative && !rounded.isZero() ? QLatin1Char('-') + text : text;
}

}  // namespace ui::detail
