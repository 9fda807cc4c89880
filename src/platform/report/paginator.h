// Breaks a flow of bands into pages: page header and footer on every page,
// group headers repeated where asked, groups kept together where asked. A
// page keeps where its bands landed, not what they print: its items are
// evaluated again when it is painted, so a report of any length holds a few
// numbers a band. The layout runs in steps, so that a viewer can show the
// first page while the rest is laid out; a flow still growing takes a batch
// of rows a step, and its rows can be read ahead of the layout apart from it,
// so that the database is let go of once they are in hand.
#pragma once

#include "document.h"
#include "flow.h"
#include "template.h"

#include <functional>

namespace report {

class Paginator {
public:
    // Evaluates a band of the flow as it prints (throws db::Error when it cannot).
    using Evaluate = std::function<FlowBand(const BandRef&)>;

    // source: where more of the flow comes from; none when the flow is whole.
    Paginator(Flow flow, FlowBand header, FlowBand footer, const PageSetup& page, Evaluate evaluate,
              std::shared_ptr<FlowSource> source = nullptr);

    // Sizes the document and opens its first page.
    void start(Document& document);
    // Places up to `entries` more entries of the flow; the last page is closed
    // when the flow ends. False once the layout is done.
    bool step(Document& document, int entries);
    // Reads the rows still to come ahead of the layout until `until`; false
    // when none was left to read.
    bool readAhead(std::chrono::steady_clock::time_point until) {
        return source_ && source_->readAhead(until);
    }
    bool reading() const { return source_ && source_->reading(); }
    // Ends the layout at the page it is on, closed as every page is; a
    // failure says why the rest of the rows could not be read.
    void stop(Document& document, const QString& failure = {});
    bool done() const { return done_; }
    bool stopped() const { return stopped_; }
    const QString& failure() const { return failure_; }
    // Once stopped: how many of the main query's rows the pages print, in order.
    int rowsOnPages() const { return rowsOnPages_; }
    // The strip below the page footer, across the content: where a note about
    // the whole page stands.
    QRectF belowFooter(double heightTwips) const;

    // The items of a laid-out page, placed on it (page numbers still marks).
    std::vector<Item> items(const Page& page) const;

private:
    struct OpenGroup {
        size_t start;  // the GroupStart; its header band follows it
        bool repeatHeader;
    };
    static constexpr int kPageHeader = -1, kPageFooter = -2;

    double limit() const { return bottom_ - footer_.height; }
    double contentTop() const { return top_ + header_.height; }
    bool pageEmpty() const { return y_ <= pageContentTop_; }
    bool isBand(size_t i) const;
    void readMore();
    // Whether what placing the entry looks ahead at is final.
    bool canPlace(size_t i);
    bool keepsWithNext(size_t i) const;
    double height(size_t i);
    double nextBandHeight(size_t i);
    // measured: set when the group's end, or a page's height of it, is
    // among the final entries (a flow still growing may not have it yet).
    double groupHeight(size_t start, bool* measured = nullptr);
    void place(Document& document, int entry, double height);
    void placeAt(Document& document, int entry, double y);
    void newPage(Document& document, size_t before = size_t(-1));
    void finishPage(Document& document);
    void placeEntry(Document& document, size_t i);
    int countRowsOnPages(const Document& document) const;

    Flow flow_;
    FlowBand header_;
    FlowBand footer_;
    Evaluate evaluate_;
    std::shared_ptr<FlowSource> source_;  // while the flow still grows
    size_t ready_ = 0;                    // entries before it are final
    QSizeF pageSize_;
    double left_ = 0, top_ = 0, bottom_ = 0, right_ = 0;
    double y_ = 0, pageContentTop_ = 0;
    bool headerDeferred_ = false;
    size_t next_ = 0;  // the flow's next entry to place
    bool done_ = false, stopped_ = false;
    QString failure_;
    int rowsOnPages_ = 0;
    std::vector<OpenGroup> open_;
    std::vector<size_t> pendingGroups_;
};

}  // namespace report
