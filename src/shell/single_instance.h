// One copy of the program per user session: the first copy holds a lock
// file for its whole run; a crashed copy's stale lock is taken over.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace shell {

class SingleInstance {
public:
    // An empty path means the per-user default.
    explicit SingleInstance(const QString& lockPath = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy already runs.
    bool isFirst() const { return first_; }

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace shell
