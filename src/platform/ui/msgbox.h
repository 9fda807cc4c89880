// VB's MsgBox: the one way a window asks the nurse something or tells her.
// In the program it is a real application-modal box; in tests a ui::Script
// answers it (see script.h).
#pragma once

#include <QList>
#include <QString>

namespace ui {

// Buttons
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
// Icons
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Default button
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
// Answers
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// An empty title shows the application's name, as VB shows the project's.
int MsgBox(const QString& prompt, int buttonsAndIcon = vbOKOnly, const QString& title = {});

namespace msgbox {
inline int buttonsOf(int style) {
    return style & 0x0F;
}
inline int iconOf(int style) {
    return style & 0xF0;
}
// The answers the style's buttons give, left to right.
QList<int> answersOf(int style);
// The answer of the button that has the focus when the box opens.
int defaultAnswer(int style);
// The answer Escape gives, or 0 when Escape does nothing (Abort/Retry/Ignore).
int escapeAnswer(int style);
QString displayedTitle(const QString& title);
// The real box, unscripted; MsgBox uses it when the program runs attended.
int showBox(const QString& prompt, int style, const QString& title);
}  // namespace msgbox

}  // namespace ui
