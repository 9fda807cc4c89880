// The report viewer as a script entry: the report it would show is rendered
// to a PDF and read back with pdftotext, so a test reads what the nurse would.
#pragma once

#include "platform/report/renderer.h"
#include "platform/ui/script.h"
#include "shared/report_printing.h"

#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class RenderedViewer {
public:
    ui::Script::Entry entry(const QString& name = QStringLiteral("frmReportViewer")) {
        return ui::Script::dialog(name, [this](QDialog& dialog) {
            caption = dialog.windowTitle();
            const QString pdf = scratch_.filePath(QStringLiteral("report.pdf"));
            report::exportPdf(RunCurrentReport(), pdf);
            // WARD_REPORT_PDF_DIR keeps every rendered report, to be looked at.
            if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
                QFile::copy(pdf, QStringLiteral("%1/%2-%3.pdf").arg(keep).arg(++kept_).arg(caption));
            QProcess process;
            process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            process.waitForFinished(30000);
            printed = QString::fromUtf8(process.readAllStandardOutput());
            return int(QDialog::Rejected);
        });
    }

    QString printed;
    QString caption;

private:
    QTemporaryDir scratch_;
    int kept_ = 0;
};
