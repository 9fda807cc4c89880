// The thread that writes an export's file: what the window thread sees of it
// once it has ended, and the words of a file it cannot begin.
#include "platform/report/pdf_file_thread.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QPageSize>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace report::testing {
namespace {

QPageLayout letter() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
}

// Once its thread has ended (as when its painter fails) with pages still
// queued, the window thread must not sleep waiting for it: nothing would wake it.
TEST(PdfFileThreadTest, AThreadThatHasEndedNeverKeepsTheWindowThreadWaiting) {
    QTemporaryDir folder;
    PdfFileThread file(folder.filePath(QStringLiteral("ended.pdf")), QStringLiteral("Ended"), letter(),
                       QStringLiteral("cannot write"));
    file.cancel();
    for (int page = 0; page < 3; ++page) file.add({});
    ASSERT_TRUE(file.isDone());
    EXPECT_FALSE(file.wakeOnProgress(1));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("ended.pdf"))));
}

// The file is written beside its name first: a folder whose files may be
// overwritten but where no new one may be made refuses it, and says why.
TEST(PdfFileThreadTest, AFolderWhereNoNewFileMayBeMadeIsNamedAsTheReason) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("older.pdf"));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    }
    const QFileDevice::Permissions was = QFile::permissions(folder.path());
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder.path(), was); });
    if (QFileInfo(folder.path()).isWritable())
        GTEST_SKIP() << "this user may make files in any folder (the superuser)";
    try {
        PdfFileThread file(path, QStringLiteral("Older"), letter(), QStringLiteral("cannot write"));
        FAIL() << "the export began in a folder where it cannot make its file";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("cannot write: an export is first written to a new file in the same folder, "
                                 "and this folder lets its files be overwritten but no new file be made. "
                                 "Please export to another folder."));
    }
}

}  // namespace
}  // namespace report::testing
