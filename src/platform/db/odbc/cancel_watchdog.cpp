#include "cancel_watchdog.h"

namespace db::odbc {

CancelWatchdog::~CancelWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

CancelWatchdog::Watch CancelWatchdog::watch(SQLHSTMT stmt, int seconds) {
    {
        std::lock_guard lock(mutex_);
        fired_ = false;
        stmt_ = seconds > 0 ? stmt : SQL_NULL_HSTMT;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        if (stmt_ && !thread_.joinable()) thread_ = std::thread(&CancelWatchdog::run, this);
    }
    wake_.notify_all();
    return Watch(*this);
}

void CancelWatchdog::disarm() {
    // Waits for a cancel in progress, so the statement is never freed under it.
    std::lock_guard lock(mutex_);
    stmt_ = SQL_NULL_HSTMT;
}

bool CancelWatchdog::fired() const {
    std::lock_guard lock(mutex_);
    return fired_;
}

void CancelWatchdog::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!stmt_) {
            wake_.wait(lock);
            continue;
        }
        wake_.wait_until(lock, deadline_);
        if (stmt_ && !stopping_ && std::chrono::steady_clock::now() >= deadline_) {
            SQLCancel(stmt_);  // ODBC allows this from another thread while the statement runs
            fired_ = true;
            stmt_ = SQL_NULL_HSTMT;
        }
    }
}

}  // namespace db::odbc
