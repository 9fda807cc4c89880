// Cancels a statement that runs past the command time-out. Drivers that honour
// SQL_ATTR_QUERY_TIMEOUT stop on their own first; this is for those that do
// not (SQLite's), and for a server that stops answering mid-result.
#pragma once

#include <sql.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace db::odbc {

class CancelWatchdog {
public:
    CancelWatchdog() = default;
    CancelWatchdog(const CancelWatchdog&) = delete;
    CancelWatchdog& operator=(const CancelWatchdog&) = delete;
    ~CancelWatchdog();

    // Watches one statement for as long as it lives.
    class Watch {
    public:
        ~Watch() { watchdog_.disarm(); }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        // True once the statement was cancelled for running too long.
        bool fired() const { return watchdog_.fired(); }

    private:
        friend class CancelWatchdog;
        explicit Watch(CancelWatchdog& watchdog) : watchdog_(watchdog) {}
        CancelWatchdog& watchdog_;
    };

    // seconds <= 0: no time-out, as ADO's CommandTimeout = 0.
    [[nodiscard]] Watch watch(SQLHSTMT stmt, int seconds);

private:
    void disarm();
    bool fired() const;
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    std::chrono::steady_clock::time_point deadline_;
    bool fired_ = false;
    bool stopping_ = false;
};

}  // namespace db::odbc
