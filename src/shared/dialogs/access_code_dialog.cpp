#include "access_code_dialog.h"

#include "platform/ui/key_filters.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

QGridLayout* AccessCodeDialog::buildSignInControls(const QStringList& headings) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("%1 { border: 2px outset palette(dark); }")
                      .arg(QString::fromLatin1(metaObject()->className())));
    for (const QString& text : headings) lblHeading.append(new QLabel(text, this));
    lblHeading[0]->setStyleSheet(
        QStringLiteral("background-color: rgb(0, 0, 128); color: white; padding: 4px;"));
    QFont headingFont = lblHeading[0]->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    lblHeading[0]->setFont(headingFont);

    txtUserID = new QLineEdit(this);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setEchoMode(QLineEdit::Password);

    auto* fields = new QGridLayout;
    fields->addWidget(lblHeading[2], 0, 0);
    fields->addWidget(txtUserID, 0, 1);
    fields->addWidget(lblHeading[3], 1, 0);
    fields->addWidget(txtAccessCode, 1, 1);
    return fields;
}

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
