// A report laid out into pages, ready to paint on the screen, a printer or a
// PDF alike. Coordinates are twips (1/1440 inch) from the page's top left.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

namespace report {

inline constexpr double kTwipsPerMm = 1440.0 / 25.4;

struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0;  // Qt::AlignmentFlag | Qt::TextWordWrap
};
struct LineItem {
    QLineF line;
    double pen = 0;
};
struct BoxItem {
    QRectF rect;
    double pen = 0;
    QColor fill;  // invalid for none
};
struct PictureItem {
    QRectF rect;
    QImage image;
};
using Item = std::variant<TextItem, LineItem, BoxItem, PictureItem>;

void translate(Item& item, QPointF by);

// Where a band of the layout landed on its page: the band's entry in the
// layout's flow and its top.
struct Placement {
    int entry = 0;
    double y = 0;  // twips
};

struct Page {
    std::vector<Item> items;       // what a page made whole holds
    std::vector<Placement> bands;  // what a laid-out page holds: its items are evaluated when painted
};

class Paginator;

// One entry of the group tree: the group's value and the page it starts on.
struct GroupEntry {
    QString title;
    int level = 0;  // 0 for the outermost group
    int page = 0;   // zero-based
};

// A report's pages, laid out whole or still being laid out: a viewer shows
// the pages done while it lays out the rest in steps, and can stop there.
struct Document {
    QString title;
    QSizeF pageSize;          // twips
    std::vector<Page> pages;  // while the layout runs, the last one is still open
    std::vector<GroupEntry> groups;
    std::shared_ptr<Paginator> layout;  // what the pages place, and the layout still to run

    // The pages closed so far: every page once the layout is done.
    int pageCount() const;
    // The layout is done: to the last row, or stopped short of it.
    bool isComplete() const;
    // The layout was stopped, or its rows failed: the pages are those it had
    // closed, and they do not hold the whole list.
    bool wasStopped() const;
    // Why the rows could not be read to the last; empty when they were not failed.
    QString failure() const;
    // Once stopped: how many of the list's rows the pages print.
    int rowsOnPages() const;
    // A list cut short, by Stop or a failure, says so on every page; empty when whole.
    QString cutNotice() const;
    // Lays out for about `budget` more, or until `pages` pages are laid
    // out; false once the layout is done. Throws db::Error when a row cannot
    // be read or a band cannot be evaluated: the layout ends there, as failed.
    bool layOutMore(std::chrono::milliseconds budget, int pages = std::numeric_limits<int>::max());
    // Reads for about `budget` more of the rows the layout will need, laying
    // out nothing; false when none was left to read (the database was let go
    // of). A statement that fails is told when the layout reaches it.
    bool readAhead(std::chrono::milliseconds budget);
    // Whether rows are still to be read: the database is not let go of yet.
    bool reading() const;
    // The rows first, then the pages.
    void layOutAll();
    void stopLayout();
    // What a page prints (zero-based), its page numbers filled in; the page
    // count reads "?" until the layout is done. A cut list's pages carry
    // its notice below their footer.
    std::vector<Item> pageItems(int page) const;
};

}  // namespace report
