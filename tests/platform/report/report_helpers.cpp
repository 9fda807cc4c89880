/*
 * Gives each report test its own in-memory database and scratch reports folder, and reads finished
 * PDFs back as text. A test writes its templates and rows, runs a report, and passes the document
 * to pdfPages, which exports it and hands the file to pdftotext.
 */
#include "report_helpers.h"

#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/report/renderer.h"

#include <QFile>
#include <QProcess>

namespace report::testing {

ReportFixture::ReportFixture() {
    conn = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
    Report::setReportsFolder(folder.path());
}

ReportFixture::~ReportFixture() {
    // The reports folder is a static setting of Report, and this scratch folder is deleted once
    // the destructor body ends.
    Report::setReportsFolder({});
}

void ReportFixture::native(const QString& sqliteText) {
    static_cast<db::SqliteBackend&>(conn->backend()).executeNative(sqliteText);
}

void ReportFixture::writeTemplate(const QString& fileName, const QString& text) {
    QFile out(folder.filePath(fileName));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text.toUtf8());
}

QStringList ReportFixture::pdfPages(const Document& document) {
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    exportPdf(document, path);
    // WARD_REPORT_PDF_DIR keeps every page read back, to be looked at.
    if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty()) {
        // Static, so the number keeps rising across tests; QFile::copy does not overwrite an
        // existing file.
        static int kept = 0;
        QFile::copy(path, QStringLiteral("%1/read-%2-%3.pdf").arg(keep).arg(++kept).arg(document.title));
    }
    return pdfText(path);
}

QStringList pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A missing tool, a timeout or a failed exit all give an empty list, which shows up in tests
    // as a wrong page count.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so the split leaves one empty piece after the
    // last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace report::testing
