// frmAdministeredMeds, "Entry for Medicine(s) Administered": the medicines
// issued to the chart's patient with what was given of them, where the nurse
// records a dose given, notes what the patient brought back and the doctor's
// order date, and prints the medication sheet.
//
// The chart shows it modally and sets nothing in it: the admission comes
// from the chart's header.
#pragma once

#include "platform/ui/form.h"

#include <QDateTime>
#include <QVector>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

class frmAdministeredMeds : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmAdministeredMeds(QWidget* parent = nullptr);

    ui::FlexGrid* mshflexList;
    QTabWidget* tabAdministered;
    ui::FlexGrid* mshflexMeds;
    ui::FlexGrid* mshFlexTrans;
    QVector<QLabel*> lblMed;  // (4) request number, hidden; (5) drug name; (6) posted; (7) administered
    QCheckBox* chkFromPx;
    QLineEdit* txtRecievedFromPx;
    QCheckBox* chkOrder;
    QDateTimeEdit* dtpOrder;
    QPushButton* cmdUpdate;
    QPushButton* cmdPrintMedsSheet;
    ui::FlexGrid* mshflexDetails;
    QDateTimeEdit* dtpADM;
    QVector<QLabel*> lblInfo;  // (2) "Administered By:"
    QPushButton* cmdUserSearch;
    QLineEdit* txtQuantity;
    QVector<QPushButton*> cmdOption;  // (0) "Save", (1) "Exit"

    void Form_Load() override;
    void mshflexList_Click();
    void mshflexMeds_Click();
    void chkFromPx_Click();
    void chkOrder_Click();
    void cmdOption_Click(int index);
    void cmdUpdate_Click();
    void cmdPrintMedsSheet_Click();
    void cmdUserSearch_Click();
    void tabAdministered_Click();

private:
    // Form_Load's reading, untrapped, for what follows a save.
    void reload();
    void layOut();
    void resetTabArea();
    void loadMedicineList();
    void loadTransactions();
    void loadDoses();
    // Ticks or unticks a box; a change runs its click rule, as setting Value does.
    void setTicked(QCheckBox* box, bool ticked);
    void saveDose();
    // Asks for a validated user until one is given or the nurse gives up.
    bool validated(const QString& notSavedQuestion);
    QString chartIdNum() const;
    QDateTime chartAdmitted() const;
    QString selectedText(int col) const;

    // The selection of the last click in the medicine list; a reload keeps it.
    QString idNum_;
    QString itemCode_;
    QString requestNum_;
    int selectedRow_ = 0;
    QDateTime lastServerDate_;
};
