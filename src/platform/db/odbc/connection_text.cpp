/*
 * Splits a connection string into key and value pairs and answers the other questions from that
 * list. driverPart and withoutPassword parse, drop keys and join again, so their text comes out
 * normalised: blanks round keys gone, braces only where quotedValue finds them needed. attribute
 * and turnsOnMars just search the list. Keys keep the case they were written in, so each
 * comparison has to ignore it.
 */
#include "connection_text.h"

#include <QStringList>

namespace db::odbc {

namespace {
// Must stay in lower case: driverPart lowers a key before looking for it here.
const QStringList& adoOnlyKeys() {
    static const QStringList keys{QStringLiteral("provider"), QStringLiteral("connect timeout"),
                                  QStringLiteral("persist security info")};
    return keys;
}

bool isPasswordKey(const QString& key) {
    return key.compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}

std::vector<Attribute> without(const QString& text, bool (*drop)(const QString& key)) {
    std::vector<Attribute> kept;
    // The parsed list is a temporary that lives until the loop ends, so its pairs can be moved
    // out.
    for (Attribute& a : parseAttributes(text))
        if (!drop(a.first)) kept.push_back(std::move(a));
    return kept;
}
}  // namespace

std::vector<Attribute> parseAttributes(const QString& text) {
    std::vector<Attribute> attributes;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        // Text left over without an equals sign makes no pair and is dropped.
        if (eq < 0) break;
        const QString key = text.mid(i, eq - i).trimmed();
        QString value;
        i = eq + 1;
        while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
        if (i < text.size() && text[i] == QLatin1Char('{')) {
            for (++i; i < text.size(); ++i) {
                // A doubled brace stands for one and a single brace ends the value: {a}}b} gives
                // a}b.
                if (text[i] == QLatin1Char('}')) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i];
            }
            // Searched from after the closing brace, so semicolons inside the braces do not end
            // the value; anything between the brace and the next semicolon is skipped.
            const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
            i = semi < 0 ? text.size() : semi + 1;
        } else {
            const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
            const qsizetype end = semi < 0 ? text.size() : semi;
            value = text.mid(i, end - i).trimmed();
            // Without a semicolon this is one past the size, which ends the outer loop too.
            i = end + 1;
        }
        if (!key.isEmpty()) attributes.emplace_back(key, value);
    }
    return attributes;
}

QString quotedValue(const QString& value) {
    // Blanks at either end need braces as well, since parseAttributes trims an unbraced value. For
    // example, a;b} becomes {a;b}}}.
    const bool plain = !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
                       !value.contains(QLatin1Char('}')) && value.trimmed() == value;
    if (plain) return value;
    return QLatin1Char('{') + QString(value).replace(QLatin1String("}"), QLatin1String("}}")) +
           QLatin1Char('}');
}

QString joinAttributes(const std::vector<Attribute>& attributes) {
    QStringList pieces;
    for (const auto& [key, value] : attributes) pieces << key + QLatin1Char('=') + quotedValue(value);
    return pieces.join(QLatin1Char(';'));
}

QString attribute(const QString& text, const QString& key) {
    // The first pair with the key wins; an absent key and an empty value look alike to the caller.
    for (const auto& [k, value] : parseAttributes(text))
        if (k.compare(key, Qt::CaseInsensitive) == 0) return value;
    return {};
}

QString driverPart(const QString& adoText) {
    return joinAttributes(
        without(adoText, [](const QString& key) { return adoOnlyKeys().contains(key.toLower()); }));
}

QString withoutPassword(const QString& text) {
    return joinAttributes(without(text, isPasswordKey));
}

bool turnsOnMars(const QString& text) {
    static const QStringList marsKeys{QStringLiteral("mars_connection"),
                                      QStringLiteral("multipleactiveresultsets")};
    static const QStringList offValues{QStringLiteral("no"), QStringLiteral("false"), QStringLiteral("off"),
                                       QStringLiteral("0")};
    // Looks past a pair that says no, so "MARS_Connection=no;MARS_Connection=yes" still counts as
    // on.
    for (const auto& [key, value] : parseAttributes(text))
        if (marsKeys.contains(key.toLower()) && !offValues.contains(value.trimmed().toLower())) return true;
    return false;
}

}  // namespace db::odbc
