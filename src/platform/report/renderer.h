// Paints laid-out pages: the same pages on the screen, a printer or a PDF.
#pragma once

#include "document.h"

#include "platform/db/error.h"

#include <QPrinter>
#include <functional>
#include <memory>

class QPainter;

namespace report {

// Paints one page's items (Document::pageItems) with the painter's origin at
// the page's top left and scale units of twips (see beginTwips).
void paintPage(QPainter& painter, const std::vector<Item>& items);
// Scales the painter so that one unit is one twip on its device.
void beginTwips(QPainter& painter, double deviceDpiX, double deviceDpiY);

// A list whose rows failed part way is not put on paper, where its pages
// would be read as the whole list: throws db::Error saying so. (A list the
// user stopped goes, each page saying where it was stopped.)
void checkPrintable(const Document& document);

// Writes every page laid out to a PDF with its fonts embedded (a viewer lays
// out the rest first), in one step; PageOutput writes it in steps. Throws
// db::Error when the file cannot be written.
void exportPdf(const Document& document, const QString& path);

// Prints the pages 1-based from..to (0 for all) on a printer already set up.
void printDocument(const Document& document, QPrinter& printer, int fromPage = 0, int toPage = 0);

// The printer itself failed (none installed, or it refused the pages): every
// print after this one would fail the same way, unlike a report whose own
// data could not be read.
class PrinterError : public db::Error {
public:
    using db::Error::Error;
};

// The default printer, without a dialog. Tests replace it (a PDF file stands
// in for the printer); with no printer installed it throws db::Error.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
PrinterFactory setPrinterFactory(PrinterFactory factory);  // returns the one it replaced
// Prints on the default printer; any failure on the way is a PrinterError.
void printDirect(const Document& document);

}  // namespace report
