#include "chart_windows.h"

#include <map>

namespace chart {

namespace {

std::map<ChartWindow, WindowOpener>& openers() {
    static std::map<ChartWindow, WindowOpener> table;
    return table;
}

}  // namespace

void setWindowOpener(ChartWindow window, WindowOpener opener) {
    if (opener)
        openers()[window] = std::move(opener);
    else
        openers().erase(window);
}

bool hasWindowOpener(ChartWindow window) {
    return openers().count(window) != 0;
}

void openWindow(ChartWindow window, const WindowHandOver& handOver) {
    const auto found = openers().find(window);
    if (found == openers().end()) return;
    // A copy: the window may replace its own opener while it is open.
    const WindowOpener opener = found->second;
    opener(handOver);
}

}  // namespace chart
