#include "document.h"

#include "band_builder.h"
#include "paginator.h"
#include "platform/db/error.h"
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

QString Document::failure() const {
    return layout ? layout->failure() : QString();
}

int Document::rowsOnPages() const {
    return layout ? layout->rowsOnPages() : 0;
}

QString Document::cutNotice() const {
    if (!wasStopped()) return {};
    const int rows = rowsOnPages();
    if (!failure().isEmpty())
        return rows > 0 ? QStringLiteral(
                              "NOT COMPLETE: the list could not be read after row %1. The rows after "
                              "it are not in this report.")
                              .arg(rows)
                        : QStringLiteral(
                              "NOT COMPLETE: the list could not be read. Its rows are not in this report.");
    return rows > 0 ? QStringLiteral(
                          "NOT COMPLETE: the list was stopped after row %1. The rows after it are not "
                          "in this report.")
                          .arg(rows)
                    : QStringLiteral("NOT COMPLETE: the list was stopped before its first row.");
}

bool Document::layOutMore(std::chrono::milliseconds budget, int pages) {
    if (isComplete()) return false;
    // The clock is read every few bands: a band takes microseconds.
    constexpr int kBandsBetweenClocks = 32;
    QElapsedTimer clock;
    clock.start();
    // Whoever is given the pages after this finds them marked as cut short.
    try {
        while (layout->step(*this, kBandsBetweenClocks))
            if (clock.elapsed() >= budget.count() || pageCount() >= pages) return true;
    } catch (const db::Error& error) {
        layout->stop(*this, error.description());
        throw;
    } catch (const std::exception& error) {
        layout->stop(*this, QString::fromUtf8(error.what()));
        throw;
    }
    return false;
}

bool Document::readAhead(std::chrono::milliseconds budget) {
    return !isComplete() && layout->readAhead(std::chrono::steady_clock::now() + budget);
}

bool Document::reading() const {
    return !isComplete() && layout->reading();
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
    if (const QString notice = cutNotice(); !notice.isEmpty()) {
        FontSpec spec;
        spec.points = 8;
        spec.bold = true;
        TextItem text{layout->belowFooter(spec.points * 20 * 1.4), notice, layoutFont(spec),
                      Qt::AlignLeft | Qt::AlignVCenter};
        fitToBox(text);
        items.emplace_back(std::move(text));
    }
    return items;
}

}  // namespace report
