// A value wider than its box is drawn whole, in a smaller font, where its
// alignment puts it; a value that fits keeps the template's font. Read back
// from the PDF with where each word stands.
#include "pdf_words.h"
#include "report_helpers.h"

#include "platform/report/renderer.h"

#include <QFile>
#include <QFontMetricsF>
#include <algorithm>

namespace report::testing {
namespace {

constexpr double kMargin = 10;  // mm, the template's margins

const char* kBoxes = R"([report]
title = Boxes
page = letter portrait
margins = 10
font = Arial 9

[parameters]
Wide text
Narrow text

[report-header height=60]
text 0 0 20 5 right : {?Wide}
text 0 10 20 5 left : {?Wide}
text 0 20 20 5 center : {?Wide}
text 30 0 40 5 right : {?Narrow}
text 30 10 30 6 right bold size=12 : {?Wide}
text 30 20 15 12 wrap : {?Narrow} {?Wide}

[page-footer height=5]
text 0 0 6 4 right : {#page} of {#pages}
)";

// The box of an element placed at (x, y) mm within the report header, in points.
QRectF boxOf(double x, double y, double width, double height) {
    return QRectF((kMargin + x) * kPointsPerMm, (kMargin + y) * kPointsPerMm, width * kPointsPerMm,
                  height * kPointsPerMm);
}

class TextFit : public ReportFixture {
protected:
    TextFit() { writeTemplate(QStringLiteral("Boxes.rpt"), QString::fromUtf8(kBoxes)); }

    Document run(const QString& wide, const QString& narrow = QStringLiteral("1,234.56")) {
        Report r = Report::load(QStringLiteral("Boxes.rpt"));
        r.setParameters({db::Value(wide), db::Value(narrow)});
        return r.run(*conn);
    }
    std::vector<PdfWord> words(const Document& document) {
        const QString pdf = pdfPath(QStringLiteral("boxes.pdf"));
        exportPdf(document, pdf);
        // WARD_REPORT_PDF_DIR keeps the page, to be looked at.
        if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
            QFile::copy(pdf, keep + QStringLiteral("/boxes.pdf"));
        return PdfWords(pdf);
    }
};

const QString kLargest = QStringLiteral("922,337,203,685,477.58");

TEST_F(TextFit, AValueWiderThanItsBoxIsDrawnWholeWhereItsAlignmentPutsIt) {
    const std::vector<PdfWord> all = words(run(kLargest));
    const std::vector<PdfWord> wide = PdfWordsReading(all, kLargest);
    EXPECT_EQ(wide.size(), 5u) << "every digit of every box is read back";
    const struct {
        QRectF box;
        Qt::Alignment align;
    } boxes[] = {{boxOf(0, 0, 20, 5), Qt::AlignRight},
                 {boxOf(0, 10, 20, 5), Qt::AlignLeft},
                 {boxOf(0, 20, 20, 5), Qt::AlignHCenter},
                 {boxOf(30, 10, 30, 6), Qt::AlignRight},
                 {boxOf(30, 20, 15, 12), Qt::AlignLeft}};
    constexpr double kHair = 0.3;  // points
    for (const auto& expected : boxes) {
        const QRectF& box = expected.box;
        const Qt::Alignment align = expected.align;
        SCOPED_TRACE(QStringLiteral("box at %1, %2").arg(box.left()).arg(box.top()).toStdString());
        const auto drawn = std::find_if(wide.begin(), wide.end(),
                                        [&](const PdfWord& w) { return box.contains(w.box.center()); });
        ASSERT_NE(drawn, wide.end());
        EXPECT_GE(drawn->box.left(), box.left() - kHair);
        EXPECT_LE(drawn->box.right(), box.right() + kHair);
        EXPECT_GE(drawn->box.top(), box.top() - kHair);
        EXPECT_LE(drawn->box.bottom(), box.bottom() + kHair);
        if (align == Qt::AlignRight) EXPECT_NEAR(drawn->box.right(), box.right(), 0.5);
        if (align == Qt::AlignLeft) EXPECT_NEAR(drawn->box.left(), box.left(), 0.5);
        if (align == Qt::AlignHCenter) EXPECT_NEAR(drawn->box.center().x(), box.center().x(), 0.5);
    }
    // The page number, known only once the pages are laid out, is fitted too.
    const std::vector<PdfWord> pageNumbers = PdfWordsReading(all, QStringLiteral("1"));
    ASSERT_EQ(pageNumbers.size(), 2u);
    for (const PdfWord& number : pageNumbers) EXPECT_GE(number.box.left(), kMargin * kPointsPerMm - kHair);
}

TEST_F(TextFit, OnlyAValueThatDoesNotFitIsDrawnSmaller) {
    const Document pages = run(kLargest);
    ASSERT_EQ(pages.pageCount(), 1);
    int fitted = 0;
    for (const Item& item : pages.pageItems(0)) {
        const auto* text = std::get_if<TextItem>(&item);
        if (text == nullptr) continue;
        const QFontMetricsF metrics(text->font);
        if (text->text == QLatin1String("1,234.56")) {
            EXPECT_EQ(text->font.pixelSize(), 9 * 20) << "a value that fits keeps the template's font";
        } else if (text->text == kLargest) {
            // The layout itself holds the smaller font: the screen and a printer draw what the PDF does.
            EXPECT_LT(text->font.pixelSize(), 9 * 20);
            EXPECT_LE(metrics.horizontalAdvance(text->text), text->rect.width());
            EXPECT_LE(metrics.height(), text->rect.height());
            ++fitted;
        }
    }
    EXPECT_EQ(fitted, 4);  // the wrapped one shares its box with the narrow value
}

}  // namespace
}  // namespace report::testing
