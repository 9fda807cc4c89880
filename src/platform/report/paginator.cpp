#include "paginator.h"

#include <algorithm>

namespace report {

Paginator::Paginator(Flow flow, FlowBand header, FlowBand footer, const PageSetup& page, Evaluate evaluate,
                     std::shared_ptr<FlowSource> source)
    : flow_(std::move(flow)),
      header_(std::move(header)),
      footer_(std::move(footer)),
      evaluate_(std::move(evaluate)),
      source_(std::move(source)),
      pageSize_(page.widthMm * kTwipsPerMm, page.heightMm * kTwipsPerMm) {
    ready_ = source_ ? source_->ready(flow_) : flow_.size();
    left_ = page.left * kTwipsPerMm;
    top_ = page.top * kTwipsPerMm;
    bottom_ = (page.heightMm - page.bottom) * kTwipsPerMm;
    right_ = page.right * kTwipsPerMm;
}

void Paginator::start(Document& document) {
    document.pageSize = pageSize_;
    headerDeferred_ = std::any_of(flow_.begin(), flow_.end(), [](const FlowEntry& e) {
        return std::holds_alternative<PageHeaderSlot>(e);
    });
    newPage(document);
}

void Paginator::readMore() {
    if (!source_) return;
    if (source_->grow(flow_)) {
        ready_ = source_->ready(flow_);
    } else {
        source_.reset();
        ready_ = flow_.size();
    }
}

bool Paginator::step(Document& document, int entries) {
    if (done_) return false;
    readMore();
    for (int n = 0; n < std::max(1, entries) && next_ < ready_ && canPlace(next_); ++n) {
        placeEntry(document, next_);
        ++next_;
    }
    if (!source_ && next_ == flow_.size()) {
        finishPage(document);
        done_ = true;
    }
    return !done_;
}

void Paginator::stop(Document& document, const QString& failure) {
    if (done_) return;
    if (source_) source_->close();
    source_.reset();
    // A page opened for what the layout did not reach would print only its headers.
    if (pageEmpty() && document.pages.size() > 1)
        document.pages.pop_back();
    else
        finishPage(document);
    done_ = stopped_ = true;
    failure_ = failure;
    rowsOnPages_ = countRowsOnPages(document);
}

// The rows are laid out in order: the last row a page prints tells them all.
// A group header is not counted (its first row may be on the next page, not
// laid out), nor what the report header reads.
int Paginator::countRowsOnPages(const Document& document) const {
    size_t body = 0;
    while (body < flow_.size() && !std::holds_alternative<PageHeaderSlot>(flow_[body])) ++body;
    int rows = 0;
    for (const Page& page : document.pages)
        for (const Placement& placed : page.bands) {
            if (placed.entry < 0 || size_t(placed.entry) <= body) continue;
            const auto* ref = std::get_if<BandRef>(&flow_[size_t(placed.entry)]);
            if (ref && !ref->keepWithNext) rows = std::max(rows, ref->scope.row + 1);
        }
    return rows;
}

QRectF Paginator::belowFooter(double heightTwips) const {
    const double gap = 0.5 * kTwipsPerMm;
    // A bottom margin too narrow for it: the note stands at the paper's foot, over the footer.
    const double top = std::min(bottom_ + gap, pageSize_.height() - heightTwips);
    return QRectF(left_, top, pageSize_.width() - left_ - right_, heightTwips);
}

void Paginator::placeEntry(Document& document, size_t i) {
    if (isBand(i)) {
        const double needed = keepsWithNext(i) ? height(i) + nextBandHeight(i) : height(i);
        if (y_ + needed > limit() && !pageEmpty()) newPage(document, i);
        place(document, int(i), height(i));
        // A group starts on the page where its first band lands.
        for (size_t g : pendingGroups_) document.groups[g].page = int(document.pages.size()) - 1;
        pendingGroups_.clear();
    } else if (const auto* start = std::get_if<GroupStart>(&flow_[i])) {
        if (start->keepTogether) {
            const double h = groupHeight(i);
            if (y_ + h > limit() && !pageEmpty() && h <= limit() - contentTop()) newPage(document, i + 1);
        }
        open_.push_back(OpenGroup{i, start->repeatHeader});
        document.groups.push_back(GroupEntry{start->title, start->level, -1});
        pendingGroups_.push_back(document.groups.size() - 1);
    } else if (std::holds_alternative<PageHeaderSlot>(flow_[i])) {
        if (headerDeferred_) {
            headerDeferred_ = false;
            place(document, kPageHeader, header_.height);
            pageContentTop_ = y_;
        }
    } else {
        open_.pop_back();
    }
}

// A band kept with the next needs the next band; a group kept together,
// its end or a page's height of it.
bool Paginator::canPlace(size_t i) {
    if (!source_) return true;
    if (isBand(i)) {
        if (!keepsWithNext(i)) return true;
        for (size_t j = i + 1; j < ready_; ++j)
            if (isBand(j)) return true;
        return false;
    }
    const auto* start = std::get_if<GroupStart>(&flow_[i]);
    if (!start || !start->keepTogether) return true;
    bool measured = false;
    groupHeight(i, &measured);
    return measured;
}

bool Paginator::isBand(size_t i) const {
    return std::holds_alternative<FlowBand>(flow_[i]) || std::holds_alternative<BandRef>(flow_[i]);
}

bool Paginator::keepsWithNext(size_t i) const {
    if (const auto* band = std::get_if<FlowBand>(&flow_[i])) return band->keepWithNext;
    if (const auto* ref = std::get_if<BandRef>(&flow_[i])) return ref->keepWithNext;
    return false;
}

double Paginator::height(size_t i) {
    if (const auto* band = std::get_if<FlowBand>(&flow_[i])) return band->height;
    auto& ref = std::get<BandRef>(flow_[i]);
    if (ref.height < 0) ref.height = evaluate_(ref).height;
    return ref.height;
}

double Paginator::nextBandHeight(size_t i) {
    for (size_t j = i + 1; j < flow_.size(); ++j)
        if (isBand(j)) return height(j);
    return 0;
}

// Measured no further than a page: a group taller than that is not kept
// together, and a group as long as the report is not measured whole at once.
double Paginator::groupHeight(size_t start, bool* measured) {
    double h = 0;
    int depth = 0;
    bool settled = !source_;  // a flow still growing may not hold the group's end yet
    for (size_t j = start; j < ready_; ++j) {
        if (h > limit() - contentTop()) {
            settled = true;
            break;
        }
        if (isBand(j)) {
            h += height(j);
        } else if (std::holds_alternative<GroupStart>(flow_[j])) {
            ++depth;
        } else if (std::holds_alternative<GroupEnd>(flow_[j]) && --depth == 0) {
            settled = true;
            break;
        }
    }
    if (measured) *measured = settled;
    return h;
}

void Paginator::placeAt(Document& document, int entry, double y) {
    document.pages.back().bands.push_back(Placement{entry, y});
}

void Paginator::place(Document& document, int entry, double height) {
    placeAt(document, entry, y_);
    y_ += height;
}

// before: the flow position about to be placed, so a group whose own
// header comes next is not given its header twice.
void Paginator::newPage(Document& document, size_t before) {
    if (!document.pages.empty()) finishPage(document);
    document.pages.emplace_back();
    y_ = top_;
    if (document.pages.size() > 1) headerDeferred_ = false;  // a report header that ran over a page
    if (!headerDeferred_) place(document, kPageHeader, header_.height);
    for (const OpenGroup& g : open_) {
        const size_t header = g.start + 1;
        if (!g.repeatHeader || header == before || header >= flow_.size()) continue;
        if (isBand(header) && keepsWithNext(header))  // only group headers keep with next
            place(document, int(header), height(header));
    }
    pageContentTop_ = y_;
}

void Paginator::finishPage(Document& document) {
    placeAt(document, kPageFooter, bottom_ - footer_.height);
}

std::vector<Item> Paginator::items(const Page& page) const {
    std::vector<Item> out = page.items;
    for (const Placement& placed : page.bands) {
        FlowBand evaluated;
        const FlowBand* band = &evaluated;
        if (placed.entry == kPageHeader)
            band = &header_;
        else if (placed.entry == kPageFooter)
            band = &footer_;
        else if (const auto* ref = std::get_if<BandRef>(&flow_[size_t(placed.entry)]))
            evaluated = evaluate_(*ref);
        else
            band = &std::get<FlowBand>(flow_[size_t(placed.entry)]);
        for (const Item& item : band->items) {
            out.push_back(item);
            translate(out.back(), QPointF(left_, placed.y));
        }
    }
    return out;
}

}  // namespace report
