// Stands in for the windows of the subsystems the chart opens: every opener
// records what the chart handed over, and runs what the test gives it.
#pragma once

#include "chart/chart_windows.h"

#include <functional>
#include <map>
#include <vector>

class RecordedWindows {
public:
    struct Opened {
        chart::ChartWindow window;
        chart::WindowHandOver handOver;
    };

    RecordedWindows() {
        for (int w = 0; w <= int(chart::ChartWindow::ReprintLabForm); ++w) {
            const auto window = chart::ChartWindow(w);
            chart::setWindowOpener(window, [this, window](const chart::WindowHandOver& handOver) {
                opened.push_back({window, handOver});
                if (const auto action = actions.find(window); action != actions.end())
                    action->second(handOver);
            });
        }
    }
    ~RecordedWindows() {
        for (int w = 0; w <= int(chart::ChartWindow::ReprintLabForm); ++w)
            chart::setWindowOpener(chart::ChartWindow(w), {});
    }
    RecordedWindows(const RecordedWindows&) = delete;
    RecordedWindows& operator=(const RecordedWindows&) = delete;

    // What the window does while it is open (a diet posted, a doctor added...).
    void whileOpen(chart::ChartWindow window, std::function<void(const chart::WindowHandOver&)> action) {
        actions[window] = std::move(action);
    }

    std::vector<Opened> opened;
    std::map<chart::ChartWindow, std::function<void(const chart::WindowHandOver&)>> actions;
};
