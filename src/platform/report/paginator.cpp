#include "paginator.h"

#include "text_fit.h"
#include "text_pattern.h"

#include <algorithm>

namespace report {
namespace {

class Paginator {
public:
    Paginator(const Flow& flow, const FlowBand& header, const FlowBand& footer, const PageSetup& page)
        : flow_(flow), header_(header), footer_(footer) {
        left_ = page.left * kTwipsPerMm;
        top_ = page.top * kTwipsPerMm;
        bottom_ = (page.heightMm - page.bottom) * kTwipsPerMm;
        doc_.pageSize = QSizeF(page.widthMm * kTwipsPerMm, page.heightMm * kTwipsPerMm);
    }

    Document run(const QString& title) {
        doc_.title = title;
        headerDeferred_ = std::any_of(flow_.begin(), flow_.end(), [](const FlowEntry& e) {
            return std::holds_alternative<PageHeaderSlot>(e);
        });
        newPage();
        for (size_t i = 0; i < flow_.size(); ++i) {
            if (const auto* band = std::get_if<FlowBand>(&flow_[i])) {
                const double needed = band->keepWithNext ? band->height + nextBandHeight(i) : band->height;
                if (y_ + needed > limit() && !pageEmpty()) newPage(i);
                place(*band);
                // A group starts on the page where its first band lands.
                for (size_t g : pendingGroups_) doc_.groups[g].page = int(doc_.pages.size()) - 1;
                pendingGroups_.clear();
            } else if (const auto* start = std::get_if<GroupStart>(&flow_[i])) {
                if (start->keepTogether) {
                    const double h = groupHeight(i);
                    if (y_ + h > limit() && !pageEmpty() && h <= limit() - contentTop()) newPage(i + 1);
                }
                open_.push_back(OpenGroup{i, start->repeatHeader});
                doc_.groups.push_back(GroupEntry{start->title, start->level, -1});
                pendingGroups_.push_back(doc_.groups.size() - 1);
            } else if (std::holds_alternative<PageHeaderSlot>(flow_[i])) {
                if (headerDeferred_) {
                    headerDeferred_ = false;
                    place(header_);
                    pageContentTop_ = y_;
                }
            } else {
                open_.pop_back();
            }
        }
        finishPage();
        resolvePageMarks();
        return std::move(doc_);
    }

private:
    struct OpenGroup {
        size_t start;  // the GroupStart; its header band follows it
        bool repeatHeader;
    };

    double limit() const { return bottom_ - footer_.height; }
    double contentTop() const { return top_ + header_.height; }
    bool pageEmpty() const { return y_ <= pageContentTop_; }

    double nextBandHeight(size_t i) const {
        for (size_t j = i + 1; j < flow_.size(); ++j)
            if (const auto* band = std::get_if<FlowBand>(&flow_[j])) return band->height;
        return 0;
    }

    double groupHeight(size_t start) const {
        double h = 0;
        int depth = 0;
        for (size_t j = start; j < flow_.size(); ++j) {
            if (const auto* band = std::get_if<FlowBand>(&flow_[j]))
                h += band->height;
            else if (std::holds_alternative<GroupStart>(flow_[j]))
                ++depth;
            else if (std::holds_alternative<GroupEnd>(flow_[j]) && --depth == 0)
                break;
        }
        return h;
    }

    void place(const FlowBand& band, double y) {
        Page& page = doc_.pages.back();
        for (const Item& item : band.items) {
            if (band.hasPageMarks && std::holds_alternative<TextItem>(item))
                marked_.push_back({doc_.pages.size() - 1, page.items.size()});
            page.items.push_back(item);
            translate(page.items.back(), QPointF(left_, y));
        }
    }
    void place(const FlowBand& band) {
        place(band, y_);
        y_ += band.height;
    }

    // before: the flow position about to be placed, so a group whose own
    // header comes next is not given its header twice.
    void newPage(size_t before = size_t(-1)) {
        if (!doc_.pages.empty()) finishPage();
        doc_.pages.emplace_back();
        y_ = top_;
        if (doc_.pages.size() > 1) headerDeferred_ = false;  // a report header that ran over a page
        if (!headerDeferred_) place(header_);
        for (const OpenGroup& g : open_) {
            if (!g.repeatHeader || g.start + 1 == before) continue;
            const auto* header = std::get_if<FlowBand>(&flow_[g.start + 1]);
            if (header && header->keepWithNext) place(*header);  // only group headers keep with next
        }
        pageContentTop_ = y_;
    }

    void finishPage() { place(footer_, bottom_ - footer_.height); }

    void resolvePageMarks() {
        const int pages = doc_.pageCount();
        for (const auto& [page, index] : marked_) {
            auto& item = std::get<TextItem>(doc_.pages[page].items[index]);
            item.text = report::resolvePageMarks(item.text, int(page) + 1, pages);
            fitToBox(item);
        }
    }

    const Flow& flow_;
    const FlowBand& header_;
    const FlowBand& footer_;
    double left_ = 0, top_ = 0, bottom_ = 0;
    double y_ = 0, pageContentTop_ = 0;
    bool headerDeferred_ = false;
    Document doc_;
    std::vector<OpenGroup> open_;
    std::vector<size_t> pendingGroups_;
    std::vector<std::pair<size_t, size_t>> marked_;
};

}  // namespace

Document paginate(const Flow& flow, const FlowBand& pageHeader, const FlowBand& pageFooter,
                  const PageSetup& page, const QString& title) {
    return Paginator(flow, pageHeader, pageFooter, page).run(title);
}

}  // namespace report
