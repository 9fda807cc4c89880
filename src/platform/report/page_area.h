// The scrolling stack of pages inside the preview. Only the pages that
// intersect the viewport are painted, so a long report scrolls smoothly.
#pragma once

#include "document.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <memory>

namespace report {

class PageArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageArea(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const Document> document);
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // The zoom at which a page fills the viewport's width.
    int fitWidthZoom() const;

    // The document grew by pages laid out since: the view stays where it is.
    void pagesAdded();

    int currentPage() const;  // zero-based: the page at the top of the view
    void scrollToPage(int page);

    // The zero-based pages the last paint drew.
    const std::vector<int>& lastPaintedPages() const { return painted_; }
    // How many times pages were painted so far.
    int paints() const { return paints_; }

Q_SIGNALS:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSizeF pageSizePixels() const;
    double pageStride() const;  // a page and the gap below it
    void updateScrollBars();
    // The scroll bars sized for every page laid out so far.
    void sizeScrollBarsForAllPages();
    QRect pageRect(int page) const;  // in viewport coordinates

    std::shared_ptr<const Document> document_;
    int zoom_ = 100;
    std::vector<int> painted_;
    int paints_ = 0;
    int lastReportedPage_ = -1;
    int pagesShown_ = 0;  // the pages the scroll bars were last sized for
    QElapsedTimer sinceScrollBarsSized_;
    static constexpr int kScrollBarsFollowMs = 250;
};

}  // namespace report
