// frmDoctorsFee: the active professional fees of one doctor, of which the
// nurse picks the one a doctor's-fee line charges.
#pragma once

#include "platform/db/decimal.h"
#include "platform/ui/form.h"

class QGroupBox;
class QLabel;
namespace ui {
class FlexGrid;
}

class frmDoctorsFee : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmDoctorsFee(QWidget* parent = nullptr);

    // What the caller sets before the showing and reads after it; kept from
    // one showing to the next.
    static QString DoctorName;
    static QString DoctorCode;
    static db::Decimal SelectedDoctorFee;
    // False when the nurse left with Escape; the caller then clears the line.
    static bool FeePicked;

    QLabel* lblDoctor;
    ui::FlexGrid* mshFlexDoctorsFee;
    QGroupBox* fraMessage;
    QLabel* lblMsg;

    // True when the doctor has an active fee; loads and shows nothing.
    static bool SearchRecord();
    // The picked fee as the unit-price column takes it ("1500.5").
    static QString SelectedDoctorFeeText();

    void Form_Load() override;
    void mshFlexDoctorsFee_DblClick();
    void mshFlexDoctorsFee_KeyPress(int keyAscii);
    // Escape: no fee picked.
    void reject() override;

private:
    void Load_DoctorFees();
    void pick();
};
