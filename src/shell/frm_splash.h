// The splash window shown for about a second after start-up: the product's
// words over the program's own background and logo.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QTimer;

class frmSplash : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    void Form_Load() override;
    void Timer1_Timer();

    QTimer* Timer1;
    QLabel* imgLogo;
    QLabel* lblProduct;  // "Zerith"
    QLabel* lblStation;  // "TOLM"
    QLabel* lblCompany;  // "Pelmar"
    QLabel* lblRegistered;
    QLabel* lblPlatform;  // "For Windows"
    QLabel* lblHospital;  // "VORNHALL", hidden

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
