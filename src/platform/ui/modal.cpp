#include "modal.h"

#include "script.h"

namespace ui {

int showModal(QDialog& dialog) {
    if (Script* script = Script::current()) return script->answerDialog(dialog);
    if (isUnattended()) {
        reportScriptFailure(
            QStringLiteral("Window \"%1\" shown modally with no ui::Script to answer it")
                .arg(dialog.objectName().isEmpty() ? dialog.metaObject()->className() : dialog.objectName()));
        return QDialog::Rejected;
    }
    return dialog.exec();
}

}  // namespace ui
