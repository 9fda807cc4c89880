// frmChargeSlipVerification: the charge slip counter check. A user with the
// charge slip right sets the station's counter to the first number, from the
// typed one upward, that no posting has used.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QLineEdit;

class frmChargeSlipVerification : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmChargeSlipVerification(QWidget* parent = nullptr);

    QLabel* lblheading;
    QVector<QLabel*> lblInfo;  // 0 "Charge Slip #", 1 "Nurse Station"
    QLineEdit* txtChargeSlip;
    QVector<QLabel*> lblStation;  // 0 code, 1 name
    QLabel* imgSearch;            // the station picker
    QVector<QLabel*> imgOption;   // the buttons' pictures: 0 Close, 1 Save
    QVector<QLabel*> lblExit;     // 0 "Close", 1 "Save"
    QLabel* imgLegend;            // the exit icon

    void Form_Activate();
    // True when the typed character goes into the number box.
    static bool txtChargeSlip_KeyPress(int keyAscii);
    void lblExit_Click(int index);
    void imgLegend_Click();
    void imgSearch_Click();
    void lblExit_MouseMove(int index);
    void Form_MouseMove();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Verify_ChargeSlip();
    void readCounter();
    void highlightButton(int index);  // -1: none
};
