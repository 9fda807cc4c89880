// The pharmacy fixture with the chart open on the first admission, the
// assessment counter at 500 and the transcription windows unloaded after each test.
#pragma once

#include "pharmacy_fixture.h"

#include "medication/frm_transcription.h"
#include "platform/ui/form.h"

class TranscriptionTest : public PharmacyTest {
protected:
    void SetUp() override {
        PharmacyTest::SetUp();
        hospital.insert("BILLING..tbAssessmentNum", {{"AssessmentNum", 500}});
        Bygeneric = false;
        chart = open("A0001", "H0001");
    }

    void TearDown() override {
        Bygeneric = false;
        ui::UnloadAllForms();
        PharmacyTest::TearDown();
    }

    frmTranscription& window() { return *ui::forms().get<frmTranscription>(); }

    static void enter(frmTranscription& notes, const QString& text) {
        notes.typeIntoBox(text);
        notes.txtEntry_KeyDown(ui::kKeyReturn);
    }
    static QString cell(frmTranscription& notes, int row, int col) {
        return notes.mshflexEntry->TextMatrix(row, col);
    }
    // Fills the grid's data rows as the entry would have: code, description,
    // dosage, quantity, amount, remarks, generic flag, unit price.
    static void fill(frmTranscription& notes, const std::vector<QStringList>& rows) {
        ui::FlexGrid& grid = *notes.mshflexEntry;
        grid.setRows(int(rows.size()) + 1);
        for (int row = 1; row <= int(rows.size()); ++row)
            for (int col = 1; col <= 8; ++col)
                grid.setTextMatrix(row, col, rows[std::size_t(row - 1)][col - 1]);
    }

    QString counter() {
        return connection()
            .execute("SELECT AssessmentNum FROM BILLING..tbAssessmentNum")["AssessmentNum"]
            .toString();
    }
    int savedItems() { return hospital.count("STATION..tbNurseTranscriptionNotes", "IDNum = 'A0001'"); }

    frmFinal* chart = nullptr;
};
