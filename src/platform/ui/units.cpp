/*
 * Converts layout measures between twips and pixels, and VB colour values to QColor. Both colour
 * functions meet in vbColor, which splits plain colours from system ones; systemColor takes the
 * latter from the application's palette as it is at the time of the call.
 */
#include "units.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace ui {

int twipsToPixels(int twips) {
    // Half a pixel, 7 in whole numbers, is added before dividing: 22 twips give 29 / 15 = 1, and
    // 23 give 30 / 15 = 2. Division cuts towards zero, so negatives are rounded as positives and
    // negated: -23 gives -2.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

namespace {
QColor systemColor(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
        case 0x01:
            return palette.color(QPalette::Window);  // desktop
        case 0x04:
            return palette.color(QPalette::Window);  // menu bar
        case 0x05:
            return palette.color(QPalette::Base);  // window background
        case 0x07:
            return palette.color(QPalette::WindowText);  // menu text
        case 0x08:
            return palette.color(QPalette::Text);  // window text
        case 0x0D:
            return palette.color(QPalette::Highlight);  // highlight
        case 0x0E:
            return palette.color(QPalette::HighlightedText);  // highlight text
        case 0x0F:
            return palette.color(QPalette::Button);  // button face
        case 0x10:
            return palette.color(QPalette::Dark);  // button shadow
        case 0x11:
            return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 0x12:
            return palette.color(QPalette::ButtonText);  // button text
        case 0x14:
            return palette.color(QPalette::Light);  // 3-D highlight
        case 0x17:
            return palette.color(QPalette::ToolTipText);
        case 0x18:
            return palette.color(QPalette::ToolTipBase);
        default:
            return palette.color(QPalette::Window);
    }
}
}  // namespace

QColor vbColor(quint32 value) {
    // The top bit marks a system colour, and only the lowest byte picks which.
    if (value & 0x80000000u) return systemColor(int(value & 0xFF));
    // Red is the lowest byte: 0x0000FF becomes QColor(255, 0, 0).
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

QColor qbColor(int index) {
    // Blue comes first in these values too: entry 1, 0x800000, is dark blue.
    static constexpr std::array<quint32, 16> kColors = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // An index out of range is clamped: -3 gives entry 0, 20 gives entry 15.
    return vbColor(kColors[std::size_t(qBound(0, index, 15))]);
}

}  // namespace ui
