// Filipino names, places and ward texts the demo hospital and the benchmark
// generator draw from, so both look like a provincial hospital's records.
#pragma once

#include <QString>
#include <QStringList>

namespace localdb::names {

const QStringList& lastNames();
const QStringList& maleFirstNames();
const QStringList& femaleFirstNames();
const QStringList& streets();
const QStringList& towns();  // "Town, Province"
const QStringList& diagnoses();

// Picks by index, wrapping around: callers pass their own deterministic counters.
inline const QString& pick(const QStringList& list, quint64 index) {
    return list[qsizetype(index % quint64(list.size()))];
}

}  // namespace localdb::names
