// frmDischargeMenu, "Discharges /Room Transfer": the chart's window for the
// end of a stay on the ward. It opens on its Room Transfer tab, which moves
// the chart's patient to another room (on this station or another); its
// Discharge Patient tab is never available (patients leave through the
// discharge list). Opened modally by the chart's button and F8.
#pragma once

#include "platform/db/decimal.h"
#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QTimer;

class frmDischargeMenu : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmDischargeMenu(QWidget* parent = nullptr);

    static constexpr int kDischargeTab = 0;
    static constexpr int kRoomTransferTab = 1;

    void Form_Load() override;
    void SSTab1_Click(int previousTab);

    // --- Discharge Patient tab
    bool Check_Dcr(const QDateTime& dcr) const;
    void cmdOptions_Click(int index);
    void optDisposition_Click(int index);
    void optResults_Click(int index);

    // --- Room Transfer tab
    void txtNewRoom_Validate(bool& cancel);
    void dtpTimeTransfer_Validate(bool& cancel);
    void cmdTransfer_Click(int index);
    void Load_MaintainedRoom();
    void Timer2_Timer();

    QTabWidget* SSTab1;

    QLineEdit* txtADMDate;
    QLineEdit* txtADMTime;
    QVector<QDateTimeEdit*> dtpDCR;  // 0 the discharge; 1 hidden, unused
    QVector<QRadioButton*> optResults;
    QVector<QRadioButton*> optDisposition;
    QVector<QPushButton*> cmdOptions;  // 0 save discharge, 1 cancel

    QLineEdit* txtOldRoom;
    QLineEdit* txtOldStation;
    QLineEdit* txtNewRoom;
    QLineEdit* txtNewStation;
    QTimeEdit* dtpTimeTransfer;
    QCheckBox* chkAdditionBeds;
    QVector<QPushButton*> cmdTransfer;  // 0 save new room, 1 cancel
    QLabel* lblMaintainRoom;
    QLineEdit* txtTimeTransfer;
    QTimer* Timer2;

    QString ResultCode;
    QString DispositionCode;
    db::Decimal NewRoomRate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    QWidget* buildDischargeTab();
    QWidget* buildTransferTab();
    void saveDischarge();
    void saveNewRoom();
    bool roomStillToValidate() const;
    QString idNum() const;

    QString validatedRoom_;  // the new room as last validated
};
