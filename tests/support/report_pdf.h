// A report's pages as a nurse gets them on paper: rendered to a PDF and read
// back with pdftotext. WARD_REPORT_PDF_DIR keeps a copy to be looked at.
#pragma once

#include "platform/report/renderer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

inline QString RenderedReportText(const report::Document& pages, const QString& pdfPath) {
    report::exportPdf(pages, pdfPath);
    if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
        QFile::copy(pdfPath, keep + QLatin1Char('/') + QFileInfo(pdfPath).fileName());
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
