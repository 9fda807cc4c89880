// What every tab page of the chart shares: an empty page when the chart
// opens, its controls built the first time the page shows or code reaches
// one of them, so opening a chart costs only the tab the nurse looks at.
#pragma once

#include "platform/db/atomically.h"
#include "shared/errors.h"

#include <QWidget>
#include <exception>
#include <functional>

class QShowEvent;

namespace chart {

class ChartPage : public QWidget {
public:
    explicit ChartPage(QWidget* parent) : QWidget(parent) {}

    bool built() const { return built_; }
    // Builds the controls once; a page that is already on screen shows them at once.
    void ensureBuilt();

protected:
    // Creates the page's controls and lays them out; then brings them to what
    // the chart asked of the page before it was built.
    virtual void build() = 0;
    void showEvent(QShowEvent* event) override;

private:
    bool built_ = false;
};

// A control of a page under the name the chart's code uses for it
// (chart->mshflexOrders): reaching it builds its page first.
template <class W>
class PageControl {
public:
    PageControl() = default;
    explicit PageControl(std::function<W*()> reach) : reach_(std::move(reach)) {}

    W* get() const { return reach_(); }
    W* operator->() const { return get(); }
    operator W*() const { return get(); }

private:
    std::function<W*()> reach_;
};

// A control array of pages, by the index the chart's code uses.
template <class W>
class PageControlArray {
public:
    PageControlArray() = default;
    explicit PageControlArray(std::function<W*(int)> reach) : reach_(std::move(reach)) {}

    W* operator[](int index) const { return reach_(index); }

private:
    std::function<W*(int)> reach_;
};

// The reach of one member of a page.
template <class Page, class W>
PageControl<W> control(Page* page, W* Page::*member) {
    return PageControl<W>([page, member] {
        page->ensureBuilt();
        return page->*member;
    });
}

using db::atomically;

}  // namespace chart
