// frmCharge, "POST CHARGES": the station posts its own charges to the chart
// patient's account. The nurse types lines of one charge slip into the entry
// grid (department, item, quantity, price), saves them under one slip number,
// and sees the admission's posted charges below.
#pragma once

#include "charge_cancel_queries.h"
#include "charge_entry_layout.h"
#include "charge_queries.h"
#include "charge_slip_print.h"
#include "chart_header.h"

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

namespace chart {
struct WindowHandOver;
}

namespace inhouse {
class clsDrug;
}

class frmCharge : public ui::Form, public charges::ChartHeader {
    Q_OBJECT
public:
    explicit frmCharge(QWidget* parent = nullptr);

    // Entry grid columns that the line entry fills and the posting reads.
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
        kReferencePrice,
        kApprovedBy,
        kInitialPsi,
        kLastPsi,
        kTankNumber,
        kDosage = 18,
        kColumns
    };

    ui::EntryGridView* entryView;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    QVector<QPushButton*> Command1;  // (0) Save, (1) Ignore, (2) Exit, (3) Refresh, (4) Delete
    QLabel* lblDeptCode;             // the station id the chart hands over (hidden)
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QPushButton* cmdCDF;
    QGroupBox* fraList;
    ui::FlexGrid* mshflexList;
    QLabel* txtMessage;  // "No Charges Entered"
    QGroupBox* frOxLegend;
    QLabel* lblNote;
    QPushButton* cmdCloseTank;
    QVector<QPushButton*> cmdOption;  // (0) Reprint, (1) Revoke
    QTreeWidget* lvwDepartments;

    ui::EntryGrid& entry();

    void Form_Load() override;
    void Form_Activate();
    // What the chart's post-charges action hands over, then the window shown.
    void openFromChart(const chart::WindowHandOver& handOver);

    void Load_EntryList();
    bool Check_DeptCode(const QString& code) const;
    // The stock location of a charge code; nullopt when it has none.
    std::optional<QString> Get_LocationID(const QString& chargeCode) const;
    void mshflexList_Click();
    void cmdCDF_Click();
    // Enabled when the chart's admission has a CDF balance worth showing.
    void refreshCdfButton();

    // ---- Buttons -------------------------------------------------------------
    void Command1_Click(int index);
    void cmdSave_Click();
    void cmdIgnore_Click();
    void cmdDelete_Click();

    // The entry box's Enter work on one column; true lets the cursor move on.
    bool enterWork(int row, int col);

    // ---- Oxygen tanks (frm_charge_oxygen.cpp) -----------------------------------
    void cmdCloseTank_Click();
    bool Check_OpenTank(const QString& idNum);
    bool Check_TankExists(const QString& slip, const QString& idNum);
    bool Check_TankClosed(const QString& slip, const QString& idNum, bool silent);
    void Paint_NegativeRows();
    void Paint_TankRows();
    // ---- The slip on paper; the cancel of a posted line -----------------------
    void cmdOption_Click(int index);  // (0) Reprint, (1) Revoke
    void Print_ChargeSlip(const QString& slipNumber);
    void Reprint_ChargeSlip();
    void mshflexList_DblClick();

protected:
    bool event(QEvent* event) override;

private:
    ui::EntryGridConfig gridConfig();
    void layOut();
    void setColumnWidths();
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);

    // Line entry, by column.
    bool enterDepartment(int row);
    bool enterItem(int row);
    bool enterQuantity(int row);
    bool enterUnitPrice(int row);
    // The line priced at a unit price the nurse typed (or was given back).
    void priceLine(int row, const QString& price);
    bool enterAmount(int row);
    bool lookUpStockItem(int row, const QString& location);
    bool refuseNoStock(int row, const QString& itemName);
    bool passesFormulary(const QString& code, const QString& location);
    bool takeDosage(int row, const inhouse::clsDrug& drug);
    bool lookUpDoctorFee(int row);
    std::optional<QString> pickDoctorFee(int row);
    bool lookUpService(int row);
    bool acceptPrice(int row);
    // Columns 1 to 14 and the box emptied, the cursor on the line's department.
    void clearLine(int row);
    // The stat surcharge on the line's amount; a PSI line's own amount is the base.
    void askStat(int row, std::optional<db::Decimal> amount = std::nullopt);
    bool enterOxygenQuantity(int row, const QString& typed);
    bool refuseSecondTank(int row);

    // Posting.
    bool confirmSave();
    charges::PostingLine lineOf(int row) const;
    QString postLines(const QVector<int>& rows);  // the slip number the lines took
    void postLine(charges::PostingContext& context, const charges::PostingLine& line);
    void openTank(const charges::PostingContext& context, const charges::PostingLine& line);
    void tellTanksOpened();
    bool saving_ = false;
    int tanksOpened_ = 0;  // by the posting under way, told once it is committed

    charges::ChargeSlipPatient slipPatient() const;
    charges::PostedCharge postedChargeOf(int row) const;
    void cancelPostedCharge();
    bool validateCancel();
    ui::ChosenLine* choice_;
};
