// frmPHEntry, "Pharmacy Request Entry": the nurse lists the medicines to
// request from the pharmacy for one admitted patient, one grid row each, and
// saves them to the nursing log book for the pharmacy to process.
//
// Opening it: get it (its load runs), set IdNum and HospNum, show it modally.
#pragma once

#include "medicine_checks.h"
#include "ph_entry_queries.h"

#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QPushButton;

class frmPHEntry : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmPHEntry(QWidget* parent = nullptr);

    QString IdNum;
    QString HospNum;
    bool IsZFirstPackage = false;
    // Lives as long as the program: the last company price found, for any patient.
    static double LastCompanyPrice;

    QLabel* Label1;
    ui::EntryGridView* entry;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    QLabel* lblMessage;
    QVector<QPushButton*> cmdMedOption;  // (0) save, (1) "&Close", (2) "&Delete"
    QPushButton* cmdZPackage;

    ui::EntryGrid& grid() { return view().engine(); }

    void Form_Load() override;
    // The end of the load that needs the patient: run by the opener once IdNum and HospNum are set.
    void Form_Show();
    void cmdMedOption_Click(int index);
    void cmdZPackage_Click();
    // What the nurse typed into the box, then the key, as the box would report them.
    void typeIntoBox(const QString& text);
    void txtEntry_KeyDown(int keyCode);

    // The save's pieces, used by the save handler and by the tests.
    double Get_RequestTotal() const;
    void Print_Request();

protected:
    void reject() override;

private:
    ui::EntryGridView& view() { return *entry; }
    static ui::EntryGridConfig gridConfig();
    void layOut();

    // Enter in a column: true when the move to the next cell follows.
    bool enterColumn(int row, int col);
    bool enterCode(int row);
    bool enterFrequency(int row);
    bool enterQuantity(int row);
    bool enterStat(int row);
    void writeItemRow(int row, medication::ItemRoad road);
    void applyCompanyPrice(int row);
    // Removes the row of a refused item (or blanks it when it is the last one).
    void removeItemRow(int row);
    bool duplicateCode(const QString& code) const;
    // The row's own item, looked up again for its stock; false for a generic row.
    bool lookUpRowItem(int row);
    bool Check_UnusedMedicines(const QString& itemID);
    void Show_ItemTags();
    void Show_ZPackageNote();
    void deleteCurrentRow();
    void tell(const medication::ChainMessage& message);
    void backTo(int col);

    // Save (frm_ph_entry_save.cpp).
    void saveRequests();
    bool refusedBeforeDoctor();
    bool refusedForS2License();
    void postRequests();
    void startList();
    QVector<medication::RequestLine> completeLines() const;
    medication::RequestLine lineOf(int row) const;
};
