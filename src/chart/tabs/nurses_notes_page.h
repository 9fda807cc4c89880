// Tab 4, "&Nurses Notes": the nurse writes a note with its date, time and
// shift ("Notes Entry"), and reads, prints or deletes the admission's notes
// ("Past Notes"). Every save and delete is signed by a validated user.
#pragma once

#include "chart_page.h"
#include "header_boxes.h"

#include <QVector>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

namespace chart {

class NursesNotesPage : public ChartPage {
public:
    NursesNotesPage(QWidget* parent, const HeaderBoxes& header) : ChartPage(parent), header_(header) {}

    QTabWidget* SSNotebookNotes = nullptr;  // 0 "Notes Entry", 1 "Past Notes"
    QVector<QDateTimeEdit*> dtpNotes;       // 0, 1 the new note's date and time; 2, 3 the shown note's
    QVector<QComboBox*> cboShift;           // 0 the new note's shift, 1 the shown note's
    QPlainTextEdit* txtNotesEntry = nullptr;
    QPlainTextEdit* txtPrevNotes = nullptr;
    QVector<QPushButton*> cmdSaveNotes;  // 0 "Save", 1 "Edit", 2 "Update"
    ui::FlexGrid* mshflexPrevNotes = nullptr;
    QVector<QLabel*> lblInfo;  // 4 to 13; (13) the shown note's author
    QPushButton* cmdNotesPrint = nullptr;
    QPushButton* cmdDeleteNote = nullptr;
    QPushButton* cmdPrintAll = nullptr;

    // The entry back to the server's present and the list from the database;
    // typed text survives it.
    void Load_NursesNotes();
    void txtNotesEntry_Change();
    void cmdSaveNotes_Click(int index);
    void mshflexPrevNotes_Click();
    void cmdDeleteNote_Click();
    void cmdNotesPrint_Click();
    void cmdPrintAll_Click();
    void Set_NoteEditing(bool enabled);

protected:
    void build() override;

private:
    QWidget* buildEntryPage();
    QWidget* buildPastNotesPage();
    void layOutNotesList();
    void fillNotesList();
    // Load_NursesNotes's reading, untrapped, for what follows a save.
    void readNotes();
    // The access-validation dialog until a user is validated or the nurse
    // gives up the save; false when she gave up.
    bool validatedForSaving();
    void saveNewNote();
    // The shown note's boxes blank, and no note chosen to delete or print.
    void showNoNote();

    HeaderBoxes header_;
    // The note the nurse chose (or deleted) through the list's re-reads: the
    // list never makes another note current in its place.
    ui::ChosenLine* choice_ = nullptr;
    // The transaction number of the note the nurse chose (by a click or the
    // arrows) and reads beside the list since it was last read; empty when none.
    QString chosenNote_;
};

}  // namespace chart
