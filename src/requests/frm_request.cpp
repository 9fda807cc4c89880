/*
 * Builds the request entry window, prepares its grids and carries the accepted lines to the chart.
 * Form_Load lays out the grids, Form_Activate applies the department's exemptions, and Enter in a
 * cell reaches enterWork through the callback set in entryConfig. Two grids hold the state
 * together: mshflexEntry has the typed lines, and the hidden mshflexProfileList has the members of
 * the profiles among them, so removing a line must be matched in both. Accept passes both on to
 * frmFinal before the window unloads, while Exit unloads without passing on anything.
 */
#include "frm_request.h"

#include "chart/frm_final.h"
#include "chart/frm_remarks.h"
#include "chart/tabs/orders_page.h"

#include "platform/db/column_widths.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_order_results.h"
#include "shared/profile_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace requests;

namespace {

constexpr int kGridWidth = 11295;  // twips

const QString kCodeHint = QStringLiteral(
    "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key");

// The profile grid's columns, the chart's alike.
constexpr int kProfileColumns = 4;

}  // namespace

frmRequest::frmRequest(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmRequest"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 8));

    fraReq = new QGroupBox(this);
    // entryConfig runs before entry is assigned. The callback it stores reaches the engine through
    // entry, so it must not be called until this line is done.
    entry = new ui::EntryGridView(entryConfig(), fraReq);
    mshflexEntry = entry->mshflexEntry;
    txtEntry = entry->txtEntry;
    auto* reqLayout = new QVBoxLayout(fraReq);
    reqLayout->addWidget(entry);

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setFont(QFont(QStringLiteral("Arial"), 10));
    lblMessage->setFrameShape(QFrame::Box);
    (new QVBoxLayout(fraMessage))->addWidget(lblMessage);
    entry->setMessageLabel(lblMessage);

    // Never shown, yet its text is the department that enterCode looks exams up in and that
    // handOverLines writes on the lines. Department() separately drives the activation exemptions
    // and the quantity check, so the two must carry the same code.
    txtDept = new QLineEdit(this);
    txtDept->setReadOnly(true);
    txtDept->hide();

    // Created in the order of the Option enum, since the index goes to cmdOption_Click; on screen
    // they stand as Delete, Accept, Exit.
    cmdOption = {new QPushButton(QStringLiteral("&Accept"), this),
                 new QPushButton(QStringLiteral("&Exit"), this),
                 new QPushButton(QStringLiteral("&Delete"), this)};
    for (int index = 0; index < cmdOption.size(); ++index) {
        cmdOption[index]->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        cmdOption[index]->setAutoDefault(false);
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
    }

    mshflexProfileList = new ui::FlexGrid(this);
    mshflexProfileList->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraMessage, 1);
    bottom->addWidget(cmdOption[kDelete]);
    bottom->addWidget(cmdOption[kAccept]);
    bottom->addWidget(cmdOption[kExit]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraReq, 1);
    layout->addLayout(bottom);
    resize(ui::twipsToPixels(11520), ui::twipsToPixels(4530));

    // The calls form a chain, each starting at the widget where the one before ended: entry box,
    // Accept, Exit, grid, Delete.
    setTabOrder(txtEntry, cmdOption[kAccept]);
    setTabOrder(cmdOption[kAccept], cmdOption[kExit]);
    setTabOrder(cmdOption[kExit], mshflexEntry);
    setTabOrder(mshflexEntry, cmdOption[kDelete]);
    ui::freeTextBoxes(this);
}

ui::EntryGridConfig frmRequest::entryConfig() {
    ui::EntryGridConfig config;
    config.formatString = QStringLiteral(" |<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
                          QStringLiteral("|<QTY|<AMOUNT|<SECTION|STAT|<REMARKS");
    config.cols = kEntryColumns;
    // This list and the one below go by column position, 0 to 7: position 3, QTY in the format
    // string, has length 2 and is the one marked numeric.
    config.maxLength = {0, 4, 45, 2, 6, 3, 1, db::width::kRequestRemarks};
    config.numeric = {false, false, false, true, false, false, false, false};
    config.exempt = QVector<int>(8, 0);
    config.hints = {{kCode, kCodeHint},
                    {kStat, QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine")},
                    {kRemarks, QStringLiteral("Type additional Remarks.....")}};
    config.requiredColumns = {kCode, kDescription, kQty, kAmount};
    config.itemColumn = kDescription;
    config.openWithoutItem = {kCode};
    config.valueColumns = {kQty};
    // moves starts false, so work that an error cuts short inside Trapped does not report that the
    // cursor may move on.
    config.enterWork = [this](ui::EntryGrid&, int row, int col) {
        bool moves = false;
        Trapped([&] { moves = enterWork(row, col); });
        return moves;
    };
    return config;
}

void frmRequest::Form_Load() {
    Trapped([this] {
        entry->Load();
        // Under the STAT by-pass every line goes STAT, and the nurse may not say otherwise.
        if (IsStatByPass) grid().ExcemptColumns[4] = kStat;
        // A thirteenth of the grid is 11295 / 13 = 868.8, rounded to 869 twips; with the extras,
        // the section column gets 1069 and the remarks 3519.
        const auto part = [](int extra) { return int(std::lround(kGridWidth / 13.0)) + extra; };
        mshflexEntry->setColWidth(0, 1);
        // Reads the width of column 0, so that one must be set first: 1 + 4000 twips.
        mshflexEntry->setColWidth(kDescription, mshflexEntry->ColWidth(0) + 4000);
        mshflexEntry->setColWidth(kCode, part(0));
        mshflexEntry->setColWidth(kQty, part(0));
        // The amount is squeezed to one twip instead of being shown; its cells are still filled
        // and handed over.
        mshflexEntry->setColWidth(kAmount, 1);
        mshflexEntry->setColWidth(kSection, part(200));
        mshflexEntry->setColWidth(kStat, part(0));
        mshflexEntry->setColWidth(kRemarks, part(2650));
        // The columns from the specimen on have no width: they carry the answers of the remarks
        // window and the unit rate beside the line without showing them.
        for (int col = kSpecimen; col < kEntryColumns; ++col) mshflexEntry->setColWidth(col, 0);
        resetProfileList();
    });
    // Every code entered opens the exam's remarks.
    ui::forms().makeAhead<frmRemarks>();
}

// Leaves a heading and one blank row. Transfer_ProfileList depends on this shape to recognise a
// list without members.
void frmRequest::resetProfileList() {
    mshflexProfileList->clearData();
    mshflexProfileList->setRows(2);
    mshflexProfileList->setCols(kProfileColumns + 1);
    mshflexProfileList->setFormatString(
        QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
        QStringLiteral("|<ProfileID|<ProfileName") + QString(22, QLatin1Char(' ')));
    const int widths[] = {1, 700, 2000, 700, 2000};
    for (int col = 0; col <= kProfileColumns; ++col) mshflexProfileList->setColWidth(col, widths[col]);
}

// Not run by the load, because the department is set between the load and ShowModal, and the
// exemptions depend on it.
void frmRequest::Form_Activate() {
    ActivationExemptions(grid().ExcemptColumns, Department());
}

void frmRequest::ShowModal() {
    Form_Activate();
    ui::showModal(*this);
}

void frmRequest::cmdOption_Click(int index) {
    Trapped([&] {
        switch (index) {
            case kAccept:
                // A quantity left in the box goes to the chart as Enter would take it, or is refused.
                if (!grid().commitPendingEntry()) return;
                // Both transfers read this window's own grids, so they have to finish before the
                // unload.
                handOverLines();
                Transfer_ProfileList();
                ui::Unload(this);
                return;
            case kExit:
                ui::Unload(this);
                return;
            case kDelete:
                deleteCurrentRow();
                return;
            default:
                return;
        }
    });
}

// Passes on the hidden columns as well as the visible ones, except the unit rate, which has
// already gone into the amount. All lines get the one department of this window.
void frmRequest::handOverLines() {
    chart::OrdersPage& orders = *ui::forms().get<frmFinal>()->ordersPage;
    const QString dept = ui::Trim(txtDept->text());
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        const auto cell = [&](int col) { return mshflexEntry->TextMatrix(row, col); };
        // Rows without a code are passed over, such as the blank one left when the last request is
        // deleted.
        if (cell(kCode).isEmpty()) continue;
        chart::OrderLine line;
        line.dept = dept;
        line.code = cell(kCode);
        line.description = cell(kDescription);
        line.qty = cell(kQty);
        line.amount = cell(kAmount);
        line.section = cell(kSection);
        line.stat = cell(kStat);
        line.remarks = cell(kRemarks);
        line.specimen = cell(kSpecimen);
        line.transplant = cell(kTransplant);
        line.dialysis = cell(kDialysis);
        line.amPickUp = cell(kAMPickUp);
        line.portable = cell(kPortable);
        orders.appendOrder(line);
    }
}

void frmRequest::Transfer_ProfileList() {
    const ui::FlexGrid& mine = *mshflexProfileList;
    // Nothing to copy when the first cell is blank and there is no row beyond the first; a longer
    // list is copied even if that cell is blank.
    if (mine.TextMatrix(1, 1).isEmpty() && mine.Rows() <= 2) return;
    ui::FlexGrid& chartList = *ui::forms().get<frmFinal>()->mshflexProfileList;
    for (int row = 1; row < mine.Rows(); ++row) {
        // A blank first row in the chart's list is filled before rows are added. Starting from a
        // heading and a blank row, the first member goes to row 1; the test then finds it filled,
        // so the second makes a third row and goes to row 2.
        int to = 1;
        if (!chartList.TextMatrix(1, 1).isEmpty()) {
            chartList.setRows(chartList.Rows() + 1);
            to = chartList.Rows() - 1;
        }
        for (int col = 1; col <= kProfileColumns; ++col)
            chartList.setTextMatrix(to, col, mine.TextMatrix(row, col));
    }
}

void frmRequest::deleteCurrentRow() {
    ui::EntryGrid& engine = grid();
    // Read once, before the message boxes, so the question, the profile clean-up and the removal
    // all concern the same row.
    const int row = mshflexEntry->Row();
    if (!engine.QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   ui::vbInformation, QStringLiteral("MESSAGE"));
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the request?"), ui::vbQuestion + ui::vbYesNo,
                   QStringLiteral("MESSAGE")) == ui::vbNo)
        return;
    // A profile taken out takes its members out of the hand-over too.
    RemoveProfileRows(ui::Trim(mshflexEntry->TextMatrix(row, kCode)), *mshflexProfileList);
    // The grid keeps its heading and one data row, so the last remaining line is emptied, hidden
    // columns included, and not removed.
    if (mshflexEntry->Rows() <= 2) {
        engine.showInBox(QString());
        for (int col = 1; col < mshflexEntry->Cols(); ++col) mshflexEntry->setTextMatrix(row, col, QString());
    } else {
        mshflexEntry->grid().RemoveItem(row);
        // The engine keeps its own row count, which must drop with the removed row; the cast is
        // needed because the subtraction gives an int.
        engine.RowCounter = qint16(engine.RowCounter - 1);
        // Another line may now be under the cursor, so the box is reloaded; otherwise it would
        // still show the deleted line's text.
        engine.showInBox(mshflexEntry->TextMatrix(mshflexEntry->Row(), mshflexEntry->Col()));
    }
    // Labels are written afresh from 1: with row 2 of 4 removed, the line once labelled 3 becomes
    // 2 and the last becomes 3.
    for (int r = 1; r < mshflexEntry->Rows(); ++r) mshflexEntry->setTextMatrix(r, 0, QString::number(r));
}
