// frmMessage: the yes-or-no prompt of the chart's exit, "send the orders not
// yet sent?", whose answer waits in MessageAnswer. The pharmacy entry reuses
// it as a one-button notice, moving and hiding its controls before showing it.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QPushButton;

// True when the last prompt was answered with cmdOption(0); any other button,
// or closing the prompt without a button, is No.
extern bool MessageAnswer;

class frmMessage : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* parent = nullptr);

    QLabel* lblMessage;
    QLabel* Image1;
    QVector<QPushButton*> cmdOption;  // 0 "YES", 1 "NO"

    void Form_Load() override;
    void cmdOption_Click(int index);

protected:
    void reject() override;
};
