// What the request grids ask of their rows.
#pragma once

#include <QString>

namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

namespace medication {

// True when a data row other than the grid's current one holds the code in
// column 1 (both trimmed); the grid's last row counts like any other.
bool CodeOnAnotherRow(const ui::FlexGrid& grid, const QString& code);

// True when the nurse has typed anything: a row with an entry, or text in the box.
bool HoldsTypedList(const ui::EntryGrid& grid);

}  // namespace medication
