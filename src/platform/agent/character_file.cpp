/*
 * Turns the text of a description file into a CharacterLook. Each usable line is split into key
 * and value and applied over the defaults, so whatever is absent, unknown or invalid keeps its
 * default.
 */
#include "platform/agent/character_file.h"

#include <QFile>

namespace agent {

namespace {

void Apply(CharacterLook& look, const QString& key, const QString& value) {
    bool number = false;
    if (key == QLatin1String("name") && !value.isEmpty()) {
        look.name = value;
    } else if (key == QLatin1String("body") && QColor::isValidColorName(value)) {
        look.body = QColor::fromString(value);
    } else if (key == QLatin1String("sash") && QColor::isValidColorName(value)) {
        look.sash = QColor::fromString(value);
    } else if (key == QLatin1String("balloon") && QColor::isValidColorName(value)) {
        look.balloon = QColor::fromString(value);
    } else if (key == QLatin1String("size")) {
        const int size = value.toInt(&number);
        // Both limits are allowed; a size of 600 is ignored, not cut to 512.
        if (number && size >= 48 && size <= 512) look.size = size;
    } else if (key == QLatin1String("words-per-minute")) {
        const int pace = value.toInt(&number);
        // The pace must stay above zero because Character::speakingTime divides by it.
        if (number && pace > 0) look.wordsPerMinute = pace;
    } else if (key == QLatin1String("animations")) {
        QStringList names;
        for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) names << name.trimmed();
        // The file's names replace the default list as a whole; a value of nothing but commas
        // leaves it alone.
        if (!names.isEmpty()) look.animations = names;
    }
}

}  // namespace

CharacterLook ParseCharacterText(const QString& text) {
    CharacterLook look;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines without an equals sign or with no key before it. Only the first sign splits,
        // so "name = a=b" gives the value "a=b".
        if (equals <= 0) continue;
        Apply(look, line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    return look;
}

CharacterLook ReadCharacterFile(const QString& fileName) {
    if (fileName.isEmpty()) return CharacterLook{};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return CharacterLook{};
    return ParseCharacterText(QString::fromUtf8(file.readAll()));
}

}  // namespace agent
