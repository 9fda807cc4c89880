// frmCSREntry, "Central Supply Request Entry": the central-supply items the
// station requests for the chart's patient, typed into an entry grid where
// each item passes its checks and is priced, then saved to the nursing log
// book in one transaction. Opened only by the chart's central-supply gate.
#pragma once

#include "supply_entry_rules.h"

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class EntryGrid;
class EntryGridView;
class FlexGrid;
}  // namespace ui

class frmCSREntry : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmCSREntry(QWidget* parent = nullptr);

    static constexpr int kSave = 0;
    static constexpr int kClose = 1;
    static constexpr int kDelete = 2;

    QLabel* Label1;
    ui::EntryGridView* entryGrid;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    QLabel* lblMessage;
    QVector<QPushButton*> cmdMedOption;  // kSave, kClose, kDelete

    void Form_Load() override;
    void cmdMedOption_Click(int index);
    ui::EntryGrid& engine();

    // The company price of the last company-priced item, kept while the program runs.
    static db::Decimal LastCompanyPrice;

protected:
    // No control box: Escape is Close while nothing is typed, and loses no typed list.
    void reject() override;

private:
    bool enterColumn(int row, int col);
    bool enterCode(int row);
    bool enterQuantity(int row);
    bool enterStat(int row);
    void refuseQuantity(int row);
    bool heldByAnotherRow(const QString& code) const;
    db::Decimal priceOf(const QString& code, db::Decimal ownPrice);
    int lastEntryColumn() const;
    void markStatColumn();
    void deleteCurrentRow();
    void deleteEnteredRow(int row);
    void save();
    QVector<medication::supply::SupplyRow> rows() const;
    bool askValidatedUser();
    void postRequests(const QVector<medication::supply::SupplyRow>& rows);
    void Print_Request();
    void closeWindow();
    void startList();
};
