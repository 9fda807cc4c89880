// What every window of the program shares: the font the windows were drawn
// for (on the metric-compatible Liberation fonts) and the program's own icon.
#pragma once

#include <QFont>
#include <QIcon>

namespace ui {

// MS Sans Serif 8 pt, the windows' font unless a window names its own.
QFont programFont();
QIcon programIcon();

// The width a window needs for its title bar to show the caption whole.
int captionWidth(const QString& caption);

// Once, after the application object exists.
void applyProgramLook();

}  // namespace ui
