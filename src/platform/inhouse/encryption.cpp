#include "encryption.h"

#include <array>
#include <stdexcept>

namespace {

// Windows-1252 codes 0x80..0x9F; the five unassigned ones keep their own value.
constexpr std::array<char16_t, 32> kAnsiHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character's code in the ANSI code page; "?" where it has none, as Windows does.
int ansiCode(QChar ch) {
    const char16_t unicode = ch.unicode();
    for (std::size_t i = 0; i < kAnsiHighControls.size(); ++i)
        if (kAnsiHighControls[i] == unicode) return int(0x80 + i);
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return unicode;
    return '?';
}

QChar ansiChar(int code) {
    if (code >= 0x80 && code < 0xA0) return QChar(kAnsiHighControls[std::size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

// The letter at key position k (1-based), as the key repeats itself.
int keyCode(const QString& key, int& position) {
    position = position < key.size() ? position + 1 : 1;
    if (key.isEmpty()) throw std::invalid_argument("Crypt: the key is empty");
    return ansiCode(key.at(position - 1));
}

// A field as VB's Val("&H" & field) reads it: leading hex digits, else 0.
int hexValue(const QString& field) {
    int value = 0;
    for (QChar ch : field.trimmed()) {
        bool isDigit = false;
        const int digit = QString(ch).toInt(&isDigit, 16);
        if (!isDigit) break;
        value = value * 16 + digit;
    }
    return value;
}

QString hexField(int value) {
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

QString encipher(const QString& key, const QString& text) {
    int previous = CryptStartValue;
    QString out = hexField(previous);
    int position = 0;
    for (QChar ch : text) {
        int value = (ansiCode(ch) + previous) % 255;
        value ^= keyCode(key, position);
        out += hexField(value);
        previous = value;
    }
    return out;
}

QString decipher(const QString& key, const QString& text) {
    int previous = hexValue(text.left(2));
    QString out;
    int position = 0;
    for (qsizetype j = 2; j < text.size(); j += 2) {
        const int enciphered = hexValue(text.mid(j, 2));
        const int value = keyCode(key, position) ^ enciphered;
        out += ansiChar(value <= previous ? value + 255 - previous : value - previous);
        previous = enciphered;
    }
    return out;
}

}  // namespace

QString Crypt(const QString& mode, const QString& key, const QString& text) {
    if (mode == QLatin1String("E")) return encipher(key, text);
    if (mode == QLatin1String("D")) return decipher(key, text);
    return {};
}
