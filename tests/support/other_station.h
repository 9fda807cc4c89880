// Another station at the same hospital, locking its databases as its own save
// does, through a second SQLite connection of its own: the station meets a
// real lock, in whatever statement, procedure or read it is at.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace other_station {

inline sqlite3* HandleOf(db::Connection& station) {
    return dynamic_cast<db::SqliteBackend&>(station.backend()).handle();
}

inline void Run(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

inline void CopyInto(sqlite3* db, const QString& name, const QString& path) {
    sqlite3* file = nullptr;
    sqlite3_open(path.toUtf8().constData(), &file);
    sqlite3_backup* copy = sqlite3_backup_init(file, "main", db, name.toUtf8().constData());
    if (!copy || sqlite3_backup_step(copy, -1) != SQLITE_DONE)
        ADD_FAILURE() << "could not copy " << name.toStdString();
    sqlite3_backup_finish(copy);
    sqlite3_close(file);
}

// The station's databases, by name and file; none while they live in memory.
inline std::vector<std::pair<QString, QString>> DatabaseFiles(sqlite3* db) {
    std::vector<std::pair<QString, QString>> files;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
        const auto* file = reinterpret_cast<const char*>(sqlite3_column_text(list, 2));
        if (name != QLatin1String("main") && name != QLatin1String("temp"))
            files.emplace_back(name, QString::fromUtf8(file ? file : ""));
    }
    sqlite3_finalize(list);
    return files;
}

}  // namespace other_station

// The station's hospital, kept in memory by the fixture, moved into files on
// the same connection with every row the test put in, so that another station
// can open them. The files last as long as the test program.
inline void MoveHospitalToFiles(db::Connection& station) {
    using namespace other_station;
    sqlite3* db = HandleOf(station);
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    const auto databases = DatabaseFiles(db);
    if (databases.empty() || !databases.front().second.isEmpty()) return;
    folders.push_back(std::make_unique<QTemporaryDir>());
    const QDir folder(folders.back()->path());
    for (const auto& [name, file] : databases) {
        const QString path = folder.filePath(name + QStringLiteral(".db"));
        CopyInto(db, name, path);
        Run(db, QStringLiteral("DETACH DATABASE \"%1\"").arg(name));
        Run(db, QStringLiteral("ATTACH DATABASE '%2' AS \"%1\"").arg(name, path));
        Run(db, QStringLiteral("PRAGMA \"%1\".journal_mode=DELETE").arg(name));
    }
}

// While it holds, every database of the station (in files) is locked by
// another station: for writing where the station holds none of it, else for
// reading, which keeps the station's commit waiting. The station's wait for
// it runs out at once, as if its whole lock wait had passed.
class OtherStationLock {
public:
    // ForOneStatement: the lock is gone once the station has met it.
    enum class Hold { ForOneStatement, Throughout };

    OtherStationLock(db::Connection& station, Hold hold) : station_(station), hold_(hold) {
        for (const auto& [name, file] : other_station::DatabaseFiles(other_station::HandleOf(station))) {
            sqlite3* other = nullptr;
            if (file.isEmpty() || sqlite3_open_v2(file.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE,
                                                  nullptr) != SQLITE_OK) {
                ADD_FAILURE() << "the other station could not open " << name.toStdString();
                sqlite3_close(other);
                continue;
            }
            others_.push_back(other);
        }
        take();
        sqlite3_busy_handler(other_station::HandleOf(station_), &OtherStationLock::runOut, this);
    }
    ~OtherStationLock() {
        release();
        for (sqlite3* other : others_) sqlite3_close(other);
        station_.setCommandTimeout(station_.CommandTimeout());  // its own waiting again
    }
    OtherStationLock(const OtherStationLock&) = delete;
    OtherStationLock& operator=(const OtherStationLock&) = delete;

    void release() {
        for (sqlite3* other : others_)
            if (!sqlite3_get_autocommit(other)) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // How often the station met the lock, and how often it would have
    // waited for it then (its lock wait above none).
    int met() const { return met_; }
    int waitedFor() const { return waitedFor_; }

private:
    void take() {
        for (sqlite3* other : others_) {
            if (sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) continue;
            if (sqlite3_exec(other, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
                    SQLITE_OK &&
                !sqlite3_get_autocommit(other))
                sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    static int runOut(void* self, int attempt) {
        auto& lock = *static_cast<OtherStationLock*>(self);
        if (attempt == 0) {
            ++lock.met_;
            if (lock.station_.lockWaitNowMs() > 0) ++lock.waitedFor_;
        }
        if (lock.hold_ == Hold::ForOneStatement) lock.release();
        return 0;
    }

    db::Connection& station_;
    Hold hold_;
    std::vector<sqlite3*> others_;
    int met_ = 0;
    int waitedFor_ = 0;
};
