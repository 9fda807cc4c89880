// What the band builder hands the paginator: the report's bands evaluated in
// order, each with its height known, and marks where groups open and close.
#pragma once

#include "document.h"

#include <variant>
#include <vector>

namespace report {

struct FlowBand {
    double height = 0;        // twips
    std::vector<Item> items;  // relative to the band's top left
    bool hasPageMarks = false;
    bool keepWithNext = false;  // a group header is never left alone at a page's foot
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

using FlowEntry = std::variant<FlowBand, GroupStart, GroupEnd, PageHeaderSlot>;
using Flow = std::vector<FlowEntry>;

}  // namespace report
