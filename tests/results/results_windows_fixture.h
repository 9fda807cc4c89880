// The station's two patients in house at TLM with the program's report
// templates; a direct print goes to a PDF per print, read back in order.
#pragma once

#include "../chart/results_fixture.h"

#include "platform/report/renderer.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

// Turns each direct print into a numbered PDF in a temporary folder, so a test can count the
// prints with prints() and read their text with papers().
class ResultsWindowTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // There is no WHERE, so this moves the patients present now; rows a test inserts later
        // keep their own station.
        connection().execute("UPDATE PATIENT_DATA..tbPatient SET StationID = 'TLM'");
        report::setPrinterFactory([this] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            // The counter is raised first, so the first print is print-001.pdf. The three digits
            // make name order equal print order up to 999; unpadded, 10 would sort before 2.
            printer->setOutputFileName(
                printouts_.filePath(QStringLiteral("print-%1.pdf").arg(++prints_, 3, 10, QLatin1Char('0'))));
            return printer;
        });
        connection().clearStatementLog();
    }
    void TearDown() override {
        // The factory holds `this`, so it has to go before the fixture does.
        report::setPrinterFactory({});
        ResultsTest::TearDown();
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

    // Counts the printers handed out by the factory.
    int prints() const { return prints_; }
    // The text of each print so far, in the order printed.
    QStringList papers() const {
        QStringList pages;
        for (const QString& file :
             QDir(printouts_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            pages << PdfText(printouts_.filePath(file));
        return pages;
    }

private:
    QTemporaryDir printouts_;
    // googletest builds a new fixture for each test, so numbering restarts at 1 along with an
    // empty folder.
    int prints_ = 0;
};
