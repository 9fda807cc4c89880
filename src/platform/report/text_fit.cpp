#include "text_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace report {
namespace {

bool wraps(const TextItem& item) {
    return (item.flags & Qt::TextWordWrap) != 0;
}

QSizeF neededSize(const QFont& font, const TextItem& item) {
    const QFontMetricsF metrics(font);
    // Most values are one line: its advance is what it needs, and far cheaper to find.
    if (!wraps(item) && !item.text.contains(QLatin1Char('\n')))
        return QSizeF(metrics.horizontalAdvance(item.text), metrics.height());
    const QRectF room(0, 0, item.rect.width(), wraps(item) ? 1e7 : item.rect.height());
    return metrics.boundingRect(room, item.flags, item.text).size();
}

bool fits(const QSizeF& needed, const TextItem& item) {
    return needed.width() <= item.rect.width() && (wraps(item) || needed.height() <= item.rect.height());
}

}  // namespace

void fitToBox(TextItem& item) {
    if (item.text.isEmpty() || item.rect.width() <= 0 || item.rect.height() <= 0) return;
    QFont font = item.font;
    const QSizeF needed = neededSize(font, item);
    if (fits(needed, item) || font.pixelSize() <= 1) return;
    double scale = item.rect.width() / needed.width();
    if (!wraps(item)) scale = std::min(scale, item.rect.height() / needed.height());
    // Glyphs of unhinted fonts scale with the size, so the first guess nearly
    // fits; the steps down only take up what rounding left over.
    int pixels = std::max(1, int(std::floor(font.pixelSize() * scale)));
    for (;;) {
        font.setPixelSize(pixels);
        if (pixels == 1 || fits(neededSize(font, item), item)) break;
        pixels = std::max(1, std::min(pixels - 1, int(pixels * 0.99)));
    }
    item.font = font;
}

}  // namespace report
