// Where an authorised user grants the station's employees their numbered
// rights: search an employee, tick the rights, save the rights text.
#pragma once

#include "platform/ui/form.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class FlexGrid;
}

// Shown with ui::showModal(*ui::forms().get<frmUserRights>()).
class frmUserRights : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmUserRights(QWidget* parent = nullptr);

    QLabel* lblHeading;
    QGroupBox* fraSearchUser;
    QLineEdit* txtEmployeeID;
    QPushButton* cmdSearch;
    QLineEdit* txtEmployee;
    QGroupBox* fraUserRights;
    QCheckBox* chkSelectAll;
    QListWidget* lstRights;
    QGroupBox* fmeUsers;
    ui::FlexGrid* grdUsers;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    void Form_Load() override;
    void cmdSearch_Click();
    void txtEmployeeID_KeyPress(int key);
    void txtEmployeeID_KeyDown(int key);
    void grdUsers_DblClick();
    void grdUsers_KeyPress(int keyAscii);
    void chkSelectAll_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    void Load_RightsList();
    void Search_NurseUsers();
    void Format_UsersGrid();
    void Load_EmployeeRights();

    // The rights text of the ticked items, "|1|13" (empty when none).
    QString TickedRightsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void chooseEmployee();
    void setAllTicked(bool ticked);
};
