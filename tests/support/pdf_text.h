// A report's pages as the nurse gets them on paper: rendered to a PDF and read
// back with pdftotext -layout. WARD_REPORT_PDF_DIR keeps each PDF to look at.
#pragma once

#include "platform/report/renderer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

inline QString RenderedText(const report::Document& pages, const QString& keepAs = QStringLiteral("report")) {
    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(QStringLiteral("report.pdf"));
    report::exportPdf(pages, pdf);
    if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
        QFile::copy(pdf, QStringLiteral("%1/%2.pdf").arg(keep, keepAs));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
