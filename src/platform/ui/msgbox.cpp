/*
 * Turns a VB style number into buttons, icon, default and escape answers, and gets one answer for
 * a message box. MsgBox chooses who answers: a live script first, then, on an unattended platform,
 * the default answer after a reported failure, else the real box in showBox. The script uses the
 * same style helpers, so scripted and real boxes agree on what a style offers.
 */
#include "msgbox.h"

#include "script.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace msgbox {

// Button values outside the list count as vbOKOnly, so the list is never empty; defaultAnswer
// relies on that when it takes the first.
QList<int> answersOf(int style) {
    switch (buttonsOf(style)) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

int defaultAnswer(int style) {
    const QList<int> answers = answersOf(style);
    // The default button sits in bits 8 and 9 as a zero-based index: vbYesNo + vbDefaultButton2 is
    // 260, which gives index 1 and so vbNo. An index past the last button, such as
    // vbDefaultButton2 on a lone OK, falls back to the first.
    const int index = (style & 0x300) >> 8;
    return index < answers.size() ? answers[index] : answers.first();
}

int escapeAnswer(int style) {
    const QList<int> answers = answersOf(style);
    // Cancel is looked for before No, so vbYesNoCancel gives vbCancel and vbYesNo gives vbNo.
    if (answers.contains(vbCancel)) return vbCancel;
    if (answers.contains(vbNo)) return vbNo;
    if (answers.size() == 1) return answers.first();
    return 0;
}

QString displayedTitle(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

}  // namespace msgbox

namespace {
QMessageBox::StandardButton standardButton(int answer) {
    switch (answer) {
        case vbOK:
            return QMessageBox::Ok;
        case vbCancel:
            return QMessageBox::Cancel;
        case vbAbort:
            return QMessageBox::Abort;
        case vbRetry:
            return QMessageBox::Retry;
        case vbIgnore:
            return QMessageBox::Ignore;
        case vbYes:
            return QMessageBox::Yes;
        case vbNo:
            return QMessageBox::No;
        default:
            return QMessageBox::NoButton;
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (msgbox::iconOf(style)) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

namespace msgbox {
// A real box with its own event loop, so the station's timers keep polling
// while it waits.
int showBox(const QString& prompt, int style, const QString& title) {
    // NoButton keeps the box empty here; the buttons are added below, each paired with the VB
    // answer it stands for.
    QMessageBox box(iconFor(style), msgbox::displayedTitle(title), prompt, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    QList<std::pair<QAbstractButton*, int>> buttons;
    for (int answer : msgbox::answersOf(style))
        buttons.append({box.addButton(standardButton(answer)), answer});
    for (const auto& [button, answer] : buttons) {
        if (answer == msgbox::defaultAnswer(style)) box.setDefaultButton(qobject_cast<QPushButton*>(button));
        if (answer == msgbox::escapeAnswer(style)) box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    // Reached when no added button counts as clicked. For vbAbortRetryIgnore escapeAnswer is 0,
    // which is no answer at all, so the default is returned instead.
    return msgbox::escapeAnswer(style) ? msgbox::escapeAnswer(style) : msgbox::defaultAnswer(style);
}
}  // namespace msgbox

int MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title) {
    if (Script* script = Script::current()) return script->answerBox(prompt, buttonsAndIcon, title);
    if (isUnattended()) {
        reportScriptFailure(
            QStringLiteral("Message box \"%1\" shown with no ui::Script to answer it").arg(prompt));
        return msgbox::defaultAnswer(buttonsAndIcon);
    }
    return msgbox::showBox(prompt, buttonsAndIcon, title);
}

}  // namespace ui
