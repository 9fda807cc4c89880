// The hint under the medicine, supply and transcription entries: every hint
// of the entry grid's columns shows whole in its box.
#include "label_fit.h"
#include "transcription_fixture.h"

#include "medication/frm_csr_entry.h"

#include <functional>

// Puts three entry windows through one measurement: each table row names a form and holds a lambda
// that fetches it and hands the form, its grid object and its message label to HintsCut. The loop
// knows nothing of the forms, so another window joins the test by one more row.
TEST_F(TranscriptionTest, EveryColumnHintShowsWholeInTheMessageBox) {
    struct Window {
        const char* name;
        std::function<void(QStringList&)> measure;
    };
    const Window windows[] = {
        {"frmPHEntry",
         [&](QStringList& cut) {
             frmPHEntry& entry = entryWindow();
             cut = HintsCut(entry, entry.grid(), *entry.lblMessage);
         }},
        {"frmCSREntry",
         [](QStringList& cut) {
             frmCSREntry& entry = *ui::forms().get<frmCSREntry>();
             cut = HintsCut(entry, entry.engine(), *entry.lblMessage);
         }},
        {"frmTranscription",
         [&](QStringList& cut) {
             frmTranscription& notes = window();
             cut = HintsCut(notes, notes.grid(), *notes.lblMessage);
         }},
    };
    for (const Window& shown : windows) {
        SCOPED_TRACE(shown.name);
        QStringList cut;
        shown.measure(cut);
        // Compared with an empty list rather than by size, so a failure prints the hints that were
        // cut.
        EXPECT_EQ(cut, QStringList());
    }
}
