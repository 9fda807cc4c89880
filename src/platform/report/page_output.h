// A report's pages painted to a PDF file or a printer a few at a time: a
// long print or export gives the window thread back between steps, shows how
// far it is, and can be stopped without leaving paper or a file that reads as
// the whole list.
#pragma once

#include "document.h"

#include <QPainter>
#include <QString>
#include <chrono>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace report {

class PdfFileThread;

class PageOutput {
public:
    // The pages go to a file that takes the name only once the last page is
    // written: an export stopped or failed part way leaves no file under that
    // name, and a file that had it before stays as it was. Throws db::Error
    // when the file cannot be written, or the list was cut short by a
    // failure (checkPrintable).
    static std::unique_ptr<PageOutput> toPdf(const Document& document, const QString& path);
    // The pages 1-based from..to (0 for all) to a printer already set up.
    static std::unique_ptr<PageOutput> toPrinter(const Document& document, QPrinter& printer,
                                                 int fromPage = 0, int toPage = 0);
    ~PageOutput();
    PageOutput(const PageOutput&) = delete;
    PageOutput& operator=(const PageOutput&) = delete;

    int pagesDone() const { return next_ - from_; }
    int pageTotal() const { return to_ - from_; }

    // Sends pages out for about `budget` (one page at least); false once the
    // last page is out and the file or print job finished. Throws db::Error
    // when the file or printer fails. A file's pages are painted on a thread
    // of its own, which also writes the document's tail and puts the file to
    // disk: here they are only handed over, never waited for.
    bool writeMore(std::chrono::milliseconds budget);
    // True while a file's thread has the work and the window thread only
    // waits for it: the caller may sleep in its event loop, which the file's
    // thread wakes as it paints a page or finishes.
    bool waitsForFile();
    // Every page still to go, in one step.
    void writeAll();
    // Ends the output where it stands. A file is dropped. A print job cannot
    // be taken back from the printer, so it ends with a page saying where it
    // was stopped. Once every page of a file is out it is too late: the file
    // is whole, and stop waits for it to take its name.
    void stop();
    bool wasStopped() const { return stopped_; }

private:
    PageOutput(const Document& document, int from, int to);
    bool printMore(std::chrono::milliseconds budget);
    bool fileMore(std::chrono::milliseconds budget);
    void paintStopNotice();

    const Document& document_;
    std::unique_ptr<PdfFileThread> file_;
    QPagedPaintDevice* printer_ = nullptr;
    QPainter painter_;
    QString failure_;  // what a device that fails is reported as
    int from_, next_, to_;
    bool closing_ = false;  // every page handed over: the file is finishing
    bool finished_ = false;
    bool stopped_ = false;
};

}  // namespace report
