// A printed value never loses characters to its box: a text that does not
// fit is drawn in a smaller font that does, keeping its alignment. Pages are
// measured in twips with unhinted fonts, so the fit found here holds on the
// screen, a printer and a PDF alike.
#pragma once

#include "document.h"

class QFontMetricsF;

namespace report {

// Shrinks the item's font until its text fits the item's box: across always,
// and down too unless the text wraps (a wrapping text grows its band instead).
// A text that fits keeps its font. Answers the size the text needs in the font
// it keeps (a wrapping text's height grows its band), or an empty size when a
// short one-line text plainly fits and was not measured.
QSizeF fitToBox(TextItem& item);
// The same with the metrics of the item's font already at hand.
QSizeF fitToBox(TextItem& item, const QFontMetricsF& metrics);

}  // namespace report
