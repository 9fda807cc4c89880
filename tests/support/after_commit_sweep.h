// A save failed at every statement after its commit in turn, once by a
// failed statement and once by another station's lock: whichever trap
// catches it, the nurse reads that it was saved and what failed (never the
// message of a failed save, never that nothing was written, never sent to
// IT), and the save's rows stand once.
#pragma once

#include "held_elsewhere.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/fault_seam.h"
#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"
#include "platform/ui/script.h"
#include "statement_count.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

struct SaveAfterCommit {
    const char* name;
    std::function<void()> prepare;   // the entry made ready to save again
    std::function<void()> save;      // the handler the nurse triggers
    std::function<qint64()> stored;  // the rows the saves have stored so far
    // The boxes and windows of a whole save, answered wherever they appear.
    std::vector<ui::Script::Entry> answers;
    // How every message after the commit begins ("The charges were posted").
    QString told;
};

// A statement whose failure the program passes over by design, for nothing
// depends on it: the patient object's probe of its connection, whose reads
// that follow fail on their own if the server cannot answer them.
inline bool PassedOverByDesign(const QString& statement) {
    return statement.startsWith(QLatin1String("SELECT TOP 1 1 AS Ready FROM PATIENT_DATA..tbMaster"));
}

inline QStringList PromptsOf(const ui::Script& boxes) {
    QStringList prompts;
    for (const ui::ShownWindow& shown : boxes.shown())
        if (shown.kind == ui::ShownWindow::Kind::MessageBox) prompts << shown.prompt;
    return prompts;
}

inline void SweepAfterCommit(db::Connection& connection, const SaveAfterCommit& save) {
    SCOPED_TRACE(save.name);
    // A whole save, twice (a window's first save may read what later ones
    // keep): where the second commits and where it ends.
    const auto prepare = [&save] {
        ui::Script boxes(ui::Script::AnyOrder{}, save.answers);
        save.prepare();
    };
    qint64 before = 0;
    int commit = 0;
    int whole = 0;
    QStringList wholePrompts;
    for (int time = 0; time < 2; ++time) {
        prepare();
        before = save.stored();
        ui::Script boxes(ui::Script::AnyOrder{}, save.answers);
        const int start = connection.statementsCounted();
        save.save();
        commit = connection.statementsAtLastCommit() - start;
        whole = connection.statementsCounted() - start;
        wholePrompts = PromptsOf(boxes);
        ASSERT_GT(commit, 0) << "the save did not commit: " << wholePrompts.join('|').toStdString();
    }
    const qint64 each = save.stored() - before;
    ASSERT_GT(each, 0);
    ASSERT_GT(whole, commit) << "nothing follows the commit";
    const db::Error failures[] = {db::Error(QStringLiteral("Disk is full.")), HeldElsewhere()};
    const QString described[] = {QStringLiteral("Disk is full."),
                                 db::LockHeldElsewhere(db::ActionStage::AfterCommit)};
    for (int k = commit + 1; k <= whole; ++k) {
        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE(testing::Message() << "statement " << k << " after " << commit << " of " << whole
                                            << (f == 0 ? ", failed" : ", locked"));
            prepare();
            before = save.stored();
            ui::Script boxes(ui::Script::AnyOrder{}, save.answers);
            const int start = connection.statementsCounted();
            connection.failStatement(k, failures[f]);
            save.save();
            const bool unmet = SpendArmedFault(connection, whole);
            EXPECT_FALSE(unmet) << "the save ended before statement " << k;
            EXPECT_EQ(connection.statementsAtLastCommit() - start, commit);
            EXPECT_EQ(save.stored() - before, each);
            const QStringList prompts = PromptsOf(boxes);
            int tellings = 0;
            for (const QString& prompt : prompts) {
                EXPECT_FALSE(prompt.contains(QLatin1String("Nothing of this was written")))
                    << prompt.toStdString();
                EXPECT_FALSE(prompt.contains(QLatin1String("notify your IT"))) << prompt.toStdString();
                if (prompt.startsWith(save.told + QLatin1Char(' ')) && prompt.contains(described[f]))
                    ++tellings;
            }
            // A lock met inside a procedure called outside a transaction is
            // met again by the call made anew (the embedded stand-in's way with
            // a deferred transaction): then nothing failed, and the save ends as
            // a whole one does.
            if (f == 1 && tellings == 0 && prompts == wholePrompts) continue;
            if (tellings == 0 && prompts == wholePrompts && PassedOverByDesign(db::LastFaultedStatement()))
                continue;
            EXPECT_EQ(tellings, 1) << prompts.join(QLatin1String(" | ")).toStdString();
        }
    }
}
