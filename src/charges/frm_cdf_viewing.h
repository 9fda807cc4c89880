// frmCdfViewing: the patient's CDF figures, read only, as the last
// Load_CDFBalance left them.
#pragma once

#include "platform/db/decimal.h"
#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class frmCdfViewing : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmCdfViewing(QWidget* parent = nullptr);

    // Kept from one Load_CDFBalance to the next, whether the window is loaded or not.
    static db::Decimal HospBill;
    static db::Decimal TotalCDF;
    static db::Decimal PaidCDF;
    static db::Decimal CDFBalance;
    static db::Decimal NetHospBill;

    // "1,234.50"; a negative amount in parentheses: "(200.00)".
    static QString amountText(db::Decimal amount);

    QLineEdit* txtHospBill;
    QLineEdit* txtTotalCDF;
    QLineEdit* txtPaidCDF;
    QLineEdit* txtCDFBalance;
    QLineEdit* txtNetHospBill;
    QPushButton* cmdClose;

    void Form_Load() override;
    void cmdClose_Click();
};
