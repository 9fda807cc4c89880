// frmReprintLabForm, "List of Posted Laboratory Exams": every laboratory exam
// posted for the chart's admission at this station; the nurse picks a line and
// the request form of its charge slip is saved and printed again.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QPushButton;

namespace ui {
class FlexGrid;
}

class frmReprintLabForm : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmReprintLabForm(QWidget* parent = nullptr);

    ui::FlexGrid* mshflexLabList;
    QVector<QPushButton*> cmdOption;  // (0) "Re-print Request Form", (1) "Exit"

    void Form_Load() override;
    void mshflexLabList_Click();
    void cmdOption_Click(int index);

    enum Option { kReprint = 0, kExit = 1 };
    enum Column { kChargeSlip = 3 };

private:
    void layOutList();
};
