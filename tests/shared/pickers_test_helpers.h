// What the rights and picker tests share: the exact standard error box a
// failing statement raises.
#pragma once

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "ui_script_gtest.h"

#include <QString>

// The server's text for the statement, which must fail; sent as the
// program sends it, inside a client transaction (a procedure that writes
// is called in none other).
inline QString errorOf(db::Connection& connection, const QString& sql) {
    try {
        db::executeAtomically(connection, sql);
    } catch (const db::Error& error) {
        return error.description();
    }
    ADD_FAILURE() << "no error from " << sql.toStdString();
    return {};
}

// The box Show_Error shows for that statement's failure.
inline ui::Script::Entry standardErrorOf(db::Connection& connection, const QString& sql) {
    return {errorOf(connection, sql) + QStringLiteral("\n\nPlease notify your IT department."),
            ui::vbInformation, QStringLiteral("Notification")};
}
