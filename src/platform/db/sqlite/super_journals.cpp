#include "super_journals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace db {

namespace {
constexpr qint64 kInUseSeconds = 60;

// A super-journal lists its databases' journals, each name ending in a NUL;
// a journal still taking part ends with the super-journal's name. SQLite
// writes that name with every symbolic link on the way resolved, so a folder
// reached through a link must be compared by its resolved path too.
bool stillNamed(const QString& superJournal) {
    QFile list(superJournal);
    if (!list.open(QIODevice::ReadOnly)) return true;  // unreadable: leave it to SQLite
    const QString resolved = QFileInfo(superJournal).canonicalFilePath();
    if (resolved.isEmpty()) return true;  // gone meanwhile, or unreachable: leave it
    const QByteArray name = resolved.toUtf8();
    for (const QByteArray& child : list.readAll().split('\0')) {
        if (child.isEmpty()) continue;
        QFile journal(QString::fromUtf8(child));
        if (journal.open(QIODevice::ReadOnly) && journal.readAll().contains(name)) return true;
    }
    return false;
}
}  // namespace

void removeOrphanedSuperJournals(const QString& folder) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral("wardstation.db-mj*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : found) {
        if (file.lastModified().toUTC().secsTo(now) < kInUseSeconds) continue;
        if (!stillNamed(file.absoluteFilePath())) QFile::remove(file.absoluteFilePath());
    }
}

}  // namespace db
