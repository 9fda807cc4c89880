/*
 * Runs an assessment window: a grid where charge lines are typed, its buttons, and a list of
 * assessments already entered. The grid's engine calls back through the configuration made in
 * gridConfig, so an entered cell reaches enterWork and from there the work of its column. A save
 * gathers the complete rows, writes them under one number in one transaction, then reloads the
 * form, prints the slip and may reread the list. A revoke goes from the list's current row, by way
 * of its cashier status, to the revoke procedure and back to the list.
 */
#include "assessment_form.h"

#include "assessment_rules.h"

#include "charges/charge_rules.h"
#include "platform/db/atomically.h"
#include "platform/db/lock_wait.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/settings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace assessment {

namespace {

// Bars separate the columns and "<" aligns each to the left. The seven headings cover the columns
// from the line label to the amount; a window with more columns has no headings for the rest here.
const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

db::Connection& connection() {
    return CurrentUser->sqlConnection();
}

}  // namespace

AssessmentForm::AssessmentForm(const QString& objectName, int cols, const std::map<int, QString>& hints,
                               const QString& listCaption, QWidget* parent)
    : ui::Form(parent), cols_(cols) {
    setObjectName(objectName);
    setFont(QFont(QStringLiteral("Arial"), 9));
    // The entry view comes first because layOut places it in the window and gives it the message
    // label.
    entryView = new ui::EntryGridView(gridConfig(cols, hints), this);
    mshflexEntry = entryView->mshflexEntry;
    txtEntry = entryView->txtEntry;
    layOut(listCaption);
    for (int i = 0; i < Command1.size(); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < cmdOption.size(); ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    // The click is trapped here because mshflexList_Click is called bare; the double click needs
    // no wrapper, as mshflexList_DblClick traps its own work. The keyed list below repeats the
    // same pairing.
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { Trapped([this] { mshflexList_Click(); }); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
    // A line is recognised by the text of its kListLine cell rather than by its row number, so a
    // choice can be found again after a reread has moved the line.
    choice_ = &ui::KeyedList::attach(
        *mshflexList, ui::ChosenLine::cellsOf({kListLine}),
        [this] { Trapped([this] { mshflexList_Click(); }); }, [this] { mshflexList_DblClick(); });
    // Both option buttons act on the chosen line, so both are switched off when there is no longer
    // one.
    choice_->whenChoiceEnds([this] {
        for (QPushButton* actsOnTheLine : cmdOption) actsOnTheLine->setEnabled(false);
    });
}

ui::EntryGrid& AssessmentForm::entry() {
    return entryView->engine();
}

ui::EntryGridConfig AssessmentForm::gridConfig(int cols, const std::map<int, QString>& hints) {
    ui::EntryGridConfig config;
    config.formatString = kEntryFormat;
    config.cols = cols;
    // These lists are read by column position, starting with the label at 0: the department takes
    // 3 characters, the item code 8 and the description 35. In the next list only position 4, the
    // quantity, is numeric. A column inserted among these shifts the entries of all three.
    config.maxLength = {0, 3, 8, 35, 0, 0, 0, 0};
    config.numeric = {false, false, false, false, true, false, false, false};
    config.exempt = {0, 0, 0, 0, 0, 0, 0, 0};
    config.hints = hints;
    config.hintsOnEveryListedColumn = true;
    config.requiredColumns = {kDepartment, kItem, kQuantity};
    config.lastColumn = cols - 1;
    config.leaveLimit = 8;
    config.enterAddRowBelow = 8;
    config.endLimit = cols - 1;
    config.codeColumn = kItem;
    config.sameAsCurrent = {kDepartment};
    config.departmentColumn = kDepartment;
    config.valueColumns = {kQuantity, kUnitPrice, kAmount};
    config.boxHeightFollowsCell = true;
    config.focusAfterDelete = true;
    config.completeRow = [this](const ui::EntryGrid&, int row) { return completeRow(row); };
    // A failure inside a key's work ends the key; the cells written so far stay.
    config.enterWork = [this](ui::EntryGrid&, int row, int col) {
        // Stays false when the work fails partway, so the engine is told that the entry was not
        // accepted.
        bool accepted = false;
        Trapped([&] { accepted = enterWork(row, col); });
        return accepted;
    };
    config.wrapColumn = [this] { return wrapColumn(); };
    return config;
}

void AssessmentForm::layOut(const QString& listCaption) {
    // A button's place in this list is its meaning: the constructor connects it with its index and
    // Command1_Click switches on that index. A change of order here has to be made there too; the
    // order on screen is set separately below.
    Command1 = {new QPushButton(QStringLiteral("&Save"), this),
                new QPushButton(QStringLiteral("&Ignore"), this),
                new QPushButton(QStringLiteral("E&xit"), this),
                new QPushButton(QStringLiteral("&List of Assessment Entered"), this),
                new QPushButton(QStringLiteral("&Delete"), this)};
    cmdOption = {new QPushButton(QStringLiteral("Re-print Assessment Slip"), this),
                 new QPushButton(QStringLiteral("Cancel Assessment"), this)};
    // Nothing is chosen in the list yet, so there is no line to reprint or cancel.
    for (QPushButton* option : cmdOption) option->setEnabled(false);
    lblDeptCode = new QLabel(this);
    lblDeptCode->hide();
    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setWordWrap(true);
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setFont(QFont(QStringLiteral("Arial"), 8));
    (new QVBoxLayout(fraMessage))->addWidget(lblMessage);
    entryView->setMessageLabel(lblMessage);

    // The column keeps its width whatever the hint says, so the grid beside it never jumps.
    auto* buttons = new QWidget(this);
    buttons->setFixedWidth(ui::twipsToPixels(2055));
    buttonColumn_ = new QVBoxLayout(buttons);
    buttonColumn_->setContentsMargins(0, 0, 0, 0);
    // On screen Delete stands first, then Save, Ignore and Exit. The list button, index 3, goes
    // into the bottom row between the two option buttons.
    for (int i : {4, 0, 1, 2}) buttonColumn_->addWidget(Command1[i]);
    buttonColumn_->addWidget(fraMessage);
    buttonColumn_->addStretch();

    fraList = new QGroupBox(listCaption, this);
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionByRow(true);
    txtMessage = new QLabel(fraList);
    txtMessage->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();
    auto* listBox = new QGridLayout(fraList);
    // The list and the message share one cell of the layout, so the text about an empty list
    // appears over the list itself and takes no room while hidden.
    listBox->addWidget(mshflexList, 0, 0);
    listBox->addWidget(txtMessage, 0, 0);

    lblNote =
        new QLabel(QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment "
                                  "entered.Use the Arrow Keys to choose and then press the Enter Key or "
                                  "Double Click the Assessment.."),
                   this);
    lblNote->setWordWrap(true);
    bottomRow_ = new QHBoxLayout;
    bottomRow_->addWidget(lblNote, 1);
    bottomRow_->addWidget(cmdOption[0]);
    bottomRow_->addWidget(Command1[3]);
    bottomRow_->addWidget(cmdOption[1]);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(entryView, 1);
    entryRow->addWidget(buttons);
    leftColumn_ = new QVBoxLayout;
    leftColumn_->addLayout(entryRow, 3);
    leftColumn_->addWidget(fraList, 3);
    leftColumn_->addLayout(bottomRow_);
    whole_ = new QHBoxLayout(this);
    whole_->addLayout(leftColumn_, 1);
}

bool AssessmentForm::enterWork(int row, int col) {
    switch (col) {
        case kDepartment:
            return enterDepartment(row);
        case kItem:
            return enterItem(row);
        case kQuantity:
            return enterQuantity(row);
        case kUnitPrice:
            return enterUnitPrice(row);
        case kAmount:
            return enterAmount(row);
        // A column without work of its own, such as the description, accepts the entry as it is.
        default:
            return true;
    }
}

std::map<int, QString> AssessmentForm::entryHints(const QString& quantityDots, const QString& amountDots) {
    return {{kDepartment, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
            {kItem, QStringLiteral(
                        "Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
            {kQuantity, QStringLiteral("Type how many quantity to charge") + quantityDots},
            {kAmount, QStringLiteral("Type the total amount to charge") + amountDots}};
}

void AssessmentForm::loadGrid() {
    entryView->Load();
    mshflexEntry->setTextMatrix(1, 0, QStringLiteral(" 1"));
    const int quantityWidth = 1000;
    mshflexEntry->setColWidth(kQuantity, quantityWidth);
    // Reads the description's width before it is replaced below. With a width of 1800 the label
    // gets 1800 / 3 + 50 = 650, and the department and item 650 * 2 - 300 = 1000 each; the
    // description itself then becomes 4000.
    const int labelWidth = mshflexEntry->ColWidth(kDescription) / 3 + 50;
    mshflexEntry->setColWidth(kLabel, labelWidth);
    mshflexEntry->setColWidth(kDepartment, labelWidth * 2 - 300);
    mshflexEntry->setColWidth(kItem, labelWidth * 2 - 300);
    mshflexEntry->setColWidth(kDescription, quantityWidth * 4);
    // The settings are read before the next two lines because IsShowAmount decides them. A width
    // of 0 only hides the price and amount: their cells are still filled and saved.
    Load_HospitalSettings();
    mshflexEntry->setColWidth(kUnitPrice, IsShowAmount ? 1000 : 0);
    mshflexEntry->setColWidth(kAmount, IsShowAmount ? 1000 : 0);
    // The columns after the amount carry data for the save and are not meant to be seen: those
    // before kPsiFlag are 1 wide, the rest 0. The loop ends at the grid's own column count, so a
    // narrower window is not asked for columns it lacks.
    for (int col = kLocation; col < mshflexEntry->Cols(); ++col)
        mshflexEntry->setColWidth(col, col < kPsiFlag ? 1 : 0);
    entry().PutTextBox(kDepartment, 1);
    // The list stays disabled until Load_EntryList has read at least one line into it.
    mshflexList->setEnabled(false);
}

QString AssessmentForm::cell(int row, int col) const {
    // The walk-in's and the cash grid end before the clinical window's columns.
    return col < mshflexEntry->Cols() ? mshflexEntry->TextMatrix(row, col) : QString();
}

// Unlike cell, this does not check the column, so the caller must name one that this window's grid
// has.
void AssessmentForm::setCell(int row, int col, const QString& text) {
    mshflexEntry->setTextMatrix(row, col, text);
}

// Empties the row from the department up to the column given, leaving the line's label, and brings
// the entry back to the department. The box is emptied too, as it holds its own copy of the text
// being typed.
void AssessmentForm::clearLine(int row, int to) {
    mshflexEntry->clearCells(row, kDepartment, to);
    entry().setBoxText(QString());
    entry().setCol(kDepartment);
    entry().mshflexEntry_EnterCell();
}

// ---- Buttons ---------------------------------------------------------------------------

void AssessmentForm::Command1_Click(int index) {
    Trapped([&] {
        switch (index) {
            case 0:
                cmdSave_Click();
                break;
            case 1:
                cmdIgnore_Click();
                break;
            case 2:
                ui::Unload(this);
                break;
            case 3:
                Load_EntryList();
                break;
            case 4:
                cmdDelete_Click();
                break;
            default:
                break;
        }
    });
}

void AssessmentForm::cmdOption_Click(int index) {
    Trapped([&] {
        if (index == 0)
            reprint();
        else if (index == 1)
            revokeCurrentLine();
    });
}

void AssessmentForm::mshflexList_DblClick() {
    Trapped([this] { revokeCurrentLine(); });
}

void AssessmentForm::focusAfterBlankSave() {
    txtEntry->setFocus();
}

// Reads through cell, so a column that the window's grid does not have reaches the save as empty
// text.
AssessmentLine AssessmentForm::lineOf(int row) const {
    AssessmentLine line;
    line.department = cell(row, kDepartment);
    line.item = cell(row, kItem);
    line.quantity = cell(row, kQuantity);
    line.amount = cell(row, kAmount);
    line.psiFlag = cell(row, kPsiFlag);
    line.initialPsi = cell(row, kInitialPsi);
    line.lastPsi = cell(row, kLastPsi);
    line.tank = cell(row, kTank);
    line.specimen = cell(row, kSpecimen);
    line.remarks = cell(row, kRemarks);
    return line;
}

void AssessmentForm::cmdSave_Click() {
    if (!readyToSave()) return;
    // Comes before the rows are gathered, so that a value still being typed counts towards its
    // row; a refused value ends the save here with nothing written.
    if (!entry().commitPendingEntry()) return;
    QVector<int> complete;
    // Row 0 holds the headings. An incomplete row is passed over without a message: if rows 1 and
    // 3 are complete and row 2 lacks its quantity, rows 1 and 3 are saved.
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        if (completeRow(row)) complete << row;
    // No complete line is nothing to save, and no slip to print.
    if (complete.isEmpty()) {
        const Texts words = texts();
        ui::MsgBox(words.blankSave, ui::vbExclamation, words.blankSaveTitle);
        focusAfterBlankSave();
        return;
    }
    // A quantity filled around the entry's checks is read here by the same rule,
    // before anything is asked or written.
    for (int row : complete)
        if (!quantityReadable(row, cell(row, kQuantity))) return;
    if (!mayWrite()) return;
    // Settled before the transaction, since the answer decides whether the print rows are written
    // as part of it.
    const SlipPrinting printing = printsSlip();
    const bool print = printing.print;
    Get_ServerDate();
    // Read once, so that each line and the printed slip carry the same header. The header, number
    // and remarks are kept in locals because Form_Load reloads the window before the slip is
    // printed from them.
    const AssessmentHeader saved = header();
    QString remarks;
    QString number;
    // The number, the lines, their readings and the slip's print rows: all of them or none.
    db::atomically(connection(), [&] {
        // The number is assigned inside the transaction and used after it, for the print call here
        // and for the slip's name and printing below.
        number = writeLines(complete, saved, remarks);
        if (print) connection().execute(AssessmentQueries::printCall(procedures().print, number, false));
    });
    // The lines are saved: what fails from here on leaves them saved once, the
    // grid emptied, and tells the nurse so rather than that the save failed.
    const ui::AfterCommit committed(QStringLiteral("The assessment was posted"),
                                    ui::AfterCommit::OneBoxAtEnd{});
    const QString listUnread = QStringLiteral("the list could not be read again");
    committed.then(listUnread, [this] { Form_Load(); });
    txtEntry->setFocus();
    const PostedSlip slip{committed.whatStands(), QStringLiteral("assessment slip ") + number,
                          QStringLiteral("click the assessment in the List of Assessment Entered and press "
                                         "Re-print Assessment Slip.")};
    // Printing waits until the lines are committed, so no slip is printed for an assessment that
    // was rolled back.
    if (print) PrintPostedSlip(slip, [&] { printSlip(number, saved, remarks); });
    TellSlipNotPrinted(printing, slip);
    if (listsAfterSave()) committed.then(listUnread, [this] { Load_EntryList(); });
}

// Expects at least one row: with none, no number is taken and an empty one is returned. The caller
// supplies the transaction that holds the calls together.
QString AssessmentForm::writeLines(const QVector<int>& rows, const AssessmentHeader& saved,
                                   QString& remarks) {
    const AssessmentProcedures calls = procedures();
    QString number;
    // Emptied at the start so that the text holds only the remarks of the lines written in this
    // run.
    remarks.clear();
    for (int row : rows) {
        // Taken at the first row and kept for the others: three rows use one number from the
        // series, not three.
        if (number.isEmpty()) number = TakeAssessmentNumber(series());
        const AssessmentLine line = lineOf(row);
        connection().execute(
            AssessmentQueries::entryCall(calls.entry, saved, number, line, remarksAndSpecimen()));
        if (remarksAndSpecimen()) remarks = withRemark(remarks, line.department, line.remarks);
        // An oxygen line needs a second call for its readings, made under the same number right
        // after the line's own entry.
        if (charges::isPsiLine(line.department, line.psiFlag))
            connection().execute(AssessmentQueries::oxygenCall(saved, number, line));
    }
    return number;
}

void AssessmentForm::cmdIgnore_Click() {
    // Goes from the last row up, because deleting a row moves those below it: with rows 1 to 3,
    // deleting 3 first leaves 2 and 1 where they were, while going down would skip rows.
    for (int row = mshflexEntry->Rows() - 1; row >= 1; --row) entry().DeleteRow(row);
    entry().setRow(1);
    entry().setCol(kDepartment);
    entry().mshflexEntry_EnterCell();
    txtEntry->setFocus();
}

void AssessmentForm::cmdDelete_Click() {
    const int row = mshflexEntry->Row();
    if (!entry().QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   ui::vbInformation, QStringLiteral("MESSAGE"));
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the request?"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("MESSAGE")) == ui::vbYes) {
        // More than two rows means the headings and at least two lines, so one can be removed. A
        // sole line is emptied instead, which leaves the nurse a row to type in.
        if (mshflexEntry->Rows() > 2) {
            mshflexEntry->grid().RemoveItem(row);
            // The engine keeps its own count of rows, and the row was removed from the grid
            // directly, so the count is lowered by hand.
            entry().RowCounter = qint16(entry().RowCounter - 1);
            // The box still holds the text of the removed row; it is given that of the cell now
            // current, so the old text is not carried into another line.
            entry().setBoxText(cell(mshflexEntry->Row(), mshflexEntry->Col()));
        } else {
            mshflexEntry->clearCells(row, kDepartment, mshflexEntry->Cols() - 1);
            entry().setBoxText(QString());
        }
    }
    for (int r = 1; r < mshflexEntry->Rows(); ++r) setCell(r, kLabel, QString::number(r));
}

// ---- The list of assessments ---------------------------------------------------------------

void AssessmentForm::Load_EntryList(OnFailedRead onFailure) {
    // The window reads the list again whenever it comes back to the front: a
    // line the nurse chose stays the current one, so a cancel never falls on
    // another line. Until she chooses, line 1 is current. It writes nothing:
    // a lock held elsewhere only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    // The same query serves as the key under which the choice is kept and as the text that is
    // read, so it is built once for both.
    const QString query = statusQuery();
    bool none = true;
    const bool held = choice_->reread(query, [&] {
        // Read first where a failed read must leave the lines as they were;
        // after the nurse's own save or revoke they are out of date, and go.
        db::Recordset lines;
        // Only one of the two reads in this block runs: lines opened here are still open further
        // down, and the second read is then skipped.
        if (onFailure == OnFailedRead::KeepShown) lines = hospital_query::Ask(query);
        // The headings last read stay over a list emptied for a read that may
        // fail: the columns keep saying what they hold.
        QStringList headings;
        for (int col = 0; col < mshflexList->Cols(); ++col) headings << mshflexList->TextMatrix(0, col);
        mshflexList->grid().Clear();
        // One row for the headings and one blank row, which is what remains on screen if the read
        // below fails.
        mshflexList->setRows(2);
        mshflexList->setCols(listColumns());
        for (int col = 0; col < headings.size() && col < mshflexList->Cols(); ++col)
            mshflexList->setTextMatrix(0, col, headings[col]);
        if (!lines.isOpen()) lines = hospital_query::Ask(query);
        none = lines.eof();
        if (!none) mshflexList->bindRecordset(lines);
        const QVector<int> widths = listWidths();
        for (int col = 0; col < mshflexList->Cols() && col < widths.size(); ++col)
            mshflexList->setColWidth(col, widths[col]);
        // The headings are the list procedure's own names and the cells its values
        // ("ASSESSMENT #", a date and time, "REVOKED"): none is shown cut.
        mshflexList->widenColumnsToTheirTexts();
        txtMessage->setText(texts().noAssessment);
        txtMessage->setVisible(none);
        mshflexList->setEnabled(!none);
    });
    // An empty list holds no choice: the next lines listed start afresh.
    if (none) choice_->forget();
    if (none) return;
    cmdOption[1]->setVisible(true);
    // When the chosen line was found again, the current row is left alone; moving it to 1 would
    // turn a later cancel on another assessment.
    if (!held) mshflexList->setRow(1);
}

void AssessmentForm::readSettingsForChosenLine() {
    const db::AtStage reading(db::ActionStage::Reading);
    Load_HospitalSettings();
}

// Reached from the Cancel Assessment button and from a double click alike, so the checks on the
// row stand here and not in the handlers. Row 0 is the headings and is no assessment.
void AssessmentForm::revokeCurrentLine() {
    const int row = mshflexList->Row();
    if (row < 1 || row >= mshflexList->Rows()) return;
    // A list that could not be read is left one blank row: no line to revoke.
    if (mshflexList->TextMatrix(row, kListLine).trimmed().isEmpty()) return;
    const Texts words = texts();
    // Only an open line goes on to the revoke; one already revoked or already given at the cashier
    // gets its message and nothing is written.
    switch (cashierStatus(mshflexList->TextMatrix(row, kListStatus))) {
        case CashierStatus::Revoked:
            ui::MsgBox(words.revoked, ui::vbExclamation, QStringLiteral("Message"));
            return;
        case CashierStatus::Given:
            ui::MsgBox(words.given, ui::vbExclamation, QStringLiteral("Message"));
            return;
        case CashierStatus::Open:
            break;
    }
    db::executeAtomically(connection(),
                          AssessmentQueries::revokeCall(procedures().revoke, revokeAdmission(),
                                                        mshflexList->TextMatrix(row, kListLine)));
    // Switched off as soon as the revoke is through and before the list is read again, so a failed
    // reread does not leave the button ready for the line just revoked.
    cmdOption[1]->setEnabled(false);
    // The reread stands apart from the revoke, so its failure is told as a list that could not be
    // read and not as a revoke that failed.
    AfterSave(QStringLiteral("The assessment was revoked but the list could not be read again"),
              [this] { Load_EntryList(); });
}

// Serves a slip already saved, under its existing number. The last argument is true here, where
// cmdSave_Click passes false for a slip written for the first time.
void AssessmentForm::rewriteSlipPrintRows(const QString& number) {
    // The procedure deletes the slip's rows before it writes them again: a
    // lock met at the writing must not leave them deleted.
    db::executeAtomically(connection(), AssessmentQueries::printCall(procedures().print, number, true));
}

}  // namespace assessment
