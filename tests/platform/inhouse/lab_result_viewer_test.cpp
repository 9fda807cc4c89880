// The laboratory result viewer: the result form of a charge slip or of one
// request on it, shown in its window or printed at once.
#include "platform/inhouse/lab_result_viewer.h"

#include "hospital/hospital_fixture.h"
#include "pdf_text.h"
#include "program_folder.h"
#include "ui_script_gtest.h"

#include "platform/report/report.h"
#include "platform/report/report_view.h"

#include <QPrinter>

namespace {

// Drives the laboratory result viewer over four seeded result lines and checks which of them reach
// the form. SetUp fills the viewer for one patient and charge slip LB10; a test then sets the
// request, mode or print switches and calls Show_Results. For the window path, shownText answers
// the dialog by script and keeps its text and print state. For the direct path, a printer factory
// turns the output into a PDF file. The reports folder and printer factory are static settings, so
// TearDown resets both.
class LabResultViewerTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "VORNHALL GENERAL HOSPITAL"},
                                                         {"Address1", "12 Harbour Road, Vornhall"}});
        hospital.insert("BUILD_FILE..tbCoLabExam",
                        {{"LabexamID", "L001"}, {"Description", "COMPLETE BLOOD COUNT"}});
        hospital.insert("BUILD_FILE..tbCoLabSection",
                        {{"SectionCode", "HEM"}, {"SectionName", "HEMATOLOGY"}});
        // R1 and R2 share slip LB10 while R3 is on LB11, so filtering by request and filtering by
        // slip give different sets of lines.
        line("R1", "LB10", "HEMOGLOBIN", "108", "L");
        line("R1", "LB10", "WBC COUNT", "7.2", "");
        line("R2", "LB10", "PLATELET COUNT", "250", "");
        line("R3", "LB11", "HEMATOCRIT", "0.41", "");
        // The viewer is given a pointer to the fixture's connection, not one of its own, so that
        // connection must last as long as the viewer uses it.
        viewer.sqlConnection = &connection();
        viewer.IDNumber = "A0001";
        viewer.HospitalNumber = "H0001";
        viewer.PatientName = "DELA CRUZ ,JUAN PEREZ";
        viewer.Age = "46";
        viewer.Sex = "M";
        viewer.RoomNumber = "301";
        viewer.UserID = "N0101";
        viewer.CSNumber = "LB10";
    }
    void TearDown() override {
        report::Report::setReportsFolder({});
        // The factory set by the printing test would otherwise stay in force for later tests, with
        // a path into a folder already removed.
        report::setPrinterFactory({});
        HospitalTest::TearDown();
    }

    // The patient, examination and section are fixed to the rows seeded in SetUp, so the lines
    // differ only by request, slip, name, value and flag.
    void line(const char* request, const char* slip, const char* name, const char* value, const char* flag) {
        hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A0001"},
                                                    {"RequestNum", request},
                                                    {"ChargeSlip", slip},
                                                    {"LabexamID", "L001"},
                                                    {"ExamName", name},
                                                    {"SectionCode", "HEM"},
                                                    {"Result", value},
                                                    {"Flag", flag},
                                                    {"NormalValues", "1 - 2"},
                                                    {"ResultDate", "2026-12-11 08:00:00"},
                                                    {"Status", "V"}});
    }

    // Shows the results and keeps what the window showed.
    QString shownText() {
        QString text;
        // The script has to be in place before Show_Results, since its callback runs while the
        // window is open and fills the locals captured by reference.
        ui::Script window{ui::Script::dialog("frmLabResultViewer", [&](QDialog& dialog) {
            // The cast is unchecked and relies on the dialog name given to the script.
            auto& shown = static_cast<inhouse::frmLabResultViewer&>(dialog);
            // Copied out here because the tests look at it only after the window has been
            // dismissed.
            printEnabled = shown.view->isPrintEnabled();
            text =
                RenderedText(shown.view->document(), QStringLiteral("lab-result-%1").arg(viewer.RequestNum));
            return int(QDialog::Rejected);
        })};
        viewer.Show_Results();
        // If the window never opened, the text would be empty; this tells that case apart from a
        // form with missing lines.
        EXPECT_TRUE(window.allShown());
        return text;
    }

    inhouse::Labresultviewer viewer;
    bool printEnabled = false;
};

TEST_F(LabResultViewerTest, OneRequestShowsItsLinesOnTheLaboratorysForm) {
    viewer.RequestNum = "R1";
    const QString text = shownText();
    for (const char* expected : {"VORNHALL GENERAL HOSPITAL", "LABORATORY RESULT", "DELA CRUZ ,JUAN PEREZ",
                                 "H0001", "LB10", "HEMATOLOGY", "COMPLETE BLOOD COUNT", "HEMOGLOBIN", "108",
                                 "WBC COUNT", "Medical Technologist", "Pathologist"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // PLATELET COUNT belongs to R2 on the same slip, so its absence shows that the request narrows
    // the result, not just the slip.
    EXPECT_FALSE(text.contains("PLATELET")) << "another request of the slip";
    EXPECT_TRUE(printEnabled);
}

TEST_F(LabResultViewerTest, TheWholeChargeSlipWithoutARequestAndNothingOfAnotherSlip) {
    // With an empty request the slip alone selects, so the lines of both R1 and R2 are expected.
    viewer.RequestNum = "";
    viewer.PrintEnabled = false;
    const QString text = shownText();
    EXPECT_TRUE(text.contains("HEMOGLOBIN"));
    EXPECT_TRUE(text.contains("PLATELET COUNT"));
    // HEMATOCRIT is the same patient's but on slip LB11, so selecting by patient alone would
    // wrongly bring it in.
    EXPECT_FALSE(text.contains("HEMATOCRIT"));
    EXPECT_FALSE(printEnabled);
}

TEST_F(LabResultViewerTest, ViewModeOneWithAutoPrintGoesToThePrinterWithoutAWindow) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("printed.pdf");
    // The path is captured by value because the factory stays set until TearDown, after this
    // body's locals are gone.
    report::setPrinterFactory([pdf] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    viewer.ViewMode = 1;
    viewer.AutoPrint = true;
    viewer.Show_Results();  // a window would fail: no script answers it
    // Checked while the temporary folder still exists; its destructor removes the file along with
    // it.
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
