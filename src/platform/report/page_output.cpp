#include "page_output.h"

#include "band_builder.h"
#include "platform/db/error.h"
#include "renderer.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace report {
namespace {

QPageLayout pageLayout(const Document& document) {
    const QSizeF points = document.pageSize / 20.0;
    const bool landscape = points.width() > points.height();
    const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

PageOutput::PageOutput(const Document& document, int from, int to)
    : document_(document), from_(from), next_(from), to_(std::max(from, to)) {}

PageOutput::~PageOutput() {
    // Left unfinished by a failure: a file is dropped as a stopped one is.
    if (painter_.isActive()) painter_.end();
    if (file_) file_->cancelWriting();
}

std::unique_ptr<PageOutput> PageOutput::toPdf(const Document& document, const QString& path) {
    checkPrintable(document);
    std::unique_ptr<PageOutput> output(new PageOutput(document, 0, document.pageCount()));
    const QString failure = QStringLiteral("The report could not be written to %1").arg(path);
    output->file_ = std::make_unique<QSaveFile>(path);
    if (!output->file_->open(QIODevice::WriteOnly)) throw db::Error(failure);
    output->writer_ = std::make_unique<QPdfWriter>(output->file_.get());
    QPdfWriter& writer = *output->writer_;
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("wardstation"));
    writer.setResolution(1200);
    writer.setPageLayout(pageLayout(document));
    output->begin(writer, failure);
    return output;
}

std::unique_ptr<PageOutput> PageOutput::toPrinter(const Document& document, QPrinter& printer, int fromPage,
                                                  int toPage) {
    checkPrintable(document);
    const int from = fromPage > 0 ? fromPage - 1 : 0;
    const int to = toPage > 0 ? std::min(toPage, document.pageCount()) : document.pageCount();
    std::unique_ptr<PageOutput> output(new PageOutput(document, from, to));
    output->printing_ = true;
    printer.setDocName(document.title);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document));
    output->begin(
        printer, QStringLiteral("The report could not be sent to the printer %1").arg(printer.printerName()));
    return output;
}

void PageOutput::begin(QPagedPaintDevice& device, const QString& failure) {
    device_ = &device;
    failure_ = failure;
    if (!painter_.begin(device_)) throw db::Error(failure_);
}

bool PageOutput::writeMore(std::chrono::milliseconds budget) {
    if (finished_) return false;
    QElapsedTimer clock;
    clock.start();
    // No page is begun that the longest page of the slice would carry past its end.
    qint64 longestPage = 0;
    while (next_ < to_) {
        const qint64 started = clock.nsecsElapsed();
        if (next_ > from_) device_->newPage();
        painter_.save();
        beginTwips(painter_, device_->logicalDpiX(), device_->logicalDpiY());
        paintPage(painter_, document_.pageItems(next_));
        painter_.restore();
        ++next_;
        longestPage = std::max(longestPage, clock.nsecsElapsed() - started);
        if (clock.nsecsElapsed() + longestPage >= std::chrono::nanoseconds(budget).count()) break;
    }
    if (next_ < to_) return true;
    finish();
    return false;
}

void PageOutput::writeAll() {
    while (writeMore(std::chrono::hours(1))) {
    }
}

void PageOutput::finish() {
    finished_ = true;
    painter_.end();
    if (file_ && !file_->commit()) throw db::Error(failure_);
}

void PageOutput::stop() {
    if (finished_) return;
    finished_ = stopped_ = true;
    if (printing_) paintStopNotice();
    painter_.end();
    if (file_) file_->cancelWriting();
}

void PageOutput::paintStopNotice() {
    if (next_ > from_) device_->newPage();
    painter_.save();
    beginTwips(painter_, device_->logicalDpiX(), device_->logicalDpiY());
    FontSpec spec;
    spec.points = 12;
    spec.bold = true;
    const QRectF margins(720, 720, document_.pageSize.width() - 1440, document_.pageSize.height() - 1440);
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
