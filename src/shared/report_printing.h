// Printing through the report templates of the Reports folder: a screen fills
// its parameter values, loads the template into CurrentReport, and then prints
// it at once or shows it in a modal viewer window.
#pragma once

#include "platform/db/value.h"
#include "platform/report/report.h"

#include <QString>
#include <QVector>
#include <memory>

// A template's parameter values, in the order of its parameter fields.
using ReportParamArray = QVector<db::Value>;
extern ReportParamArray ReportParams;

// The report being prepared or shown; empty once a viewer closes or a direct
// print is done.
extern std::unique_ptr<report::Report> CurrentReport;

// Enables frmReportViewer's print button. True from start-up and again
// whenever a frmReportViewer closes.
extern bool AllowReportPrint;

// The template's path in the Reports folder beside the program.
QString ProgramReportPath(const QString& templateName);

// Opens the template (its name or a path ending in it), sets Company on it and
// fills its parameter fields in order: fewer values leave later fields blank,
// extra values are ignored. Throws db::Error when the template cannot be read,
// the user has no connection or a value does not fit its field; CurrentReport
// is then what it was.
void Load_Report(const QString& reportPath, const ReportParamArray& params);

// Fills the parameter fields of a subreport of CurrentReport the same way.
// Throws db::Error when there is no such subreport or a value does not fit.
void Load_Subreport(const QString& subreportName, const ReportParamArray& params);

// Runs the hospital's procedure that writes a report's work rows before the
// report reads them. The rows are the report's alone: a lock held elsewhere
// only keeps the report from being read now.
void FillReportWorkRows(const QString& statement);

// Prints CurrentReport on the default printer without a dialog and releases
// it, or shows it modally in a new viewer window and returns when that closes.
// Throws db::Error when a query of the report fails or no printer is installed.
void Show_Report(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet);

// CurrentReport laid out on the user's connection; no pages when none is loaded.
report::Document RunCurrentReport();
// The same with only its first page laid out, the rest left to its viewer.
report::Document BeginCurrentReport();
