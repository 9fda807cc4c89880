#include "access_code_dialog.h"

#include "platform/ui/key_filters.h"

#include <QKeyEvent>
#include <QLineEdit>

bool AccessCodeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        bool consumed = false;
        Form_KeyPress(static_cast<QKeyEvent*>(event)->key(), watched, consumed);
        if (consumed) return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void AccessCodeDialog::Form_KeyPress(int key, QObject* target, bool& consumed) {
    if (key == Qt::Key_Escape) {
        consumed = true;
        giveUp();
    } else if (ui::isEnterKey(key) && target == txtUserID) {
        consumed = true;
        focusNextChild();
    } else if (ui::isEnterKey(key) && target == txtAccessCode) {
        consumed = true;
        signIn();
    }
}
