// The station's bill claim slips ready for printing: a double-click (or Enter
// on a slip chosen by the arrow keys) prints one admission's slip after user
// validation and marks it printed by that nurse.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

class frmClaimBillSLip : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmClaimBillSLip(QWidget* parent = nullptr);

    QLabel* lblInfo;
    QLabel* lblNote;
    QVector<QLabel*> lblExit;    // 0 "Close", 1 "Save Discharge" (hidden, does nothing)
    QVector<QLabel*> imgOption;  // the pictures behind lblExit
    QLabel* imgLegend1;          // the exit picture at the top right
    ui::FlexGrid* mshflexClaimBillSlip;

    void Form_Load() override;
    void Load_ClaimSlipList();
    void mshflexClaimBillSlip_DblClick();
    void lblExit_Click(int index);
    void lblExit_MouseMove(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No control box: Escape leaves as Close does.
    void reject() override { lblExit_Click(0); }

private:
    void printSlip(const QString& idNum);
    ui::ChosenLine* choice_;
};
