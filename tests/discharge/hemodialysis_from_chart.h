// The hemodialysis request opened as the chart's button 8 opens it, for A0001
// (H0001); `work` acts in the window while it is shown, then it is closed.
#pragma once

#include "chart/chart_windows.h"
#include "discharge/frm_notification_for_hemodialysis.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <functional>

inline void OpenHemodialysisFromChart(const std::function<void(frmNotificationforHemodialysis&)>& work) {
    ui::Script windows{ui::Script::dialog("frmNotificationforHemodialysis", [&](QDialog& dialog) {
        work(static_cast<frmNotificationforHemodialysis&>(dialog));
        return int(QDialog::Rejected);
    })};
    chart::WindowHandOver handOver;
    handOver.IdNum = QStringLiteral("A0001");
    handOver.HospNum = QStringLiteral("H0001");
    chart::openWindow(chart::ChartWindow::NotificationForHemodialysis, handOver);
    EXPECT_TRUE(windows.allShown());
}
