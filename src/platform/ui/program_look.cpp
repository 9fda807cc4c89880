#include "program_look.h"

#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>

namespace ui {

QFont programFont() {
    // The windows' widths in twips are made for this font; 8.25 is how 8 pt is stored.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/ui/icons/wardstation.png"));
}

int captionWidth(const QString& caption) {
    // Title bars draw the caption bolder and larger than the windows' text,
    // between the window's icon and its buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(11);
    constexpr int kIconAndButtons = 110;
    return QFontMetrics(titleFont).horizontalAdvance(caption) + kIconAndButtons;
}

void applyProgramLook() {
    installFontSubstitutions();
    QApplication::setFont(programFont());
    QApplication::setWindowIcon(programIcon());
}

}  // namespace ui
