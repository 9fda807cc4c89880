/*
 * Sends a range of a document's pages to a printer or to a PDF file's thread, in steps limited by
 * time. The caller repeats writeMore until it returns false, or calls stop; next_ carries the
 * position from step to step, and finished_ turns later calls into no-ops. A printer's pages are
 * painted right here, while a file's are only evaluated here and queued for its thread. The
 * document and the printer are held by reference and pointer, so both must outlive the output.
 */
#include "page_output.h"

#include "band_builder.h"
#include "pdf_file_thread.h"
#include "platform/db/error.h"
#include "renderer.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace report {
namespace {

// How far the window thread lays pages out ahead of the file's thread: enough
// to keep it painting, few enough that a stop drops little.
constexpr int kPagesAhead = 16;

QPageLayout pageLayout(const Document& document) {
    // Twenty twips make a point. A page of 16838 by 11906 twips is 841.9 by 595.3 points, passed
    // on as 595.3 by 841.9 with Landscape, because the orientation itself swaps the sides.
    const QSizeF points = document.pageSize / 20.0;
    const bool landscape = points.width() > points.height();
    const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

// The range is zero-based and leaves out `to`. Raising it to at least `from` turns a reversed
// range into an empty one: 4 to 3 becomes 4 to 4, with a pageTotal of 0.
PageOutput::PageOutput(const Document& document, int from, int to)
    : document_(document), from_(from), next_(from), to_(std::max(from, to)) {}

PageOutput::~PageOutput() {
    // A print left unfinished by a failure ends here; a file not finished is
    // dropped by its thread as a stopped one is.
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<PageOutput> PageOutput::toPdf(const Document& document, const QString& path) {
    checkPrintable(document);
    // The page count is taken once, so pages laid out later are not included. The constructor is
    // private, which keeps std::make_unique from being used.
    std::unique_ptr<PageOutput> output(new PageOutput(document, 0, document.pageCount()));
    output->failure_ = QStringLiteral("The report could not be written to %1").arg(path);
    output->file_ =
        std::make_unique<PdfFileThread>(path, document.title, pageLayout(document), output->failure_);
    return output;
}

std::unique_ptr<PageOutput> PageOutput::toPrinter(const Document& document, QPrinter& printer, int fromPage,
                                                  int toPage) {
    checkPrintable(document);
    // From 1-based and inclusive to zero-based with an open end: pages 3 to 5 become 2 to 5, that
    // is indexes 2, 3 and 4.
    const int from = fromPage > 0 ? fromPage - 1 : 0;
    const int to = toPage > 0 ? std::min(toPage, document.pageCount()) : document.pageCount();
    std::unique_ptr<PageOutput> output(new PageOutput(document, from, to));
    printer.setDocName(document.title);
    // Puts the origin at the paper's corner rather than the printable area's, as the items'
    // coordinates expect. This and the layout are set before begin() opens the job.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document));
    output->printer_ = &printer;
    output->failure_ =
        QStringLiteral("The report could not be sent to the printer %1").arg(printer.printerName());
    if (!output->painter_.begin(&printer)) throw db::Error(output->failure_);
    return output;
}

bool PageOutput::writeMore(std::chrono::milliseconds budget) {
    // Set before a failure is thrown too, so a failure is thrown once and later calls just return
    // false.
    if (finished_) return false;
    return file_ ? fileMore(budget) : printMore(budget);
}

bool PageOutput::printMore(std::chrono::milliseconds budget) {
    QElapsedTimer clock;
    clock.start();
    // No page is begun that the longest page of the slice would carry past its end.
    qint64 longestPage = 0;
    while (next_ < to_) {
        const qint64 started = clock.nsecsElapsed();
        // The painter's begin() already opened the first sheet; a new one here would leave a blank
        // page in front.
        if (next_ > from_) printer_->newPage();
        painter_.save();
        beginTwips(painter_, printer_->logicalDpiX(), printer_->logicalDpiY());
        paintPage(painter_, document_.pageItems(next_));
        painter_.restore();
        ++next_;
        longestPage = std::max(longestPage, clock.nsecsElapsed() - started);
        // Tested after a page, so each step prints at least one. With a budget of 100 ms and pages
        // of 30 ms, it goes on at 30 and 60 and stops at 90, since 90 + 30 passes the budget.
        if (clock.nsecsElapsed() + longestPage >= std::chrono::nanoseconds(budget).count()) break;
    }
    if (next_ < to_) return true;
    finished_ = true;
    painter_.end();
    return false;
}

bool PageOutput::fileMore(std::chrono::milliseconds budget) {
    QElapsedTimer clock;
    clock.start();
    if (file_->failed()) {
        finished_ = true;
        throw db::Error(failure_);
    }
    if (!closing_) {
        // The pages' items are made here, where the layout lives; the file's
        // thread only paints them.
        for (bool first = true; next_ < to_; first = false) {
            // The first page of a step goes out even on a spent budget, unless the queue is
            // already full.
            if (!first && clock.elapsed() >= budget.count()) break;
            if (file_->waiting() >= kPagesAhead) break;
            file_->add(document_.pageItems(next_++));
        }
        // Also reached at once for an empty range. The step still returns true, because the thread
        // has yet to finish the file; later calls only ask whether it has.
        if (next_ == to_) {
            closing_ = true;
            file_->close();
        }
        return true;
    }
    if (!file_->isDone()) return true;
    finished_ = true;
    // Asked again because the thread may have failed after the check at the top of this step.
    if (file_->failed()) throw db::Error(failure_);
    return false;
}

bool PageOutput::waitsForFile() {
    return file_ && !finished_ && file_->wakeOnProgress(kPagesAhead);
}

void PageOutput::writeAll() {
    // A file's step returns early once kPagesAhead pages are waiting, whatever its budget, so
    // without the wait this loop would spin.
    while (writeMore(std::chrono::hours(1)))
        if (file_) file_->waitForProgress(std::chrono::hours(1));
}

void PageOutput::stop() {
    if (finished_) return;
    // Set before anything below can throw, so neither a second stop nor a writeMore touches the
    // output again.
    finished_ = true;
    if (file_) {
        file_->cancel();
        // With pages still to hand over, the file is dropped and counts as stopped. Once closing_
        // is set the file is whole, so stopped_ stays false and only a failure is reported.
        if (!closing_)
            stopped_ = true;
        else if (file_->failed())
            throw db::Error(failure_);
        return;
    }
    stopped_ = true;
    paintStopNotice();
    painter_.end();
}

void PageOutput::paintStopNotice() {
    // With no page printed yet, the notice takes the sheet that begin() opened.
    if (next_ > from_) printer_->newPage();
    painter_.save();
    beginTwips(painter_, printer_->logicalDpiX(), printer_->logicalDpiY());
    FontSpec spec;
    spec.points = 12;
    spec.bold = true;
    // Half an inch, 720 twips, on every side: a page 11906 wide leaves 10466 for the text.
    const QRectF margins(720, 720, document_.pageSize.width() - 1440, document_.pageSize.height() - 1440);
    // As a zero-based index of the next page, next_ is also the 1-based number of the last one
    // printed: after indexes 2 to 4 it is 5, and page 5 was the last. The total is the whole
    // document's, not the chosen range's.
    const QString notice =
        next_ > from_ ? QStringLiteral(
                            "NOT COMPLETE: the printing was stopped after page %1 of %2. The pages "
                            "after it were not printed.")
                            .arg(next_)
                            .arg(document_.pageCount())
                      : QStringLiteral("NOT COMPLETE: the printing was stopped before its first page.");
    paintPage(painter_,
              {TextItem{margins, notice, layoutFont(spec), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap}});
    painter_.restore();
}

}  // namespace report
