// The hint box of an entry window: as tall as the longest of the entry grid's
// hints wraps to in the box's width, so no hint is cut off and what stands
// under the box does not move as the nurse goes from column to column.
#pragma once

#include <QStringList>

class QLabel;

namespace ui {

// Keeps `label` (word-wrapped) at least as tall as the tallest of `texts` at the
// width the layout gives it, for the life of the label.
void KeepRoomForEveryHint(QLabel* label, const QStringList& texts);

}  // namespace ui
