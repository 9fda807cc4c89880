// The character's description file ("genie.acs" beside the program): a small
// text file of ours, one "key = value" a line, that names the character and
// tunes its colours and pace. The figure itself is drawn in code.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace agent {

struct CharacterLook {
    QString name = QStringLiteral("Genie");
    QColor body{70, 130, 220};
    QColor sash{250, 200, 60};
    QColor balloon{255, 255, 225};
    int size = 128;            // pixels of the square the figure fills
    int wordsPerMinute = 160;  // how long a spoken text stays in the balloon
    QStringList animations{QStringLiteral("announce"), QStringLiteral("idle1_1"), QStringLiteral("wave")};
};

// Reads the description; a missing file or a line it does not know leaves
// the drawn defaults, since the figure needs nothing from the file to appear.
CharacterLook ReadCharacterFile(const QString& fileName);
// The same, from the file's text.
CharacterLook ParseCharacterText(const QString& text);

}  // namespace agent
