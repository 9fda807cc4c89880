// frmTranscription, "PHARMACY TRANSCRIPTION NOTES": the nurse transcribes the
// doctor's medicines for the patient of the open chart, one grid row each,
// and saves them to the pharmacy under one note number.
//
// Opening it: get it (its load copies the chart's header) and show it modally.
#pragma once

#include "transcription_queries.h"

#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/form.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmTranscription : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmTranscription(QWidget* parent = nullptr);

    // The header (frame3), filled from the chart; all locked but txtStatus.
    QGroupBox* frame3;
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtId, *txtPno, *txtDateAdmitted, *txtAccount,
        *txtAssessment, *txtDiagnosis, *txtRoom, *txtStatus, *txtSex, *txtAge;
    ui::EntryGridView* entry;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QVector<QPushButton*> cmdMedOption;  // (0) "&Save", (1) "&Close", (2) "&Delete"
    QPushButton* cmdListTranscription;
    QGroupBox* fraOrders;
    QPlainTextEdit* txtOrders;

    ui::EntryGrid& grid() { return entry->engine(); }

    void Form_Load() override;
    void cmdListTranscription_Click();
    void cmdMedOption_Click(int index);
    void Form_KeyDown(int keyCode);
    // What the nurse typed into the box, then the key, as the box would report them.
    void typeIntoBox(const QString& text);
    void txtEntry_KeyDown(int keyCode);

protected:
    void reject() override;

private:
    static ui::EntryGridConfig gridConfig();
    void layOut();
    void copyChartHeader();
    void sizeColumns();

    // Enter in a column (frm_transcription_items.cpp): true when the move follows.
    bool enterColumn(int row, int col);
    bool enterCode(int row);
    bool enterDosage(int row);
    bool enterQuantity(int row);
    void tell(const QString& text, int icon);
    void deleteCurrentRow();

    // Save (frm_transcription_save.cpp).
    void saveNote();
    QVector<medication::TranscriptionLine> completeLines();
};
