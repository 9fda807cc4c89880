// frmHtWt: the patient's height (cm) and weight (kg) for the chart's
// admission, started from the chart's header and written back to it on Save.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

class frmHtWt : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmHtWt(QWidget* parent = nullptr);

    static constexpr int kHeight = 0;
    static constexpr int kWeight = 1;

    QVector<QLabel*> Label1;          // the captions, with the unit beyond the box
    QVector<QLineEdit*> txtHeight;    // kHeight, kWeight
    QVector<QPushButton*> cmdOption;  // 0 "Save", 1 "Exit"

    void Form_Load() override;
    // True when the key passes: Backspace, the full stop, the slash and the digits.
    static bool txtHeight_KeyPress(int keyAscii);
    void cmdOption_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
};
