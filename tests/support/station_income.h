// A station's income report of a period (this station's unless another is
// named) as the main window's "R&eports" menu prints it (the template, its
// parameters in the menu's order, the viewer), with the amounts shown, read
// back as the nurse would read the paper.
#pragma once

#include "rendered_viewer.h"

#include "platform/ui/script.h"
#include "shared/globals.h"
#include "shared/report_printing.h"

#include <QDate>

// The templates of the detailed and the summed income report.
inline const QString kIncomeDetailed = QStringLiteral("Nurse_Station_Income_Detailed.RPT");
inline const QString kIncomeSummary = QStringLiteral("Nurse_Station_Income_Summary.RPT");

inline QString PrintedStationIncome(const QString& templateName, const QDate& from, const QDate& to,
                                    const QString& station = CurrentStationID) {
    RenderedViewer viewer;
    ui::Script boxes{viewer.entry()};
    const auto typed = [](const QDate& day) { return day.toString(QStringLiteral("M/d/yyyy")); };
    ReportParams = {typed(from), typed(to), station, true};
    Load_Report(ProgramReportPath(templateName), ReportParams);
    Show_Report(false, QStringLiteral("Income Report"), false, false);
    CurrentReport.reset();
    return viewer.printed;
}

// The report of one day.
inline QString PrintedStationIncome(const QString& templateName, const QDate& day,
                                    const QString& station = CurrentStationID) {
    return PrintedStationIncome(templateName, day, day, station);
}
