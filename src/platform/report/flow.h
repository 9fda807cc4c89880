// What the band builder hands the paginator: the report's bands in order (a
// subreport's evaluated, the report's own as the rows they read) and marks
// where groups open and close.
#pragma once

#include "document.h"
#include "template.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <variant>
#include <vector>

namespace report {

struct FlowBand {
    double height = 0;        // twips
    std::vector<Item> items;  // relative to the band's top left
    bool hasPageMarks = false;
    bool keepWithNext = false;  // a group header is never left alone at a page's foot
};

// The rows a band reads: its own row (-1 for none) and the rows its sums and counts cover.
struct BandScope {
    int row = -1;
    int first = 0, last = 0;
};
// A band of the main query, kept as what it reads and evaluated again when
// its page is laid out or painted: a long report holds this, not its text.
struct BandRef {
    const Band* band = nullptr;
    BandScope scope;
    bool keepWithNext = false;
    double height = -1;  // twips, once the layout has measured it
};

struct GroupStart {
    int level = 0;
    QString title;
    bool keepTogether = false;
    bool repeatHeader = false;
};
struct GroupEnd {};
// The report header comes first on paper; the page header follows it here on the first page.
struct PageHeaderSlot {};

using FlowEntry = std::variant<FlowBand, BandRef, GroupStart, GroupEnd, PageHeaderSlot>;
// A deque: a flow that grows as its rows are read never moves what it holds.
using Flow = std::deque<FlowEntry>;

// Where a flow still growing comes from: each batch of rows read makes more entries.
class FlowSource {
public:
    virtual ~FlowSource() = default;
    // Adds what a batch more of the rows makes to `flow` (a batch read
    // ahead, or else one read now); false once the flow is whole.
    virtual bool grow(Flow& flow) = 0;
    // Reads rows ahead of the flow until `until`, without adding to it, so
    // that the database is let go of as soon as the rows are in hand; false
    // when no row was left to read.
    virtual bool readAhead(std::chrono::steady_clock::time_point until) = 0;
    // Whether rows are still to be read from the database.
    virtual bool reading() const = 0;
    // Entries before this are final and may be laid out.
    virtual std::size_t ready(const Flow& flow) const = 0;
    // Lets go of what the rows are read from: the layout was stopped.
    virtual void close() = 0;
};

}  // namespace report
