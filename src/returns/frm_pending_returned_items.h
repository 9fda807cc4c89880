// frmPendingReturnedItems: an admission's return requests to the pharmacy,
// those no longer pending in red; a pending one is revoked under validation.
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

class frmPendingReturnedItems : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmPendingReturnedItems(QWidget* parent = nullptr);

    // Set by the opener; the admission id is kept without blanks.
    const QString& IdNum() const { return idNum_; }
    void setIdNum(const QString& idNum);
    QString HospNo, Room, Station, PName, Doctor, Age, Sex;

    QGroupBox* fraPatInfo;
    QVector<QLabel*> lblPatInfo;  // (0) to (9); (5) and (6) are none
    ui::FlexGrid* grdPending;
    QPushButton* cmdRevoke;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;

    // The load as the opener's showing runs it, after the properties are set.
    void Form_Show();
    void cmdRefresh_Click();
    void cmdRevoke_Click();
    void cmdClose_Click();

protected:
    // Escape leaves as Close does, unloading, as the return window's other
    // list is left.
    void reject() override;

private:
    void Clear_PendingList();
    void LayOut_PendingList();
    void Load_PendingList();
    void Color_PendingList();
    QString idNum_;
    ui::ChosenLine* choice_;
};
