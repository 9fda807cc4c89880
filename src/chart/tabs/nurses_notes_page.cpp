/*
 * Lets a nurse write a note on one tab, and list, read, delete and print earlier notes on the
 * other. Loading takes the server's time, sets the entry fields and rereads the list; choosing a
 * line fetches that note and records its number in chosenNote_. Delete and Print Selection act on
 * chosenNote_, not on the grid's current row, so it must be empty whenever no note is shown.
 * Saving and deleting both ask for user validation first, change the database, and then reread the
 * notes.
 */
#include "nurses_notes_page.h"

#include "nurses_notes_queries.h"
#include "nurses_notes_rules.h"
#include "page_widgets.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace chart {

namespace {

// Columns of the notes list, as the list's load lays them out.
enum NotesColumn { kDateTime = 1, kShift, kAuthor, kAuthorID, kTransNum, kNotesColumns };

// Asked for on each use and not stored, so the page follows whatever connection the current user
// has.
db::Connection& hospital() {
    return CurrentUser->sqlConnection();
}

QString reportPath(const QString& templateName) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Reports/") + templateName;
}

// A box of the shown note's date or time: blank until a note is shown in it,
// as any date it held before would pass for the note's. Blank is a state of
// its own, not a value, so a note written at midnight still shows its time.
class ShownNotePicker : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;
    // A note without a date reads blank too; the box is set even so, to be read afresh.
    void showValue(const QDateTime& value) {
        // Set before setDateTime, since the box asks textFromDateTime for its text and that reads
        // this flag.
        blank_ = !value.isValid();
        setDateTime(value.isValid() ? value : dateTime());
    }

protected:
    // Blankness affects the displayed text alone. The box still holds a date and time, so code
    // must not take its value for a note's while it shows blank.
    QString textFromDateTime(const QDateTime& value) const override {
        return blank_ ? QString() : QDateTimeEdit::textFromDateTime(value);
    }

private:
    bool blank_ = true;
};

QDateTimeEdit* picker(QDateTimeEdit* edit, const QString& format, bool calendar) {
    edit->setDisplayFormat(format);
    edit->setCalendarPopup(calendar);
    edit->setMinimumWidth(ui::twipsToPixels(1500));
    return edit;
}

QComboBox* shiftBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(nurses_notes::shiftNames());
    return box;
}

QPushButton* button(const QString& text, QWidget* parent, const QString& name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumWidth(ui::twipsToPixels(1455));
    return b;
}

}  // namespace

// Builds both tabs and then the parts that need them. The lists of controls get their full size
// first, because the page builders assign by index: lblInfo uses slots 4 to 13, and slots 0 to 3
// stay null, so a loop over it must allow for that.
void NursesNotesPage::build() {
    lblInfo.fill(nullptr, 14);
    dtpNotes.fill(nullptr, 4);
    cboShift.fill(nullptr, 2);
    cmdSaveNotes.fill(nullptr, 3);
    // Created before the builders run, as they use it as the parent of their pages.
    SSNotebookNotes = new QTabWidget(this);
    SSNotebookNotes->setObjectName(QStringLiteral("SSNotebookNotes"));
    SSNotebookNotes->addTab(buildEntryPage(), QStringLiteral("Notes Entry"));
    SSNotebookNotes->addTab(buildPastNotesPage(), QStringLiteral("Past Notes"));
    (new QVBoxLayout(this))->addWidget(SSNotebookNotes);
    // Needs the grid that buildPastNotesPage has just made.
    layOutNotesList();
    // Comes last, when the text boxes of both tabs exist under this page.
    ui::freeTextBoxes(this);
}

QWidget* NursesNotesPage::buildEntryPage() {
    auto* page = new QWidget(SSNotebookNotes);
    dtpNotes[0] = picker(new QDateTimeEdit(page), QStringLiteral("MM/dd/yyyy"), true);
    dtpNotes[1] = picker(new QDateTimeEdit(page), QStringLiteral("hh:mm:ss AP"), false);
    cboShift[0] = shiftBox(page);
    txtNotesEntry = new QPlainTextEdit(page);
    txtNotesEntry->setObjectName(QStringLiteral("txtNotesEntry"));
    txtNotesEntry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSaveNotes[0] = button(QStringLiteral("Save"), page, QStringLiteral("cmdSaveNotes0"));
    // Nothing has been typed yet; txtNotesEntry_Change turns the button on.
    cmdSaveNotes[0]->setEnabled(false);

    auto* when = new QHBoxLayout;
    // The number is the label's slot in lblInfo, and the captions below are matched by position,
    // so both lists must keep the same order.
    const std::initializer_list<std::pair<int, QWidget*>> fields{
        {4, dtpNotes[0]}, {5, dtpNotes[1]}, {6, cboShift[0]}};
    const QStringList captions{QStringLiteral("Date :"), QStringLiteral("Time :"), QStringLiteral("Shift :")};
    int i = 0;
    for (const auto& [index, field] : fields) {
        lblInfo[index] = caption(captions[i++], page, field);
        when->addWidget(lblInfo[index]);
        when->addWidget(field);
        when->addSpacing(12);
    }
    when->addStretch();
    lblInfo[7] = new QLabel(QStringLiteral("Notes...."), page);
    lblInfo[7]->setBuddy(txtNotesEntry);
    auto* save = new QHBoxLayout;
    save->addStretch();
    save->addWidget(cmdSaveNotes[0]);

    auto* v = new QVBoxLayout(page);
    v->addLayout(when);
    v->addWidget(lblInfo[7]);
    v->addWidget(txtNotesEntry, 1);
    v->addLayout(save);

    QObject::connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] { txtNotesEntry_Change(); });
    QObject::connect(cmdSaveNotes[0], &QPushButton::clicked, this, [this] { cmdSaveNotes_Click(0); });
    return page;
}

QWidget* NursesNotesPage::buildPastNotesPage() {
    auto* page = new QWidget(SSNotebookNotes);
    mshflexPrevNotes = grid(page, QStringLiteral("mshflexPrevNotes"));
    cmdDeleteNote = button(QStringLiteral("D&elete Selection"), page, QStringLiteral("cmdDeleteNote"));
    cmdPrintAll = button(QStringLiteral("Print &All Notes"), page, QStringLiteral("cmdPrintAll"));
    // Slots 2 and 3 must hold ShownNotePicker objects, because showNoNote and
    // mshflexPrevNotes_Click cast them to that type without a check.
    dtpNotes[2] = picker(new ShownNotePicker(page), QStringLiteral("MM/dd/yyyy"), false);
    dtpNotes[3] = picker(new ShownNotePicker(page), QStringLiteral("hh:mm:ss AP"), false);
    cboShift[1] = shiftBox(page);
    // No shift is selected until a note is shown; otherwise the first shift would pass for the
    // note's own.
    cboShift[1]->setCurrentIndex(-1);
    txtPrevNotes = new QPlainTextEdit(page);
    txtPrevNotes->setObjectName(QStringLiteral("txtPrevNotes"));
    txtPrevNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblInfo[13] = new QLabel(page);
    lblInfo[13]->setObjectName(QStringLiteral("lblInfo13"));
    lblInfo[13]->setMinimumWidth(ui::twipsToPixels(2500));
    cmdSaveNotes[1] = button(QStringLiteral("Edit"), page, QStringLiteral("cmdSaveNotes1"));
    cmdSaveNotes[2] = button(QStringLiteral("Update"), page, QStringLiteral("cmdSaveNotes2"));
    cmdNotesPrint = button(QStringLiteral("Print Selection"), page, QStringLiteral("cmdNotesPrint"));
    cmdNotesPrint->setEnabled(false);
    // Disabled while editing is not offered, yet the note shown must read as plainly as the one typed.
    QPalette readable = txtPrevNotes->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    for (QWidget* shown :
         std::initializer_list<QWidget*>{dtpNotes[2], dtpNotes[3], cboShift[1], txtPrevNotes})
        shown->setPalette(readable);
    // Placed after the last of the six controls it touches has been created.
    Set_NoteEditing(false);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdDeleteNote);
    listButtons->addWidget(cmdPrintAll);
    listButtons->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(mshflexPrevNotes, 1);
    list->addLayout(listButtons);

    auto* shown = new QGridLayout;
    const std::initializer_list<std::tuple<int, QString, QWidget*>> fields{
        {11, QStringLiteral("Date :"), dtpNotes[2]},
        {10, QStringLiteral("Time :"), dtpNotes[3]},
        {9, QStringLiteral("Shift :"), cboShift[1]},
        {12, QStringLiteral("Entered By:"), lblInfo[13]}};
    int row = 0;
    for (const auto& [index, text, field] : fields) {
        lblInfo[index] = caption(text, page, field);
        shown->addWidget(lblInfo[index], row, 0);
        // The row moves on here and not at the label, so a label and its field share a row.
        shown->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    lblInfo[8] = new QLabel(QStringLiteral("Notes...."), page);
    lblInfo[8]->setBuddy(txtPrevNotes);
    shown->addWidget(lblInfo[8], row++, 0, 1, 2);
    shown->addWidget(txtPrevNotes, row++, 0, 1, 2);
    // The row counter is already one past the notes box. The four fields take rows 0 to 3, the
    // heading 4 and the box 5, so row is 6 here; row 5 gets the spare height and the buttons go
    // into row 6.
    shown->setRowStretch(row - 1, 1);
    auto* noteButtons = new QHBoxLayout;
    noteButtons->addStretch();
    for (QPushButton* b : {cmdSaveNotes[1], cmdSaveNotes[2], cmdNotesPrint}) noteButtons->addWidget(b);
    shown->addLayout(noteButtons, row, 0, 1, 2);
    shown->setColumnStretch(1, 1);

    auto* h = new QHBoxLayout(page);
    h->addLayout(list, 3);
    h->addLayout(shown, 2);

    QObject::connect(mshflexPrevNotes, &ui::FlexGrid::Click, this, [this] { mshflexPrevNotes_Click(); });
    // A note reached by the arrows is the nurse's choice, as a clicked one is,
    // and shows beside the list: its lines alone (often alike) tell no note apart.
    choice_ = &ui::KeyedList::attach(*mshflexPrevNotes, ui::ChosenLine::cellsOf({kTransNum}),
                                     [this] { mshflexPrevNotes_Click(); }, {});
    // The list read again is another list: the note shown goes with the choice.
    choice_->whenChoiceEnds([this] { showNoNote(); });
    QObject::connect(cmdDeleteNote, &QPushButton::clicked, this, [this] { cmdDeleteNote_Click(); });
    QObject::connect(cmdPrintAll, &QPushButton::clicked, this, [this] { cmdPrintAll_Click(); });
    QObject::connect(cmdNotesPrint, &QPushButton::clicked, this, [this] { cmdNotesPrint_Click(); });
    return page;
}

// Puts the list back to its empty state: the titles and one blank line. mshflexPrevNotes_Click
// recognises that blank line by its empty date, so the two methods must agree on it.
void NursesNotesPage::layOutNotesList() {
    mshflexPrevNotes->Clear();
    mshflexPrevNotes->setCols(kNotesColumns);
    mshflexPrevNotes->setRows(2);
    mshflexPrevNotes->setFixedRows(1);
    mshflexPrevNotes->setFixedCols(1);
    // The last column has width 0: the note's number is out of sight but can still be read from
    // the row, both on a click and to identify the chosen line.
    const int widths[kNotesColumns] = {1, 1700, 1000, 2500, 1000, 0};
    const QStringList titles{QString(),
                             QStringLiteral("Date / Time"),
                             QStringLiteral("Day Shift"),
                             QStringLiteral("Entered By"),
                             QStringLiteral("User ID"),
                             QString()};
    for (int col = 0; col < kNotesColumns; ++col) {
        mshflexPrevNotes->setColWidth(col, widths[col]);
        mshflexPrevNotes->setTextMatrix(0, col, titles[col]);
    }
}

void NursesNotesPage::Load_NursesNotes() {
    // The controls are made on demand, so this must run before anything below touches them.
    ensureBuilt();
    Trapped([this] { readNotes(); });
}

// A step that fails ends the load there; the steps before it keep their effect.
void NursesNotesPage::readNotes() {
    // Refreshes ServerDate, from which the date, time and shift below are taken, so the
    // workstation's clock plays no part.
    Get_ServerDate();
    const nurses_notes::NoteDays days =
        nurses_notes::noteDays(header_.txtDateAdmitted->text(), ServerDate.date());
    // The range goes in before the date, because the box holds its date within the range in force;
    // one left from an earlier admission could otherwise alter the new date.
    dtpNotes[0]->setDateRange(days.earliest, days.latest);
    dtpNotes[0]->setDate(ServerDate.date());
    dtpNotes[1]->setTime(ServerDate.time());
    cmdSaveNotes[1]->setEnabled(false);
    cboShift[0]->setCurrentText(nurses_notes::shiftForHour(ServerDate.time().hour()));
    // Layout and fill are handed to choice_ to run, not called directly, so that the choice is
    // dealt with along with the new rows and a choice that ends also clears the note shown.
    choice_->reread(header_.txtId->text(), [this] {
        layOutNotesList();
        fillNotesList();
    });
    txtNotesEntry->setFocus();
}

void NursesNotesPage::fillNotesList() {
    db::Recordset notes = hospital().execute(NursesNotesQueries::notesList(header_.txtId->text()));
    // With no notes the grid is disabled and keeps the blank line from layOutNotesList.
    mshflexPrevNotes->setEnabled(!notes.eof());
    if (notes.eof()) return;
    // One row per note, whatever its first cell holds.
    mshflexPrevNotes->setRows(1 + notes.recordCount());
    // Query fields 0 to 4 go into columns 1 to 5 by position: date, shift, author, user ID and
    // note number. Reordering the query's columns would put another value in the hidden number
    // column, which Delete and Print rely on.
    for (int row = 1; !notes.eof(); notes.moveNext(), ++row)
        for (int col = kDateTime; col < kNotesColumns; ++col)
            mshflexPrevNotes->setTextMatrix(row, col, gridText(notes[col - kDateTime]));
}

// Any change turns Save on, even one that empties the box; cmdSaveNotes_Click makes the check for
// empty text.
void NursesNotesPage::txtNotesEntry_Change() {
    cmdSaveNotes[0]->setEnabled(true);
}

// Serves the Save button, index 0. Empty text is turned away before validation, so the nurse is
// not asked to identify herself for nothing.
void NursesNotesPage::cmdSaveNotes_Click(int index) {
    ensureBuilt();
    // Edit and Update stay disabled: a note, once signed, is corrected by a new note.
    if (index != 0) return;
    if (txtNotesEntry->toPlainText().isEmpty()) {
        ui::MsgBox(QStringLiteral("No Data to Save?"));
        cmdSaveNotes[0]->setEnabled(false);
        return;
    }
    if (!validatedForSaving()) return;
    Trapped([this] { saveNewNote(); });
}

// Shows the validation dialog until it leaves a user ID in ValidatedUserID or the nurse gives up.
// Answering Yes to the question opens the dialog again; it does not save without validation. Any
// other answer returns false and the typed text stays in the box.
bool NursesNotesPage::validatedForSaving() {
    for (;;) {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (!ValidatedUserID.isEmpty()) return true;
        const int answer = ui::MsgBox(QStringLiteral("Unable to continue this transaction! \n"
                                                     "Are you sure you want to save this Nurses Notes?"),
                                      ui::vbYesNo + ui::vbInformation, QStringLiteral("Message"));
        if (answer != ui::vbYes) return false;
    }
}

void NursesNotesPage::saveNewNote() {
    // Read afresh because the page may have been open for long; the date box is put back to this
    // day after the save.
    Get_ServerDate();
    // The note carries the date and time in the entry boxes, which the nurse may have changed, and
    // not the moment of saving.
    const QDateTime written(dtpNotes[0]->date(), dtpNotes[1]->time());
    // Disabled before the statement runs, so a second click cannot post the note twice.
    cmdSaveNotes[0]->setEnabled(false);
    // The entry box is cleared after this call, so a statement that throws leaves the typed text
    // in place.
    atomically(hospital(), [&] {
        hospital().execute(
            NursesNotesQueries::saveNote(header_.txtId->text(), written, txtNotesEntry->toPlainText(),
                                         cboShift[0]->currentText(), ValidatedUserID, CurrentStationID));
    });
    dtpNotes[0]->setDate(ServerDate.date());
    txtNotesEntry->clear();
    // The reread is kept apart from the save, so a failure here is reported as a failed reread and
    // the nurse is not led to enter the note again.
    AfterSave(QStringLiteral("The note was saved but the notes could not be read again"),
              [this] { readNotes(); });
}

// Empties the note side of the page. Clearing chosenNote_ belongs to this: with it empty, Delete
// reports that there is no data and Print Selection returns at once.
void NursesNotesPage::showNoNote() {
    chosenNote_.clear();
    // An invalid QDateTime makes the boxes read blank.
    for (QDateTimeEdit* shown : {dtpNotes[2], dtpNotes[3]})
        static_cast<ShownNotePicker*>(shown)->showValue(QDateTime());
    cboShift[1]->setCurrentIndex(-1);
    txtPrevNotes->clear();
    lblInfo[13]->clear();
    cmdNotesPrint->setEnabled(false);
}

// Shows the note on the current line, for a click and for a move by keyboard alike. chosenNote_ is
// emptied before the fetch and set again after the fields are filled, so a fetch that fails or
// finds nothing leaves no note for Delete or Print Selection to act on.
void NursesNotesPage::mshflexPrevNotes_Click() {
    ensureBuilt();
    cmdSaveNotes[2]->setEnabled(false);
    // One line with no date is the empty list as layOutNotesList leaves it.
    if (mshflexPrevNotes->Rows() == 2 && mshflexPrevNotes->TextMatrix(1, kDateTime).isEmpty()) return;
    const int row = mshflexPrevNotes->Row();
    // Row 0 holds the titles, and a row past the end has no cells to read.
    if (row < 1 || row >= mshflexPrevNotes->Rows()) return;
    const QString key = ui::Trim(mshflexPrevNotes->TextMatrix(row, kTransNum));
    // Until her note shows, none is there for Delete or Print Selection to act on.
    chosenNote_.clear();
    Trapped([this, row, &key] {
        lblInfo[13]->setText(QLatin1Char(' ') + ui::Trim(mshflexPrevNotes->TextMatrix(row, kAuthor)));
        // The list does not carry the note's text, so the note is fetched by its number. The
        // conversion sits inside Trapped, so a number that cannot be converted is handled there as
        // well.
        db::Recordset note = hospital().execute(NursesNotesQueries::note(ui::CLng(key)));
        // The note may have been deleted elsewhere since the list was read.
        if (note.eof()) {
            cmdNotesPrint->setEnabled(false);
            return;
        }
        // One value fills both boxes; their display formats show the date part in one and the time
        // part in the other.
        const QDateTime written = ui::CDate(note[QStringLiteral("Transdate")]);
        // Both boxes were built as shown-note pickers.
        for (QDateTimeEdit* shown : {dtpNotes[2], dtpNotes[3]})
            static_cast<ShownNotePicker*>(shown)->showValue(written);
        cboShift[1]->setCurrentText(ui::Nz(note[QStringLiteral("Dayshift")]));
        txtPrevNotes->setPlainText(ui::Nz(note[QStringLiteral("Notes")]));
        // What Delete and Print Selection act on from now: the note shown,
        // whatever line the list later makes current.
        chosenNote_ = key;
        cmdNotesPrint->setEnabled(true);
    });
}

// Deletes the note shown, after validation, and logs its text. The order matters: the text is read
// from the database first, since it could not be fetched once the row is gone, and the list is
// reread last.
void NursesNotesPage::cmdDeleteNote_Click() {
    ensureBuilt();
    Trapped([this] {
        // A copy, because showNoNote may clear chosenNote_ while this method still needs the
        // number.
        const QString key = chosenNote_;
        if (key.isEmpty()) {
            ui::MsgBox(QStringLiteral("Sorry, no data to delete."), ui::vbInformation,
                       QStringLiteral("Notification"));
            return;
        }
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        // Leaving the dialog without a valid user ends the deletion quietly; unlike saving, there
        // is no offer to try again.
        if (ui::Trim(ValidatedUserID).isEmpty()) return;
        // The note deleted is the one she chose: read again, the list makes
        // no other note current in its place.
        choice_->choose();
        const qint32 transNum = ui::CLng(key);
        // The log keeps the deleted note's own text, whichever note the nurse last read.
        db::Recordset note = hospital().execute(NursesNotesQueries::note(transNum));
        // The note is already gone, so nothing is deleted or logged, and the list is read again to
        // drop its line.
        if (note.eof()) {
            Load_NursesNotes();
            Set_NoteEditing(false);
            txtPrevNotes->clear();
            return;
        }
        const QString deleted = ui::Nz(note[QStringLiteral("Notes")]);
        // The deletion and its log entry run as one unit, so that a failure of the second
        // statement does not leave a note removed without a record.
        atomically(hospital(), [&] {
            hospital().execute(NursesNotesQueries::deleteNote(transNum));
            hospital().execute(StationLogStatement(header_.txtId->text(),
                                                   nurses_notes::deletionRemark(deleted), ValidatedUserID,
                                                   CurrentStationID));
        });
        Set_NoteEditing(false);
        txtPrevNotes->clear();
        // The note is already deleted by now, so a failure from here on concerns the list alone
        // and gets its own message.
        AfterSave(QStringLiteral("The note was deleted but the notes could not be read again"),
                  [this] { readNotes(); });
    });
}

// Switches the fields of the shown note and the Edit and Update buttons together. The calls in
// this file all pass false, which keeps past notes as text to read.
void NursesNotesPage::Set_NoteEditing(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{cmdSaveNotes[1], cmdSaveNotes[2], dtpNotes[2],
                                                            dtpNotes[3], cboShift[1], txtPrevNotes})
        control->setEnabled(enabled);
    // Set along with the enabled state, so the text would stay locked even if something else
    // enabled the box.
    txtPrevNotes->setReadOnly(!enabled);
}

void NursesNotesPage::cmdNotesPrint_Click() {
    ensureBuilt();
    if (chosenNote_.isEmpty()) return;
    Trapped([this] {
        // The report takes these by position: admission, note number, address. The number comes
        // from chosenNote_, so the note printed is the one on show even if another line has become
        // current.
        ReportParams = {db::Value(ui::Trim(header_.txtId->text())), db::Value(ui::CLng(chosenNote_)),
                        db::Value(Address1)};
        Load_Report(reportPath(QStringLiteral("NursesNotes.rpt")), ReportParams);
        Show_Report(false, QStringLiteral("Nurses Notes"), false, false);
    });
}

// Needs no chosen note, as the report is given the admission and not a note number. Its second
// value is the current user's name, so this list cannot be swapped with that of Print Selection.
void NursesNotesPage::cmdPrintAll_Click() {
    ensureBuilt();
    Trapped([this] {
        ReportParams = {db::Value(ui::Trim(header_.txtId->text())), db::Value(CurrentUser->EmployeeName)};
        Load_Report(reportPath(QStringLiteral("NursesNotes_PrintAll.rpt")), ReportParams);
        Show_Report(false, QStringLiteral("Nurses Notes"), false, false);
    });
}

}  // namespace chart
