// Twips and VB colour values, so a window keeps the sizes and colours its
// original layout gives.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel; a 1-twip column (VB's way to hide one) is 0.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// &H00BBGGRR& colour values, and the system colours &H800000xx& taken from
// the application's palette.
QColor vbColor(quint32 value);
// The 16 colours of VB's QBColor(0..15).
QColor qbColor(int index);
// The RGB(r, g, b) function: a &H00BBGGRR& value.
constexpr quint32 RGB(int r, int g, int b) {
    return quint32(r & 0xFF) | quint32(g & 0xFF) << 8 | quint32(b & 0xFF) << 16;
}

inline constexpr quint32 vbBlack = 0x000000;
inline constexpr quint32 vbRed = 0x0000FF;
inline constexpr quint32 vbGreen = 0x00FF00;
inline constexpr quint32 vbYellow = 0x00FFFF;
inline constexpr quint32 vbBlue = 0xFF0000;
inline constexpr quint32 vbMagenta = 0xFF00FF;
inline constexpr quint32 vbCyan = 0xFFFF00;
inline constexpr quint32 vbWhite = 0xFFFFFF;

inline constexpr quint32 vbButtonFace = 0x8000000F;
inline constexpr quint32 vbWindowBackground = 0x80000005;
inline constexpr quint32 vbWindowText = 0x80000008;
inline constexpr quint32 vbHighlight = 0x8000000D;
inline constexpr quint32 vbHighlightText = 0x8000000E;
inline constexpr quint32 vbButtonText = 0x80000012;

}  // namespace ui
