// Format for dates: VB's date tokens in either case, m read as minutes after
// an hour or before seconds.
#include "vb_format_parts.h"

#include "vb.h"

#include <QHash>
#include <QLocale>
#include <memory>
#include <vector>

namespace ui::detail {

namespace {

struct NamedFormat {
    const char* name;
    const char* pattern;
};
// General Date is absent because its pattern depends on the value; formatDate picks it. Minutes
// are spelled n here, so they do not rely on resolveMinutes.
constexpr NamedFormat kNamedDates[] = {
    {"Long Date", "dddd, mmmm d, yyyy"}, {"Medium Date", "dd-mmm-yy"},   {"Short Date", "m/d/yyyy"},
    {"Long Time", "h:nn:ss AM/PM"},      {"Medium Time", "hh:nn AM/PM"}, {"Short Time", "hh:nn"},
};

struct Token {
    QChar letter;  // lower-case d m y h n s w q, 'a' for an AM/PM marker, 0 for a literal
    int count = 0;
    QString text;  // a literal's text, or the AM/PM marker as written
};

bool startsWithCi(const QString& text, int at, const char* what) {
    return text.mid(at, int(qstrlen(what))).compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// Splits a pattern from left to right. Neighbouring literals merge into one token, and a run of
// one letter in either case becomes one token with its length: "MM/dd" gives two m, "/" and two d.
// An m still stands for a month here; resolveMinutes decides later.
std::vector<Token> tokenize(const QString& pattern) {
    std::vector<Token> tokens;
    auto literal = [&tokens](const QString& text) {
        if (!tokens.empty() && tokens.back().letter.isNull())
            tokens.back().text += text;
        else
            tokens.push_back({QChar(), 0, text});
    };
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"')) {
            const int close = pattern.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            literal(pattern.mid(i + 1, (close < 0 ? pattern.size() : close) - i - 1));
            i = close < 0 ? int(pattern.size()) : close + 1;
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            literal(pattern.mid(i + 1, 1));
            i += 2;
        } else if (startsWithCi(pattern, i, "AM/PM") || startsWithCi(pattern, i, "A/P")) {
            // The marker is matched whole before single letters are looked at, so its M does not
            // become a month.
            const int length = startsWithCi(pattern, i, "AM/PM") ? 5 : 3;
            tokens.push_back({QLatin1Char('a'), 1, pattern.mid(i, length)});
            i += length;
        } else if (startsWithCi(pattern, i, "AMPM")) {
            tokens.push_back({QLatin1Char('a'), 1, QStringLiteral("AM/PM")});
            i += 4;
        } else if (QStringLiteral("dmyhnswq").contains(lower)) {
            int count = 0;
            while (i < pattern.size() && pattern[i].toLower() == lower) ++count, ++i;
            tokens.push_back({lower, count, {}});
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return tokens;
}

// m or mm right after an hour, or right before seconds, is minutes.
void resolveMinutes(std::vector<Token>& tokens) {
    // Skips literals, so in "h:mm" the colon does not hide the hour; an AM/PM marker is not
    // skipped.
    auto neighbour = [&tokens](std::size_t from, int step) -> const Token* {
        for (std::ptrdiff_t i = std::ptrdiff_t(from) + step; i >= 0 && i < std::ptrdiff_t(tokens.size());
             i += step)
            if (!tokens[std::size_t(i)].letter.isNull()) return &tokens[std::size_t(i)];
        return nullptr;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        // Three or more letters ask for a month name and are left alone. In "m/d/yyyy h:mm" the
        // first m sits before d and stays a month, while the second follows h and becomes minutes.
        if (t.letter != QLatin1Char('m') || t.count > 2) continue;
        const Token* before = neighbour(i, -1);
        const Token* after = neighbour(i, +1);
        if ((before && before->letter == QLatin1Char('h')) || (after && after->letter == QLatin1Char('s')))
            t.letter = QLatin1Char('n');
    }
}

QString twoDigits(int n) {
    // The general route pads but does not cut; a year before 1 can get here with a negative year %
    // 100.
    if (n < 0 || n > 99) return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QChar digits[] = {QLatin1Char(char('0' + n / 10)), QLatin1Char(char('0' + n % 10))};
    return QString(digits, 2);
}

// The halves come from the marker as written, so its case is kept: "am/pm" at 15:00 gives "pm",
// "A/P" gives "P".
QString amPm(const QString& marker, int hour) {
    const qsizetype slash = marker.indexOf(QLatin1Char('/'));
    if (hour < 12) return slash < 0 ? marker : marker.left(slash);
    return slash < 0 ? QString()
                     : marker.mid(slash + 1, marker.indexOf(QLatin1Char('/'), slash + 1) - slash - 1);
}

QString render(const QDateTime& when, const std::vector<Token>& tokens) {
    // Looked for across the whole pattern before writing, since a marker may follow the hour it
    // affects.
    const bool twelveHour = std::any_of(tokens.begin(), tokens.end(),
                                        [](const Token& t) { return t.letter == QLatin1Char('a'); });
    const QDate date = when.date();
    const QTime time = when.time();
    const QLocale c = QLocale::c();
    QString out;
    for (const Token& t : tokens) {
        const char letter = char(t.letter.unicode());
        switch (letter) {
            case 0:
                out += t.text;
                break;
            case 'a':
                out += amPm(t.text, time.hour());
                break;
            case 'd':
                // Five letters, and six or more, stand for the short and the long date; formatDate
                // writes them and comes back into render with another pattern.
                if (t.count == 1)
                    out += QString::number(date.day());
                else if (t.count == 2)
                    out += twoDigits(date.day());
                else if (t.count == 3)
                    out += c.dayName(date.dayOfWeek(), QLocale::ShortFormat);
                else if (t.count == 4)
                    out += c.dayName(date.dayOfWeek(), QLocale::LongFormat);
                else
                    out += formatDate(when, QLatin1String(t.count == 5 ? "Short Date" : "Long Date"));
                break;
            case 'm':
                if (t.count == 1)
                    out += QString::number(date.month());
                else if (t.count == 2)
                    out += twoDigits(date.month());
                else
                    out +=
                        c.monthName(date.month(), t.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case 'y':
                if (t.count == 1)
                    out += QString::number(date.dayOfYear());
                else if (t.count == 2)
                    out += twoDigits(date.year() % 100);
                else
                    out += QString::number(date.year());
                break;
            case 'h': {
                int hour = time.hour();
                // Hours 0 and 12 both show as 12, and 13 as 1.
                if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
                out += t.count == 1 ? QString::number(hour) : twoDigits(hour);
                break;
            }
            case 'n':
                out += t.count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
                break;
            case 's':
                out += t.count == 1 ? QString::number(time.second()) : twoDigits(time.second());
                break;
            case 'w':
                // One w is the weekday, Sunday as 1. More give the week of the year: Sundays
                // crossed since January 1, plus one. January 1, 2026 is a Thursday in week 1, so
                // Sunday, January 4 is in week 2.
                out += QString::number(
                    t.count == 1
                        ? Weekday(when)
                        : int(DateDiff(QStringLiteral("ww"), QDateTime(QDate(date.year(), 1, 1), {}), when)) +
                              1);
                break;
            case 'q':
                out += QString::number((date.month() - 1) / 3 + 1);
                break;
        }
    }
    return out;
}

// A pattern that is no name comes back unchanged; isDatePattern tells a name by the difference.
QString resolveNamed(const QString& pattern) {
    for (const NamedFormat& named : kNamedDates)
        if (pattern.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(named.pattern);
    return pattern;
}

// A pattern's tokens, worked out once: a list writes the same pattern into
// thousands of cells, and reading it afresh for each cost more than the
// date itself. Kept for each thread that formats; shared, as a pattern's
// rendering may format another pattern (a named one) while it runs.
std::shared_ptr<const std::vector<Token>> tokensOf(const QString& pattern) {
    thread_local QHash<QString, std::shared_ptr<const std::vector<Token>>> read;
    if (auto found = read.constFind(pattern); found != read.constEnd()) return *found;
    // Names are replaced before tokenizing, but the table is keyed by the pattern as asked for, so
    // a hit skips that step too.
    std::vector<Token> tokens = tokenize(resolveNamed(pattern));
    resolveMinutes(tokens);
    // Bounds the table's size. A render further up the call may still be walking a list dropped
    // here; its own shared_ptr keeps that list alive until it ends.
    if (read.size() >= 64) read.clear();
    auto kept = std::make_shared<const std::vector<Token>>(std::move(tokens));
    read.insert(pattern, kept);
    return kept;
}

}  // namespace

// Names are settled first, then isNumberPattern takes precedence over loose date letters; what
// remains is a date pattern if at least one token is not a literal. Month or minutes makes no
// difference to that, so resolveMinutes is not run.
bool isDatePattern(const QString& pattern) {
    if (pattern.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0) return true;
    if (resolveNamed(pattern) != pattern) return true;
    if (isNumberPattern(pattern)) return false;
    const std::vector<Token> tokens = tokenize(pattern);
    return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return !t.letter.isNull(); });
}

QString formatDate(const QDateTime& when, const QString& pattern) {
    // The zero date is tested before midnight, so VB's empty date prints as "12:00:00 AM" and not
    // as 12/30/1899. The patterns passed on here are not General Date, so they go straight to
    // render and the recursion ends.
    if (pattern.isEmpty() || pattern.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0) {
        // VB leaves out a midnight time, and the date of a time alone.
        if (when.date() == ZeroDate().date()) return formatDate(when, QStringLiteral("Long Time"));
        if (when.time() == QTime(0, 0)) return formatDate(when, QStringLiteral("Short Date"));
        return formatDate(when, QStringLiteral("m/d/yyyy h:nn:ss AM/PM"));
    }
    return render(when, *tokensOf(pattern));
}

}  // namespace ui::detail
