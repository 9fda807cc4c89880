// What the three assessment windows share: the entry grid with its floating
// box, the button bar (Save, Ignore, Exit, List, Delete), the message frame,
// the list of the assessments entered with its re-print and cancel buttons,
// and the save that writes a slip's lines under one number in one
// transaction. Each window says what differs: its header, its departments,
// its line entry, its procedures, its slip and its words.
#pragma once

#include "assessment_numbers.h"
#include "assessment_queries.h"

#include "charges/charge_rules.h"
#include "platform/ui/entry_grid/entry_grid_config.h"
#include "platform/ui/form.h"
#include "shared/slip_printing.h"

#include <QVector>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {
class EntryGrid;
class EntryGridView;
class ChosenLine;
class FlexGrid;
}  // namespace ui

namespace assessment {

class AssessmentForm : public ui::Form {
    Q_OBJECT
public:
    // Entry grid columns (the walk-in grid stops at kARCode).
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
        kPsiFlag = 11,
        kInitialPsi,
        kLastPsi,
        kTank,
        kSpecimen,
        kRemarks
    };
    // Columns of the list of assessments the windows read.
    enum ListColumn {
        kListLine = 1,
        kListName = 2,
        kListDepartment = 3,
        kListNumber = 6,
        kListDate = 9,
        kListStatus = 11,
        kListRemarks = 12
    };

    ui::EntryGridView* entryView;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    QVector<QPushButton*> Command1;   // (0) Save, (1) Ignore, (2) Exit, (3) List, (4) Delete
    QVector<QPushButton*> cmdOption;  // (0) Re-print, (1) Cancel Assessment
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QLabel* lblDeptCode;  // the station id (hidden)
    QGroupBox* fraList;
    ui::FlexGrid* mshflexList;
    QLabel* txtMessage;  // "No Assessment Entered"
    QLabel* lblNote;

    ui::EntryGrid& entry();

    void Command1_Click(int index);
    void cmdOption_Click(int index);
    virtual void mshflexList_Click() = 0;
    void mshflexList_DblClick();
    // What a list that cannot be read shows: nothing after the nurse's own
    // save or revoke, the lines as they were on a read she did not ask for.
    enum class OnFailedRead { Empty, KeepShown };
    void Load_EntryList(OnFailedRead onFailure = OnFailedRead::Empty);

    void cmdSave_Click();
    void cmdIgnore_Click();
    void cmdDelete_Click();
    // The list's current line revoked, unless the cashier processed it or it was revoked.
    void revokeCurrentLine();

    // The entry box's Enter work on one column; true lets the cursor move on.
    bool enterWork(int row, int col);
    // The stock location of a department; nullopt when it has none.
    std::optional<QString> Get_LocationID(const QString& department) const;

protected:
    AssessmentForm(const QString& objectName, int cols, const std::map<int, QString>& hints,
                   const QString& listCaption, QWidget* parent);

    // The windows' words where they differ.
    struct Texts {
        QString blankSave;
        QString blankSaveTitle;  // empty: the program's title
        QString revoked;
        QString given;
        QString noAssessment;
    };
    virtual Texts texts() const = 0;
    virtual int listColumns() const = 0;
    virtual QVector<int> listWidths() const = 0;
    virtual QString statusQuery() const = 0;
    virtual AssessmentProcedures procedures() const = 0;
    virtual AssessmentSeries series() const = 0;
    virtual int wrapColumn() const = 0;
    // Refusals of the window's own before the blank-grid check (the walk-in's name).
    virtual bool readyToSave() { return true; }
    // The admission the revoke names ("CASH" for the walk-in's).
    virtual QString revokeAdmission() const = 0;
    virtual bool completeRow(int row) const = 0;
    // Columns the per-window work runs after the save's checks: confirmation,
    // validation, the requesting doctor; false stops with nothing written.
    virtual bool mayWrite() = 0;
    virtual AssessmentHeader header() const = 0;
    virtual AssessmentLine lineOf(int row) const;
    virtual bool remarksAndSpecimen() const { return false; }
    // The walk-in's list is filled only on request and after a revoke.
    virtual bool listsAfterSave() const { return true; }
    // Whether this save prints its slip (asked before the lines are written).
    virtual SlipPrinting printsSlip() = 0;
    // After the commit: the slip of the number saved.
    virtual void printSlip(const QString& number, const AssessmentHeader& header, const QString& remarks) = 0;
    virtual void reprint() = 0;
    // The settings a line chosen on the list shows its buttons by: a read the
    // nurse asked for, so a lock held elsewhere only keeps them from being read now.
    static void readSettingsForChosenLine();
    // A re-print's print rows of the slip, written again from its lines as they stand.
    void rewriteSlipPrintRows(const QString& number);
    // The empty box, where the blank-save refusal sends the nurse.
    virtual void focusAfterBlankSave();

    // The words of the line entry where the windows differ.
    struct LineWords {
        charges::Refusal notFound;
        charges::Refusal notFoundListed;
        charges::Refusal inactive;
        charges::Refusal sameStockTyped;
        charges::Refusal sameStockListed;
        charges::Refusal sameService;
        charges::Refusal priceNotAboveZero;
        charges::Refusal totalBelowLeast;
        charges::Refusal quantityNotAboveZero;  // its box words the quantity rule's refusals too
    };
    virtual LineWords lineWords() const = 0;
    // Enter by column; the description and the hidden columns only move on.
    virtual bool enterDepartment(int row) = 0;
    virtual bool enterItem(int row) = 0;
    virtual bool enterQuantity(int row) = 0;
    virtual bool enterUnitPrice(int row) = 0;
    virtual bool enterAmount(int) { return true; }
    virtual void tell(const charges::Refusal& refusal) const;
    // The quantity rule over a typed (or pasted) quantity at the line's unit
    // price, told in the window's quantity box; false after the refusal.
    bool quantityReadable(int row, const QString& typed) const;
    // A quantity typed on a line, taken when its leading number is above zero
    // (anyNumber: 0 too) and the rule holds it; else refused with refuseQuantity.
    bool takesQuantity(int row, const QString& typed, bool anyNumber = false);
    // The refusal told, and the line left without a quantity or an amount:
    // it is not complete until a quantity is taken.
    void refuseQuantity(int row, const charges::Refusal& refusal);

    // Each step answers whether the cursor moves on.
    // A stock item of the department's location; `price` gives the unit price of the drug found.
    bool lookUpStockItem(int row, const QString& location, bool checkInactive);
    virtual QString stockPrice(const QString& code) const = 0;
    virtual QString stockARCode(const QString& department) const = 0;
    // The service of the department picked; false when none was picked.
    bool pickService(int row, bool& picked);

    // The window's load of its grid: one blank line, the widths of its columns
    // (the amounts' by the setting, the hidden ones from kLocation on), the box
    // on the first department cell.
    void loadGrid();
    // The hints of the grid's columns; the clinical window's end in dots.
    static std::map<int, QString> entryHints(const QString& quantityDots, const QString& amountDots);

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    // The box on the department of the same row, the line emptied (1 to `to`).
    void clearLine(int row, int to);
    // The number, remarks and rows of the last save, for the slip.
    QString writeLines(const QVector<int>& rows, const AssessmentHeader& header, QString& remarks);

    // The line the nurse chose on the list of slips: the window tells it when
    // it goes behind another and comes to the front again.
    ui::ChosenLine& listChoice() { return *choice_; }

    QVBoxLayout* leftColumn_;
    QHBoxLayout* whole_;
    QVBoxLayout* buttonColumn_;
    QHBoxLayout* bottomRow_;
    int cols_;

private:
    ui::EntryGridConfig gridConfig(int cols, const std::map<int, QString>& hints);
    // The line the nurse picked, kept through the list's re-reads.
    ui::ChosenLine* choice_;
    void layOut(const QString& listCaption);
};

}  // namespace assessment
