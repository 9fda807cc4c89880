#include "document.h"

#include "paginator.h"
#include "text_fit.h"
#include "text_pattern.h"

#include <QElapsedTimer>

namespace report {

void translate(Item& item, QPointF by) {
    std::visit(
        [&](auto& i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>)
                i.line.translate(by);
            else
                i.rect.translate(by);
        },
        item);
}

int Document::pageCount() const {
    return isComplete() ? int(pages.size()) : std::max(0, int(pages.size()) - 1);
}

bool Document::isComplete() const {
    return !layout || layout->done();
}

bool Document::wasStopped() const {
    return layout && layout->stopped();
}

bool Document::layOutMore(std::chrono::milliseconds budget) {
    if (isComplete()) return false;
    // The clock is read every few bands: a band takes microseconds.
    constexpr int kBandsBetweenClocks = 32;
    QElapsedTimer clock;
    clock.start();
    while (layout->step(*this, kBandsBetweenClocks))
        if (clock.elapsed() >= budget.count()) return true;
    return false;
}

bool Document::readAhead(std::chrono::milliseconds budget) {
    return !isComplete() && layout->readAhead(std::chrono::steady_clock::now() + budget);
}

void Document::layOutAll() {
    while (readAhead(std::chrono::hours(1))) {
    }
    while (layOutMore(std::chrono::hours(1))) {
    }
}

void Document::stopLayout() {
    if (layout) layout->stop(*this);
}

std::vector<Item> Document::pageItems(int page) const {
    std::vector<Item> items = layout ? layout->items(pages[size_t(page)]) : pages[size_t(page)].items;
    const int pages = isComplete() ? pageCount() : 0;
    for (Item& item : items) {
        auto* text = std::get_if<TextItem>(&item);
        if (!text || !(text->text.contains(kPageMark) || text->text.contains(kPagesMark))) continue;
        text->text = resolvePageMarks(text->text, page + 1, pages);
        fitToBox(*text);
    }
    return items;
}

}  // namespace report
