// A wait for the server that ran out: another station's lock held past the
// command's time-out (SQL Server's error 1222), or the query's own (HYT00).
// Whatever the same action asks next would wait as long again, so an action
// stops at the first one rather than making the nurse wait once per read.
#pragma once

#include "error.h"

#include <exception>

namespace db {

constexpr int kLockTimeOutNumber = 1222;

inline bool IsTimeOut(const std::exception& error) {
    const auto* dbError = dynamic_cast<const Error*>(&error);
    return dbError != nullptr &&
           (dbError->nativeCode() == kLockTimeOutNumber || dbError->sqlState() == QLatin1String("HYT00"));
}

// Only the lock of another station or job, which the next try may find gone.
inline bool IsLockHeld(const std::exception& error) {
    const auto* dbError = dynamic_cast<const Error*>(&error);
    return dbError != nullptr && dbError->nativeCode() == kLockTimeOutNumber;
}

}  // namespace db
