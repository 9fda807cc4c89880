// The station's employees found by a typed code, in the users grid of the
// user-rights window and of the nurse picker.
#pragma once

#include <QString>
#include <array>

class QWidget;

namespace ui {
class FlexGrid;
}

// Twips: the selector, then wide enough for the titles and "NURSING SUPERVISOR".
inline constexpr std::array<int, 4> kUsersGridWidths = {80, 1500, 3000, 2300};

// The grid's titles and widths, as laid out before each fill.
void LayOutUsersGrid(ui::FlexGrid& grid);
// Every column in view beside the vertical scroll bar; a narrow column takes
// the header's least width.
void FitUsersGrid(ui::FlexGrid& grid);

// Runs "STATION..spNurse_SearchNurseUsers" for the station and the text as
// typed, lays the grid out anew and fills it. Found: the grid and its frame
// are enabled and shown and the grid takes the focus. None: the grid is shown
// disabled (and its frame disabled), so nothing can be picked. True when found.
bool SearchNurseUsers(ui::FlexGrid& grid, QWidget& frame, const QString& typed);
