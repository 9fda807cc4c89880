// The main window's notices, each named once: its toolbar button, the
// question its poll asks, and its item of the Notices menu. The buttons, the
// asking of the polls at sign-in and the menu are all made from this table.
#pragma once

#include <QColor>
#include <QString>
#include <QStyle>
#include <optional>
#include <span>

class mdiOrMenu;

namespace shell::polls {

class NoticeButton;

struct Notice {
    NoticeButton* mdiOrMenu::*button;
    const char* buttonName;
    const char* toolTip;
    // The button's colour until its blinker runs; none: the window's button face.
    std::optional<QColor> colour;
    // The style's picture on it; none: the window gives it its own at start-up.
    std::optional<QStyle::StandardPixmap> picture;
    // What the poll asks whether something waits.
    QString (*question)();
    // The button's click, which the menu item runs too.
    void (mdiOrMenu::*click)();
    const char* itemName;
    const char* itemCaption;
};

std::span<const Notice> Notices();

}  // namespace shell::polls
