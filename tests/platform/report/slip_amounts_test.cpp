// Every slip that prints amounts, as the program prints it: a line of the
// largest amount a bill's money column holds, with the largest quantity its
// quantity column holds, is read back from the PDF digit for digit, line and
// total, each inside its own column and at the template's own font.
#include "pdf_words.h"
#include "program_folder.h"
#include "report_helpers.h"

#include "platform/db/sql_text.h"
#include "platform/report/renderer.h"

#include <QFile>
#include <QHash>
#include <algorithm>

namespace report::testing {
namespace {

// The largest whole amount money holds (its largest value is 922337203685477.5807),
// as #,##0.00 prints it: as wide as the largest itself, every digit being as
// wide as any other, and kept exactly by the embedded stand-in, which keeps
// only fifteen significant digits of a fraction.
const QString kLargestAmount = QStringLiteral("922,337,203,685,477.00");
// decimal(12,2)'s largest value, as General Number prints it.
const QString kLargestQuantity = QStringLiteral("9999999999.99");

struct Slip {
    const char* templateName;
    const char* table;  // where its query finds the lines
    const char* lineColumns;
    const char* lineValues;
};

const Slip kSlips[] = {
    {"Charge_Slip_New.RPT", "BILLING.tbBillDailyBill",
     "Refnum, IDNum, TransNum, RevenueID, ItemID, Description",
     "'C1B', 'A1', 1, 'SU', 'SU01', 'NEBULIZATION'"},
    {"Charge_Slip_BlankForm.RPT", "BILLING.tbBillDailyBill",
     "Refnum, IDNum, TransNum, RevenueID, ItemID, Description",
     "'C1B', 'A1', 1, 'SU', 'SU01', 'NEBULIZATION'"},
    {"Assessment_Slip.RPT", "STATION.tbICUAssessPrint", "Refnum, RevenueID, ItemID, Description",
     "'C1B', 'SU', 'SU01', 'NEBULIZATION'"},
    {"Assessment_Slip_BlankForm.rpt", "STATION.tbRUVAssessPrint", "Refnum, RevenueID, ItemID, Description",
     "'C1B', 'SU', 'SU01', 'NEBULIZATION'"},
    {"CMSlip.rpt", "INVENTORY.tbCMWork", "RefNum, IdNum, UserID, TransNum, ChargeSlip, Description",
     "'C1B', 'A1', 'U1', 1, 'C77B', 'PARACETAMOL 500MG'"},
};

void PrintTo(const Slip& slip, std::ostream* out) {
    *out << slip.templateName;
}

class SlipAmounts : public ReportFixture, public ::testing::WithParamInterface<Slip> {
protected:
    SlipAmounts() {
        Report::setReportsFolder(ProgramReportsFolder());
        const QString text = QStringLiteral(" varchar(50) COLLATE TSQL");
        native(QStringLiteral(
                   "CREATE TABLE BILLING.tbBillDailyBill (Refnum%1, IDNum%1, TransNum int, RevenueID%1, "
                   "ItemID%1, Description%1, Quantity decimal(12,2), Amount money)")
                   .arg(text));
        for (const char* table : {"STATION.tbICUAssessPrint", "STATION.tbRUVAssessPrint"})
            native(QStringLiteral("CREATE TABLE %1 (Refnum%2, RevenueID%2, ItemID%2, Description%2, "
                                  "Quantity decimal(12,2), Amount money)")
                       .arg(QLatin1String(table), text));
        native(QStringLiteral("CREATE TABLE INVENTORY.tbCMWork (RefNum%1, IdNum%1, UserID%1, TransNum int, "
                              "ChargeSlip%1, Description%1, Quantity float, Amount money)")
                   .arg(text));
    }

    // The slip's parameters by name: the slip, admission and user of the line above.
    QVector<db::Value> parametersOf(const Report& slip) {
        const QHash<QString, QString> values{
            {QStringLiteral("slipnumber"), QStringLiteral("C1B")},
            {QStringLiteral("creditmemo"), QStringLiteral("C1B")},
            {QStringLiteral("idnum"), QStringLiteral("A1")},
            {QStringLiteral("userid"), QStringLiteral("U1")},
            {QStringLiteral("patientname"), QStringLiteral("DELA CRUZ ,JUAN")}};
        QVector<db::Value> parameters;
        for (const ParameterField& field : slip.definition().parameters)
            parameters.push_back(db::Value(values.value(field.name.toLower())));
        return parameters;
    }

    // The horizontal extent of each element printing a field's value (the line's and the total's).
    static std::vector<std::pair<double, double>> columnsPrinting(const Template& t, const QString& field) {
        std::vector<std::pair<double, double>> columns;
        for (const Band* band : {&t.detail, &t.reportFooter})
            for (const Element& e : band->elements)
                if (e.kind == ElementKind::Text && e.content.contains(field))
                    columns.emplace_back((t.page.left + e.x) * kPointsPerMm,
                                         (t.page.left + e.x + e.width) * kPointsPerMm);
        return columns;
    }
};

TEST_P(SlipAmounts, TheLargestAmountIsPrintedWholeInItsColumnAtTheTemplatesFont) {
    const Slip& slip = GetParam();
    exec(QStringLiteral("INSERT INTO %1 (%2, Quantity, Amount) VALUES (%3, 9999999999.99, 922337203685477)")
             .arg(QString::fromLatin1(slip.table).replace(QLatin1Char('.'), QLatin1String("..")),
                  QLatin1String(slip.lineColumns), QLatin1String(slip.lineValues)));
    Report report = Report::load(QLatin1String(slip.templateName));
    report.setGlobal(QStringLiteral("Company"), QStringLiteral("SAN LORENZO RUIZ MEDICAL CENTER"));
    report.setParameters(parametersOf(report));
    const Document pages = report.run(*conn);

    // Nothing printed of the line was drawn smaller than the template asks.
    int amounts = 0;
    for (int page = 0; page < pages.pageCount(); ++page)
        for (const Item& item : pages.pageItems(page))
            if (const auto* text = std::get_if<TextItem>(&item); text && text->text == kLargestAmount) {
                EXPECT_EQ(text->font.pixelSize(), 9 * 20);
                ++amounts;
            }
    EXPECT_EQ(amounts, 2) << "the line and the total";

    const QString pdf = pdfPath(QStringLiteral("slip.pdf"));
    exportPdf(pages, pdf);
    // WARD_REPORT_PDF_DIR keeps each slip, to be looked at.
    if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
        QFile::copy(pdf, QStringLiteral("%1/%2.pdf").arg(keep, QLatin1String(slip.templateName)));
    const std::vector<PdfWord> words = PdfWords(pdf);
    for (const auto& [value, field] : {std::pair{kLargestAmount, QStringLiteral("Amount")},
                                       std::pair{kLargestQuantity, QStringLiteral("{Quantity")}}) {
        const std::vector<PdfWord> read = PdfWordsReading(words, value);
        ASSERT_FALSE(read.empty()) << value.toStdString();
        const auto columns = columnsPrinting(report.definition(), field);
        ASSERT_FALSE(columns.empty());
        for (const PdfWord& word : read) {
            const bool inItsColumn = std::any_of(columns.begin(), columns.end(), [&](const auto& column) {
                return word.box.left() >= column.first - 0.3 && word.box.right() <= column.second + 0.3;
            });
            EXPECT_TRUE(inItsColumn) << value.toStdString() << " at " << word.box.left() << ".."
                                     << word.box.right();
        }
    }
}

// A slip of more lines than a sheet holds goes on over several sheets: each
// one carries the slip's number, the patient and (where the paper does not
// have them printed) the column captions.
TEST_P(SlipAmounts, EverySheetOfALongSlipNamesTheSlipAndThePatient) {
    const Slip& slip = GetParam();
    for (int i = 0; i < 30; ++i)
        exec(QStringLiteral("INSERT INTO %1 (%2, Quantity, Amount) VALUES (%3, 1, 10)")
                 .arg(QString::fromLatin1(slip.table).replace(QLatin1Char('.'), QLatin1String("..")),
                      QLatin1String(slip.lineColumns),
                      QString::fromLatin1(slip.lineValues)
                          .replace(QLatin1String("'SU01'"), QStringLiteral("'SU%1'").arg(i))
                          .replace(QLatin1String("'C77B'"), QStringLiteral("'C%1B'").arg(i + 100))));
    Report report = Report::load(QLatin1String(slip.templateName));
    report.setParameters(parametersOf(report));
    const bool captioned = std::any_of(
        report.definition().pageHeader.elements.begin(), report.definition().pageHeader.elements.end(),
        [](const Element& e) { return e.content == QLatin1String("Description"); });
    const QStringList sheets = pdfPages(report.run(*conn));
    ASSERT_GE(sheets.size(), 2);
    for (int i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(sheets[i].contains(QLatin1String("C1B"))) << sheets[i].toStdString();
        EXPECT_TRUE(sheets[i].contains(QLatin1String("DELA CRUZ ,JUAN"))) << sheets[i].toStdString();
        if (captioned) EXPECT_TRUE(sheets[i].contains(QLatin1String("Description")));
    }
}

INSTANTIATE_TEST_SUITE_P(EverySlip, SlipAmounts, ::testing::ValuesIn(kSlips),
                         [](const ::testing::TestParamInfo<Slip>& info) {
                             QString name = QLatin1String(info.param.templateName);
                             name.truncate(name.indexOf(QLatin1Char('.')));
                             return name.toStdString();
                         });

}  // namespace
}  // namespace report::testing
