// How many statements a piece of work sends through the connection's fault
// seam (the statements its procedures run counted too), so a test can fail
// the first statement after a save's commit without counting them by hand.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <functional>

inline int StatementsOf(db::Connection& connection, const std::function<void()>& work) {
    constexpr int kFar = 5000;
    connection.failStatement(kFar, db::Error(QStringLiteral("statement count")));
    work();
    // The fault still armed fires at statement kFar: what is left of it counts back.
    for (int spent = 1; spent <= kFar; ++spent) {
        try {
            connection.execute(QStringLiteral("SELECT 1"));
        } catch (const db::Error&) {
            return kFar - spent;
        }
    }
    return -1;
}

// Spends a fault a test armed that the work never reached; true when there was one.
inline bool SpendArmedFault(db::Connection& connection, int upTo) {
    for (int statement = 0; statement < upTo; ++statement) {
        try {
            connection.execute(QStringLiteral("SELECT 1"));
        } catch (const db::Error&) {
            return true;
        }
    }
    return false;
}
