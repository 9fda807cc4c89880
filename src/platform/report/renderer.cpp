/*
 * Draws laid-out items with a QPainter and sends whole documents to a PDF or a printer through
 * PageOutput. A painter is first scaled by beginTwips, then given each page's items by paintPage.
 * Direct printing takes its printer from a replaceable factory and turns errors met on the way
 * into PrinterError, after checkPrintable has ruled out an incomplete report.
 */
#include "renderer.h"

#include "page_output.h"
#include "platform/db/error.h"

#include <QPainter>
#include <QPrinterInfo>

namespace report {
namespace {

std::unique_ptr<QPrinter> defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw db::Error(
            QStringLiteral("No printer is installed. Add a printer to this computer to print the report."));
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

PrinterFactory& printerFactory() {
    static PrinterFactory factory = defaultPrinter;
    return factory;
}

}  // namespace

void checkPrintable(const Document& document) {
    if (document.failure().isEmpty()) return;
    // With 120 rows laid out the message says "after row 120"; with none it leaves the row out.
    const QString where =
        document.rowsOnPages() > 0
            ? QStringLiteral("Its list could not be read after row %1").arg(document.rowsOnPages())
            : QStringLiteral("Its list could not be read");
    throw db::Error(QStringLiteral("This report is not complete, so it cannot be printed or exported. %1: %2 "
                                   "Close the report and open it again to have the whole list.")
                        .arg(where, document.failure().trimmed()));
}

void beginTwips(QPainter& painter, double deviceDpiX, double deviceDpiY) {
    // A twip is 1/1440 inch, so at 1200 dpi 720 twips become 600 dots, half an inch. scale()
    // multiplies the transform already set, so a painter used for several pages must be restored
    // between them.
    painter.scale(deviceDpiX / 1440.0, deviceDpiY / 1440.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void paintPage(QPainter& painter, const std::vector<Item>& items) {
    // Items are painted in list order, so a filled box must come before the text that lies on it.
    for (const Item& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            painter.setFont(text->font);
            painter.setPen(Qt::black);
            // The layout fitted the text to its box: a device that draws a
            // hair wider still shows every character.
            painter.drawText(text->rect, text->flags | Qt::TextDontClip, text->text);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            painter.setPen(QPen(Qt::black, line->pen));
            painter.drawLine(line->line);
        } else if (const auto* box = std::get_if<BoxItem>(&item)) {
            // A Qt pen of width 0 still draws a thin line, so a box without a border needs NoPen.
            painter.setPen(box->pen > 0 ? QPen(Qt::black, box->pen) : QPen(Qt::NoPen));
            painter.setBrush(box->fill.isValid() ? QBrush(box->fill) : QBrush(Qt::NoBrush));
            painter.drawRect(box->rect);
            // Cleared so that the fill does not carry over to whatever is drawn next.
            painter.setBrush(Qt::NoBrush);
        } else if (const auto* picture = std::get_if<PictureItem>(&item)) {
            painter.drawImage(picture->rect, picture->image);
        }
    }
}

void exportPdf(const Document& document, const QString& path) {
    PageOutput::toPdf(document, path)->writeAll();
}

void printDocument(const Document& document, QPrinter& printer, int fromPage, int toPage) {
    PageOutput::toPrinter(document, printer, fromPage, toPage)->writeAll();
}

PrinterFactory setPrinterFactory(PrinterFactory factory) {
    PrinterFactory previous = std::move(printerFactory());
    // An empty factory brings back the default, so printDirect always has one to call.
    printerFactory() = factory ? std::move(factory) : PrinterFactory(defaultPrinter);
    return previous;
}

void printDirect(const Document& document) {
    // Kept outside the try, so an incomplete report throws a plain db::Error and not a
    // PrinterError.
    checkPrintable(document);  // the report's own state, not the printer's
    try {
        std::unique_ptr<QPrinter> printer = printerFactory()();
        printDocument(document, *printer);
    } catch (const PrinterError&) {
        // This handler must stand before the one for db::Error, its base class, which would
        // otherwise catch it and build it anew.
        throw;
    } catch (const db::Error& error) {
        throw PrinterError(error.description(), error.sqlState(), error.nativeCode());
    } catch (const std::exception& error) {
        throw PrinterError(QString::fromUtf8(error.what()));
    }
}

}  // namespace report
