/*
 * Tries for the lock once, in the constructor, and holds it until destruction, so the object must
 * live as long as the program's run.
 */
#include "shell/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace shell {

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath.isEmpty() ? defaultLockPath() : lockPath)) {
    // Never wait: a second copy must say so at once.
    first_ = lock_->tryLock(0);
}

// Defined here because deleting the QLockFile, which also unlocks it, needs its complete type.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("wardstation.lock"));
}

}  // namespace shell
