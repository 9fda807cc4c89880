#include "text_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace report {
namespace {

bool wraps(const TextItem& item) {
    return (item.flags & Qt::TextWordWrap) != 0;
}

bool oneLine(const TextItem& item) {
    return !wraps(item) && !item.text.contains(QLatin1Char('\n'));
}

QSizeF neededSize(const QFontMetricsF& metrics, const TextItem& item) {
    // Most values are one line: its advance is what it needs, and far cheaper to find.
    if (oneLine(item)) return QSizeF(metrics.horizontalAdvance(item.text), metrics.height());
    const QRectF room(0, 0, item.rect.width(), wraps(item) ? 1e7 : item.rect.height());
    return metrics.boundingRect(room, item.flags, item.text).size();
}

bool fits(const QSizeF& needed, const TextItem& item) {
    return needed.width() <= item.rect.width() && (wraps(item) || needed.height() <= item.rect.height());
}

}  // namespace

QSizeF fitToBox(TextItem& item) {
    return fitToBox(item, QFontMetricsF(item.font));
}

QSizeF fitToBox(TextItem& item, const QFontMetricsF& metrics) {
    if (item.text.isEmpty() || item.rect.width() <= 0 || item.rect.height() <= 0) return {};
    // A short value in a roomy box fits whatever its letters: nothing to measure.
    if (oneLine(item) && metrics.height() <= item.rect.height() &&
        item.text.size() * metrics.maxWidth() <= item.rect.width())
        return {};
    QSizeF needed = neededSize(metrics, item);
    QFont font = item.font;
    if (fits(needed, item) || font.pixelSize() <= 1) return needed;
    double scale = item.rect.width() / needed.width();
    if (!wraps(item)) scale = std::min(scale, item.rect.height() / needed.height());
    // Glyphs of unhinted fonts scale with the size, so the first guess nearly
    // fits; the steps down only take up what rounding left over.
    int pixels = std::max(1, int(std::floor(font.pixelSize() * scale)));
    for (;;) {
        font.setPixelSize(pixels);
        needed = neededSize(QFontMetricsF(font), item);
        if (pixels == 1 || fits(needed, item)) break;
        pixels = std::max(1, std::min(pixels - 1, int(pixels * 0.99)));
    }
    item.font = font;
    return needed;
}

}  // namespace report
