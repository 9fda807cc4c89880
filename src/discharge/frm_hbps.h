// frmHBPS, "Discharge Order": the chart's admission's final discharge notice
// to Billing (dates, operation, diagnosis, fees, remarks), its status as
// Billing moves it, its re-send and its revoke. Opened modally by the chart
// (the "Send Clearance" button and F9); reads the chart's txtId and txtPatient.
#pragma once

#include "platform/ui/form.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QTimer;

class frmHBPS : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmHBPS(QWidget* parent = nullptr);

    // Reads the admission's notice into the window and sets the buttons;
    // true when the admission has one.
    bool Check_Notice();

    void Form_Load() override;
    void Command1_Click(int index);
    void cmdRevoke_Click();
    void optWithOperation_Click(int index);
    void dtpOrder_Change();
    void dtpOrder_Validate();
    void dtpBill_Change();
    void dtpBill_Validate();
    void dtpOperation_Change();
    void dtpOperation_Validate();
    void Timer1_Timer();

    QDateEdit* dtpOrder;
    QTimeEdit* dtpOrderTime;
    QDateEdit* dtpBill;
    QDateEdit* dtpOperation;
    QTimeEdit* dtpOperTime;
    QPlainTextEdit* txtOperation;
    QVector<QRadioButton*> optWithOperation;  // 0 "Yes", 1 "No"
    QPlainTextEdit* txtMedDiagnosis;
    QLabel* lblMed;
    QPlainTextEdit* txtMedicalFees;
    QPlainTextEdit* txtRemarks;
    QVector<QPushButton*> Command1;  // 0 preliminary, 1 final, 2 cancel
    QPushButton* cmdRevoke;
    QTimer* Timer1;
    QStatusBar* StatusBar1;
    QVector<QLabel*> panels;  // the status bar's six panels, 0-based

    bool NoticeFound = false;
    QString NoticeStatus;
    QDateTime NoticeOrderDate;

protected:
    void reject() override {}  // leaves only through its buttons or its timer

private:
    void layOut();
    void loadWindow();
    void send(const QString& status);
    bool isInPatient() const;
    QDate admissionDate() const;
    QDate today() const;
    void setOperationControls(bool enabled);
    void limitOrder();
    void limitBill();
    void limitOperation();
    QString orderedText() const;
    QString operationText() const;
};
