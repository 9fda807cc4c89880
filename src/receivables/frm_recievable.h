// frmRecievable, "Recievable Update": late charges to the account of a patient
// whose account already has a billing date. The nurse picks the patient from
// the receivable list, types priced lines by department and item, posts them
// under one charge slip, and re-prints or cancels what was posted.
#pragma once

#include "receivable_queries.h"
#include "receivable_state.h"

#include "charges/charge_entry_layout.h"
#include "charges/charge_slip_print.h"
#include "platform/db/decimal.h"
#include "platform/ui/entry_grid/entry_grid_config.h"
#include "platform/ui/form.h"

#include <QVector>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ui {
class ChosenLine;
class EntryGrid;
class EntryGridView;
class FlexGrid;
}  // namespace ui

// The patient header's boxes (txtPatient, txtId...) are members by the chart's names.
class frmRecievable : public ui::Form, public charges::ChartHeader {
    Q_OBJECT
public:
    explicit frmRecievable(QWidget* parent = nullptr);

    // Entry grid columns the entry fills and the posting reads.
    enum Column {
        kLabel = 0,
        kDepartment,
        kItem,
        kDescription,
        kQuantity,
        kUnitPrice,
        kAmount,
        kLocation,
        kARCode,
        kListPrice,
        kPsiFlag = 11,
        kInitialPsi,
        kLastPsi,
        kTankNumber,
        kDosage = 18,
        kColumns
    };

    ui::EntryGridView* entryView;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    // (0) Save, (1) Ignore, (2) Exit, (3) Search Patient, (4) Delete, (5) List of Charges Entered
    QVector<QPushButton*> Command1;
    QLabel* lblDeptCode;
    QLabel* lblMessage;
    QTreeWidget* lvwDepartments;
    ui::FlexGrid* mshflexList;
    QLabel* txtMessage;  // "No Charges Entered"
    QLabel* lblNote;
    QVector<QPushButton*> cmdOption;  // (0) Re-print ChargeSlip, (1) Cancel Charges

    // True after "Is this a PSI Oxygen?" was last answered Yes, on any line.
    bool IsPSIOxygen = false;

    ui::EntryGrid& entry();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The menu's opening: a new window loads, an open one is only brought forward.
    void showFromMenu();

    void Load_ReceivableHeader();
    void Load_DepartmentCodes();
    void Load_EntryList();
    bool Check_DeptCode(const QString& code) const;
    // The department keeps stock: LocationID takes its location.
    bool Get_LocationID(const QString& revenueCode);
    void mshflexList_Click();

    // ---- Buttons (frm_recievable_post.cpp) ---------------------------------------
    void Command1_Click(int index);
    void cmdSave_Click();
    void cmdIgnore_Click();
    void cmdSearchPatient_Click();
    void cmdDelete_Click();

    // ---- The entry box's Enter work (frm_recievable_entry.cpp, _items.cpp) -------
    bool enterWork(int row, int col);

    // ---- Re-print and cancel (frm_recievable_cancel.cpp) -------------------------
    void cmdOption_Click(int index);
    void Reprint_ChargeSlip();
    void mshflexList_DblClick();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::ChosenLine* choice_;
    ui::EntryGridConfig gridConfig();
    void layOut();
    // The grid as the window's load leaves it: one empty line, the box over its department.
    void initialiseEntry();
    // Lines are typed and priced only for a patient whose header is loaded.
    void allowEntry(bool allowed);
    void clearHeader();
    void loadInPatientHeader();
    void loadOutPatientHeader();
    // The list empty and its buttons off: another patient, nothing to cancel.
    void resetPostedList();
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);

    bool enterDepartment(int row);
    bool enterQuantity(int row);
    bool enterOxygenQuantity(int row, const QString& typed);
    bool enterUnitPrice(int row);
    bool enterAmount(int row);
    bool enterItem(int row);
    bool lookUpDoctorFee(int row);
    bool lookUpService(int row);
    bool lookUpStockItem(int row);
    bool takeDosage(int row, const QString& itemName, double stockOnHand);
    bool acceptPrice(int row);

    bool confirmSave();
    QString postLines(const QVector<int>& rows);
    void printSlip(const QString& slipNumber);
    charges::ChargeSlipPatient slipPatient() const;

    charges::PostedCharge postedChargeOf(int row) const;
    void cancelPostedCharge();
    bool validateCancel();

    receivables::SharedPatientKeeper keptPatient_;
    bool headerLoaded_ = false;
    // The admission the grid's lines were typed and priced for.
    QString linesFor_;
};
