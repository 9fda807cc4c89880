// frmPharmacyRequest: the chart's small menu for one patient's pharmacy
// ("PH") or central-supply requests: request entry, under a supervisor's STAT
// by-pass of cash basis where need be, and returned items.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QPushButton;

class frmPharmacyRequest : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmPharmacyRequest(QWidget* parent = nullptr);

    // Set by the opener before the menu is shown.
    QString SetRevenue;
    QString HospNum;
    QString IdNum;

    QLabel* lblPharmacy;
    // (0) transcription, hidden; (1) request entry; (2) "Close"; (3) returns
    QVector<QPushButton*> cmdRequest;

    // The load as the opener's showing runs it, after the properties are set.
    void Form_Show();
    void Form_Activate();
    void cmdRequest_Click(int index);
    bool pharmacyMode() const { return SetRevenue == QLatin1String("PH"); }

protected:
    // No control box: Escape leaves as Close does, as the windows it opens
    // are left by Escape.
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void requestMedicines();
    void openMedicineEntry();
};
