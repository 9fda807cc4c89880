/*
 * Fills Qt's application-wide substitution table, which applies when a named family is not
 * installed, so a real Arial still wins.
 */
#include "fonts.h"

#include <QFont>

namespace ui {

void installFontSubstitutions() {
    const QString sans = QStringLiteral("Liberation Sans");
    for (const char* name : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana"})
        QFont::insertSubstitution(QString::fromLatin1(name), sans);
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // Substitutions go by whole family name, so the Courier New entry does not cover Courier.
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace ui
