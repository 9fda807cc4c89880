// A report's pages as the nurse gets them on paper: rendered to a PDF and read
// back with pdftotext -layout. WARD_REPORT_PDF_DIR keeps each PDF to look at.
#pragma once

#include "platform/report/renderer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// The text of a PDF already written (a print that went to a file), kept as `keepAs`.
inline QString PdfText(const QString& pdf, const QString& keepAs = QString()) {
    if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
        QFile::copy(pdf, QStringLiteral("%1/%2.pdf")
                             .arg(keep, keepAs.isEmpty() ? QFileInfo(pdf).completeBaseName() : keepAs));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString RenderedText(const report::Document& pages, const QString& keepAs = QStringLiteral("report")) {
    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(QStringLiteral("report.pdf"));
    report::exportPdf(pages, pdf);
    return PdfText(pdf, keepAs);
}
