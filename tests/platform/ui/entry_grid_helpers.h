// The request window's entry grid tables, and a driver that types key
// sequences into the engine as the box would take them.
#pragma once

#include "platform/ui/entry_grid/entry_grid.h"

#include <QString>
#include <QStringList>

namespace entry_grid_test {

// Columns CODE, DESCRIPTION, QTY, AMOUNT, SECTION, STAT, REMARKS and five hidden ones;
// the exempt columns of a laboratory window after its activation.
ui::EntryGridConfig requestConfig();

inline const QString kCodeHint = QStringLiteral(
    "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key");

// Space-separated keys: "{Enter}", "{Home}", "{End}", "{Up}", "{Down}",
// "{Left}", "{Right}", "{F3}", "{Tab}", "{Back}"; any other text is typed
// character by character (an underscore types a blank).
void press(ui::EntryGrid& grid, const QString& keys);

// Fills a row's cells 1.. with the given texts.
void fillRow(ui::EntryGrid& grid, int row, const QStringList& texts);

}  // namespace entry_grid_test
