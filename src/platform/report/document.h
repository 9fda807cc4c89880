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

struct Page {
    std::vector<Item> items;
};

// One entry of the group tree: the group's value and the page it starts on.
struct GroupEntry {
    QString title;
    int level = 0;  // 0 for the outermost group
    int page = 0;   // zero-based
};

struct Document {
    QString title;
    QSizeF pageSize;  // twips
    std::vector<Page> pages;
    std::vector<GroupEntry> groups;
    int pageCount() const { return int(pages.size()); }
};

}  // namespace report
