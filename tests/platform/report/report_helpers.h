// What the report tests share: a fresh embedded database, templates written
// to a scratch folder, and PDFs read back as text.
#pragma once

#include "platform/db/connection.h"
#include "platform/report/document.h"
#include "platform/report/report.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace report::testing {

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture();
    ~ReportFixture() override;

    void native(const QString& sqliteText);
    void exec(const QString& tsql) { conn->execute(tsql); }
    // Writes a template into the scratch reports folder.
    void writeTemplate(const QString& fileName, const QString& text);
    // The PDF's text, one entry per page (pdftotext -layout).
    QStringList pdfPages(const Document& document);
    QString pdfPath(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    std::unique_ptr<db::Connection> conn;
};

// pdftotext -layout of a PDF file, split at its form feeds.
QStringList pdfText(const QString& path);

}  // namespace report::testing
