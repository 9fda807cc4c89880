/*
 * Puts a modal dialog to the live script if there is one, else reports a failure on an unattended
 * platform, else runs it for the user.
 */
#include "modal.h"

#include "focus_return.h"
#include "script.h"

namespace ui {

namespace {

int answerOrShow(QDialog& dialog) {
    if (Script* script = Script::current()) return script->answerDialog(dialog);
    if (isUnattended()) {
        reportScriptFailure(
            QStringLiteral("Window \"%1\" shown modally with no ui::Script to answer it")
                .arg(dialog.objectName().isEmpty() ? dialog.metaObject()->className() : dialog.objectName()));
        return QDialog::Rejected;
    }
    return dialog.exec();
}

}  // namespace

int showModal(QDialog& dialog) {
    // Taken before the dialog runs and takes the focus.
    const QPointer<QWidget> opener = focusOutside(&dialog);
    const int result = answerOrShow(dialog);
    giveFocusBack(opener);
    return result;
}

}  // namespace ui
