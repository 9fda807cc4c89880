// A printed value never loses characters to its box: a text that does not
// fit is drawn in a smaller font that does, keeping its alignment. Pages are
// measured in twips with unhinted fonts, so the fit found here holds on the
// screen, a printer and a PDF alike.
#pragma once

#include "document.h"

namespace report {

// Shrinks the item's font until its text fits the item's box: across always,
// and down too unless the text wraps (a wrapping text grows its band instead).
// A text that fits keeps its font.
void fitToBox(TextItem& item);

}  // namespace report
