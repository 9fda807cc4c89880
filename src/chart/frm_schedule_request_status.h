// frmScheduleRequestStatus: the station's requests for an operating-room slot,
// with the revoke of one the operating room has neither confirmed nor revoked.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

class frmScheduleRequestStatus : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmScheduleRequestStatus(QWidget* parent = nullptr);

    QGroupBox* fraPendingRequest;
    ui::FlexGrid* mshflexPending;
    QLabel* lbl1;
    QLabel* lblRecNum;
    QVector<QLabel*> lblInstructions;  // (1)
    QVector<QLabel*> imgMaouse;        // (1)
    QVector<QPushButton*> cmdPending;  // (1) "Revoke", (2) "Exit"

    void Form_Load() override;
    void mshflexPending_Click();
    void mshflexPending_EnterCell();
    void cmdPending_Click(int index);

private:
    void loadRequests();
    void revokeCurrent();
    ui::ChosenLine* choice_;
};
