// frmListPosted: an admission's posted medicines or supplies, issues, cancels
// and returns, with their totals; the credit memo of a returned line is
// printed again from here.
#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"

#include <QVector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

class frmListPosted : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmListPosted(QWidget* parent = nullptr);

    bool isCSRMode = false;
    QString IdNum;

    QGroupBox* fraPatInfo;
    QVector<QLabel*> lblPatInfo;  // (0) to (7)
    QGroupBox* fraList;
    ui::FlexGrid* flexMSHList;
    QLabel* lblTotalPosted;
    QLabel* lblTotalReturn;
    QLabel* lblAdjusted;
    QLabel* lblTotal;
    QLabel* lblDiscount;
    QCheckBox* chkSenior;
    QPushButton* cmdPrint;
    QPushButton* cdmPrintPosted;
    QPushButton* cmdDrugProfile;
    QPushButton* cmdClose;
    QLineEdit* txtFind;
    QPushButton* cmdFind;

    // The load as the opener's showing runs it, after the properties are set.
    void Form_Show();
    void cmdFind_Click();
    void cmdPrint_Click();
    void cdmPrintPosted_Click();
    void cmdDrugProfile_Click();
    void cmdClose_Click();
    void flexMSHList_Click();
    // The point is in the list's viewport.
    void flexMSHList_MouseMove(const QPoint& at);
    void GetChargeRecords(const QString& idNum, const QString& refNum, qint16 kind);

    double totalIssued = 0, totalReturned = 0, totalAdjusted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Set_PostedListLayout();
    void Clear_PatientInfo();
    void Compute_PostedTotals();
    void Set_ListHighlight(bool focused);
    db::Recordset list_;
    ui::ChosenLine* choice_;
};
