/*
 * Draws a document's pages as one vertical stack and turns scroll positions into page numbers and
 * back. The geometry rests on pageSizePixels and pageStride: page n starts kGap plus n strides
 * down, and pageRect, currentPage, scrollToPage and paintEvent must keep agreeing on that.
 * Scrolling repaints the viewport and reports the current page when it changes. The scroll bars
 * may lag behind a document that is still growing, so keys, the wheel and scrollToPage bring them
 * up to date first.
 */
#include "page_area.h"

#include "renderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace report {
namespace {
constexpr int kGap = 12;  // pixels around and between pages
}

PageArea::PageArea(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        viewport()->update();
        const int page = currentPage();
        if (page != lastReportedPage_) {
            lastReportedPage_ = page;
            Q_EMIT currentPageChanged(page);
        }
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void PageArea::setDocument(std::shared_ptr<const Document> document) {
    document_ = std::move(document);
    // No page has the number -1, so the next scroll reports its page even if the last document
    // stood at the same number.
    lastReportedPage_ = -1;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageArea::pagesAdded() {
    // The count at the last sizing is also the zero-based index of the first page added since.
    const int before = pagesShown_;
    // Pages laid out below the view need no paint. The scroll bar, repainted
    // whenever its range changes, follows a long layout a few times a second
    // (a keyed or asked-for scroll sizes it first).
    if (pageRect(before).top() < viewport()->height()) {
        updateScrollBars();
        viewport()->update();
    } else if (document_->isComplete() || !sinceScrollBarsSized_.isValid() ||
               sinceScrollBarsSized_.elapsed() >= kScrollBarsFollowMs) {
        // A finished document is sized at once whatever the clock says, since a growth skipped
        // here is otherwise made up only by a later call, a resize, a zoom or a scroll.
        updateScrollBars();
    }
}

void PageArea::sizeScrollBarsForAllPages() {
    if (document_ && pagesShown_ != document_->pageCount()) updateScrollBars();
}

void PageArea::keyPressEvent(QKeyEvent* event) {
    // The base class moves the bar only within its range, so with a stale one the End key would
    // stop at the old last page.
    sizeScrollBarsForAllPages();
    QAbstractScrollArea::keyPressEvent(event);
}

void PageArea::wheelEvent(QWheelEvent* event) {
    sizeScrollBarsForAllPages();
    QAbstractScrollArea::wheelEvent(event);
}

void PageArea::setZoom(int percent) {
    // Read before zoom_ changes, because the scroll value means a page only at the old stride. The
    // view then returns to that page's top, not to the place within it.
    const int page = currentPage();
    zoom_ = std::clamp(percent, 10, 400);
    updateScrollBars();
    scrollToPage(page);
    viewport()->update();
}

QSizeF PageArea::pageSizePixels() const {
    if (!document_) return {};
    // Twips to inches at the chosen zoom: at 100% and 96 dpi a page 11906 twips wide comes to
    // about 793.7 pixels.
    const double scale = zoom_ / 100.0 / 1440.0;
    return QSizeF(document_->pageSize.width() * scale * logicalDpiX(),
                  document_->pageSize.height() * scale * logicalDpiY());
}

int PageArea::fitWidthZoom() const {
    if (!document_ || document_->pageSize.isEmpty()) return zoom_;
    const double pageAt100 = document_->pageSize.width() / 1440.0 * logicalDpiX();
    const int available = viewport()->width() - 2 * kGap - verticalScrollBar()->sizeHint().width();
    // Truncated, so that rounding never makes the page wider than the room: 960 pixels for a page
    // of 793.7 gives 120, not 121.
    return std::clamp(int(available * 100.0 / pageAt100), 10, 400);
}

double PageArea::pageStride() const {
    return pageSizePixels().height() + kGap;
}

void PageArea::updateScrollBars() {
    const QSizeF page = pageSizePixels();
    const int pages = document_ ? document_->pageCount() : 0;
    pagesShown_ = pages;
    sinceScrollBarsSized_.start();
    // Each stride brings one gap, and the extra kGap makes up the one left over at the ends. Three
    // pages of stride 1134.5 give 3415 pixels, so a view 800 high scrolls to 2615.
    const int total = int(pages * pageStride() + kGap);
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, int(page.width()) + 2 * kGap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

int PageArea::currentPage() const {
    if (!document_ || document_->pageCount() == 0) return 0;
    // The page that holds the line a third down the view reads as the current one.
    const double y = verticalScrollBar()->value() + viewport()->height() / 3.0;
    // A page's share of the stack includes the gap above it. At scroll value 900 in a view 800
    // high, y is about 1166.7, which at stride 1134.5 is page 1.
    return std::clamp(int(y / pageStride()), 0, document_->pageCount() - 1);
}

void PageArea::scrollToPage(int page) {
    if (!document_) return;
    // The inner max keeps the upper bound at 0 for a document without pages, as std::clamp needs
    // bounds in order.
    page = std::clamp(page, 0, std::max(0, document_->pageCount() - 1));
    sizeScrollBarsForAllPages();
    // pageRect adds kGap to this offset, so the page lands with its gap showing above it, unless
    // the range ends sooner.
    verticalScrollBar()->setValue(int(page * pageStride()));
}

QRect PageArea::pageRect(int page) const {
    const QSizeF size = pageSizePixels();
    // A page narrower than the view is centred; a wider one starts at kGap and moves with the
    // horizontal bar.
    const int x =
        std::max(kGap, int((viewport()->width() - size.width()) / 2)) - horizontalScrollBar()->value();
    const int y = int(kGap + page * pageStride()) - verticalScrollBar()->value();
    return QRect(x, y, int(size.width()), int(size.height()));
}

void PageArea::paintEvent(QPaintEvent* event) {
    painted_.clear();
    if (!document_ || document_->pageCount() == 0) return;
    QPainter painter(viewport());
    // The inverse of pageRect's y, so a long report is not walked from its first page. Above the
    // first page the result can be negative, hence the max.
    const int first =
        std::max(0, int((verticalScrollBar()->value() + event->rect().top() - kGap) / pageStride()));
    for (int page = first; page < document_->pageCount(); ++page) {
        const QRect rect = pageRect(page);
        // Pages run downwards, so no later one can reach the area either.
        if (rect.top() > event->rect().bottom()) break;
        if (!rect.intersects(event->rect())) continue;
        painter.fillRect(rect.translated(3, 3), QColor(0, 0, 0, 80));
        painter.fillRect(rect, Qt::white);
        // The clip and the shift to the page's corner must not carry over: the next page's
        // rectangle is again in viewport pixels.
        painter.save();
        painter.setClipRect(rect);
        painter.translate(rect.topLeft());
        const double scale = zoom_ / 100.0;
        beginTwips(painter, logicalDpiX() * scale, logicalDpiY() * scale);
        paintPage(painter, document_->pageItems(page));
        painter.restore();
        painted_.push_back(page);
    }
    // Counts paint events that drew at least one page, not the pages drawn.
    if (!painted_.empty()) ++paints_;
}

void PageArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Both ranges and page steps depend on the viewport's size.
    updateScrollBars();
}

}  // namespace report
