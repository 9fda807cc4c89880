// The lists of one patient's charge slips and issued items, and the patient
// header of the returns screens.
#pragma once

#include "connection_handover.h"
#include "create_component.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace inhouse {

// Ulvatch.clsChargeSlip
class clsChargeSlip : public Component, protected ConnectionByString {
public:
    virtual bool InitConnection(const QString& connectionString) { return accept(connectionString); }
};

// The window of the issued items: what is left with the patient of each issue,
// one of which the nurse picks (Enter or a double click) or none (Escape).
class IssuedItemsWindow : public QDialog {
    Q_OBJECT
public:
    explicit IssuedItemsWindow(const QString& title, QWidget* parent = nullptr);
    ui::FlexGrid* grdIssued;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;
    // The row the nurse picked, or 0.
    int chosenRow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Perdix.clsIssuedMedicines: the items issued to an admission and not yet
// returned, by charge slip.
class clsIssuedMedicines : public Component, protected ConnectionByString {
public:
    virtual bool InitConnection(const QString& connectionString) { return accept(connectionString); }

    bool DrugsOrCSR = true;  // True: medicines; False: central-supply items
    // The chosen issue's code, "" when the nurse chose none; ChargeSlip and
    // IssuedQuantity then tell the issue.
    QString ListIssuedbyDrugs(const QString& idNum, const QString& title);
    // The same among the issues of one charge slip; the label's text names the patient.
    QString ShowList(const QString& idNum, const QString& chargeSlip, QLabel* patientName);

    QString ChargeSlip;
    double IssuedQuantity = 0;

private:
    QString choose(const QString& idNum, const QString& chargeSlip, const QString& title);
};

// Fennor.Patient: the header of one admission as the returns screens show it.
class Patient : public Component, protected ConnectionByString {
public:
    virtual bool InitConnect(const QString& connectionString) { return accept(connectionString); }
    // True when the admission exists; the fields below then describe it.
    bool LoadInfo(const QString& idNum);

    QString AdmissionNumber;
    QString HospitalNumber;
    QString StationID;
    QString Station;
    QString PatientName;
    QString Doctor;
    QString RoomNumber;
    QString Room;
    QString Age;
    QString Sex;
};

}  // namespace inhouse
