// The server's datetime keeps the time of day in steps of 1/300 second, so a
// time written with milliseconds is stored at the nearest step (.001 becomes
// .000, .002 becomes .003, .999 the next second). Every way a datetime reaches
// the embedded files stores it so, or a date read back and typed into SQL
// would miss its own row.
#pragma once

#include <QDateTime>
#include <cstdint>

namespace db {

// Milliseconds since any midnight (or since the server's day zero) to the
// step the server keeps; the day never changes but by a carry at .999.
constexpr std::int64_t roundToDatetimeSteps(std::int64_t ms) {
    constexpr std::int64_t kMsPerDay = 86400000;
    const std::int64_t day = (ms >= 0 ? ms : ms - (kMsPerDay - 1)) / kMsPerDay;
    const std::int64_t ofDay = ms - day * kMsPerDay;
    const std::int64_t steps = (ofDay * 3 + 5) / 10;
    return day * kMsPerDay + (steps * 10 + 1) / 3;
}

// The datetime as the server's datetime type keeps it; an invalid one stays invalid.
inline QDateTime serverDateTime(const QDateTime& when) {
    if (!when.isValid()) return when;
    const qint64 ms = when.time().msecsSinceStartOfDay();
    return when.addMSecs(roundToDatetimeSteps(ms) - ms);
}

}  // namespace db
