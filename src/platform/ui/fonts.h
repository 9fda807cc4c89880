// The fonts the windows name (Arial, MS Sans Serif, Courier New) are mapped
// to the metric-compatible Liberation fonts, so captions and twip widths fit.
#pragma once

namespace ui {

void installFontSubstitutions();

}  // namespace ui
