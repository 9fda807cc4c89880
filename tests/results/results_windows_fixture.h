// The station's two patients in house at TLM with the program's report
// templates; a direct print goes to a PDF per print, read back in order.
#pragma once

#include "../chart/chart_fixture.h"
#include "pdf_text.h"
#include "program_folder.h"

#include "platform/report/renderer.h"
#include "platform/report/report.h"
#include "shared/report_printing.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

class ResultsWindowTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        Address1 = QStringLiteral("12 Harbour Road, Vornhall");
        connection().execute("UPDATE PATIENT_DATA..tbPatient SET StationID = 'TLM'");
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D21"}, {"LastName", "OCHOA"}, {"FirstName", "LEO"}, {"MiddleName", "DIAZ"}});
        report::setPrinterFactory([this] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(
                printouts_.filePath(QStringLiteral("print-%1.pdf").arg(++prints_, 3, 10, QLatin1Char('0'))));
            return printer;
        });
        connection().clearStatementLog();
    }
    void TearDown() override {
        report::setPrinterFactory({});
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // A department's reading (table XR, Ul, CT) of an admission, read on `taken`.
    void reading(const QString& department, const QString& request, const QString& idNum, const QString& exam,
                 const QString& taken,
                 const QString& interpretation = QStringLiteral("Both lung fields are clear.")) {
        hospital.insert("RADIOLOGY..tb" + department + "Result", {{"Requestnum", request},
                                                                  {"IDNum", idNum},
                                                                  {"Examination", exam},
                                                                  {"TransDate", taken},
                                                                  {"ResultDate", taken},
                                                                  {"RadiologistID", "D21"},
                                                                  {"Interpretation", interpretation},
                                                                  {"XrayNum", "F-" + request},
                                                                  {"ControlNum", "C-" + request}});
    }

    // One verified laboratory line.
    void labLine(const QString& request, const QString& idNum, const QString& name, const QString& value,
                 const QString& taken) {
        hospital.insert("LABORATORY..tbLabResult", {{"IDNum", idNum},
                                                    {"RequestNum", request},
                                                    {"ChargeSlip", "LB" + request},
                                                    {"LabexamID", "L001"},
                                                    {"ExamName", name},
                                                    {"SectionCode", "HEM"},
                                                    {"Result", value},
                                                    {"NormalValues", "1 - 2"},
                                                    {"ResultDate", taken},
                                                    {"Status", "V"}});
    }

    int prints() const { return prints_; }
    // The text of each print so far, in the order printed.
    QStringList printed() const {
        QStringList pages;
        for (const QString& file :
             QDir(printouts_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            pages << PdfText(printouts_.filePath(file));
        return pages;
    }

    static ui::Script::Entry standardError(const QString& description) {
        return {description + "\n\nPlease notify your IT department.", ui::vbInformation, "Notification"};
    }

private:
    QTemporaryDir printouts_;
    int prints_ = 0;
};
