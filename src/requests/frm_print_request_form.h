// frmPrintRequestForm, "Printing of Request Form": asked once a laboratory
// request form went to the printer; OK when it came out, REPRINT to save and
// print the form of the last sent reference number once more.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QPushButton;

class frmPrintRequestForm : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmPrintRequestForm(QWidget* parent = nullptr);

    QVector<QLabel*> lblMessage;  // (0) to (3)
    QLabel* Image1;
    QVector<QPushButton*> cmdOption;  // (0) OK, (1) REPRINT

    void cmdOption_Click(int index);

    enum Option { kOK = 0, kReprint = 1 };
};
