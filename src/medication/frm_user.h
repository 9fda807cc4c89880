// frmUser, the nurse picker: the station's users found by a typed employee
// code; a double-click on one hands the pick back and closes the window.
//
// Opening it: show it modally; afterwards SelectedNurseCode is "" unless a
// user was picked, and SelectedNurseName then holds the name.
#pragma once

#include "platform/ui/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The picked user; "" when nothing was picked.
extern QString SelectedNurseCode;
extern QString SelectedNurseName;

class frmUser : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmUser(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QLineEdit* txtEmployeeID;
    QPushButton* cmdSearch;
    QLineEdit* txtEmployee;
    QGroupBox* fmeUsers;
    ui::FlexGrid* grdUsers;
    QPushButton* cmdClose;

    void Form_Load() override;
    void cmdSearch_Click();
    void txtEmployeeID_KeyDown(int key);
    void grdUsers_DblClick();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
};
