// A save failed at every statement after its commit in turn, once by a
// failed statement and once by a lock, and met by another station's real lock
// at every statement, before its commit too: whichever trap catches it, the
// nurse reads that it was saved and what failed (never the message of a
// failed save, never that nothing was written, never sent to IT), a lock met
// is never passed over in silence, and Save pressed again at once stores
// nothing twice (nor takes a number twice).
#pragma once

#include "held_elsewhere.h"
#include "other_station.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/fault_seam.h"
#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"
#include "statement_count.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <optional>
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

// The message boxes that only tell, with OK alone: what a save says it did
// or what failed, not a question it asks.
inline int ToldBoxesOf(const ui::Script& boxes) {
    int told = 0;
    for (const ui::ShownWindow& shown : boxes.shown())
        if (shown.kind == ui::ShownWindow::Kind::MessageBox && (shown.style & 0xF) == ui::vbOKOnly) ++told;
    return told;
}

// What the sweep holds a save to beyond its failures after the commit: the
// numbers it takes (a slip's, a memo's counter: none taken twice), and the
// faults still open in it, each left out of the sweep until it is mended.
struct SweepOptions {
    std::function<qint64()> numbersTaken;
    bool savesAgainWhenPressedAgain = false;  // open: Save pressed again stores again
    bool mishandlesARealLock = false;         // open: another station's lock passed over or told wrongly

    SweepOptions& numbers(std::function<qint64()> taken) {
        numbersTaken = std::move(taken);
        return *this;
    }
    SweepOptions& openSavesAgain() {
        savesAgainWhenPressedAgain = true;
        return *this;
    }
    SweepOptions& openRealLock() {
        mishandlesARealLock = true;
        return *this;
    }
};

// A save ended after a failure at one statement, and Save pressed again at
// once: a save that committed stores nothing more, for the window forgot
// what it saved; one that did not stores it once.
struct SweepRun {
    SweepRun(db::Connection& connection, const SaveAfterCommit& save, SweepOptions options)
        : connection(connection), save(save), options(std::move(options)) {}

    db::Connection& connection;
    const SaveAfterCommit& save;
    SweepOptions options;
    QStringList prompts;
    int toldBoxes = 0;  // the boxes that only tell (OK alone), not ask
    qint64 storedBefore = 0;
    qint64 numbersBefore = 0;
    int statements = 0;

    void begin() {
        ui::Script boxes(ui::Script::AnyOrder{}, save.answers);
        save.prepare();
        storedBefore = save.stored();
        numbersBefore = options.numbersTaken ? options.numbersTaken() : 0;
    }
    // The save; then every planned fault left unmet is spent, so that none
    // falls on the next run. Whether one was left.
    bool saveOnce(int upTo) {
        ui::Script boxes(ui::Script::AnyOrder{}, save.answers);
        const int start = connection.statementsCounted();
        save.save();
        statements = connection.statementsCounted() - start;
        prompts = PromptsOf(boxes);
        toldBoxes = ToldBoxesOf(boxes);
        return SpendArmedFault(connection, upTo);
    }
    qint64 stored() const { return save.stored() - storedBefore; }
    void pressSaveAgain(qint64 each, qint64 numbersEach) {
        {
            ui::Script boxes(ui::Script::AnyOrder{}, save.answers);
            save.save();
        }
        if (options.savesAgainWhenPressedAgain) return;
        EXPECT_EQ(stored(), each) << "Save pressed again";
        if (options.numbersTaken)
            EXPECT_EQ(options.numbersTaken() - numbersBefore, numbersEach) << "Save pressed again";
    }
};

// How many of the prompts say that the save stands and that this failed after it.
inline int TellingsAfterSave(const QStringList& prompts, const QString& told, const QString& described) {
    int tellings = 0;
    for (const QString& prompt : prompts) {
        EXPECT_FALSE(prompt.contains(QLatin1String("Nothing of this was written"))) << prompt.toStdString();
        EXPECT_FALSE(prompt.contains(QLatin1String("notify your IT"))) << prompt.toStdString();
        if (prompt.startsWith(told + QLatin1Char(' ')) && prompt.contains(described)) ++tellings;
    }
    return tellings;
}

// One box per action: what failed after the commit is told instead of the
// words a whole save tells ("successfully saved"), never beside them.
inline void ExpectToldInsteadOfTheWholeSavesWords(const SweepRun& run, int wholeToldBoxes) {
    EXPECT_LE(run.toldBoxes, std::max(wholeToldBoxes, 1))
        << run.prompts.join(QLatin1String(" | ")).toStdString();
}

inline bool AnySaysLockHeld(const QStringList& prompts) {
    for (const QString& prompt : prompts)
        if (prompt.contains(QLatin1String("Another station or job is working on this data right now")))
            return true;
    return false;
}

inline void SweepAfterCommit(db::Connection& connection, const SaveAfterCommit& save,
                             const SweepOptions& options = {}) {
    SCOPED_TRACE(save.name);
    // Another station's real lock needs the hospital in files.
    MoveHospitalToFiles(connection);
    // A whole save, twice (a window's first save may read what later ones
    // keep): where the second commits and where it ends.
    SweepRun run(connection, save, options);
    int commit = 0;
    int whole = 0;
    QStringList wholePrompts;
    int wholeToldBoxes = 0;
    for (int time = 0; time < 2; ++time) {
        run.begin();
        const int start = connection.statementsCounted();
        run.saveOnce(0);
        commit = connection.statementsAtLastCommit() - start;
        whole = run.statements;
        wholePrompts = run.prompts;
        wholeToldBoxes = run.toldBoxes;
        ASSERT_GT(commit, 0) << "the save did not commit: " << wholePrompts.join('|').toStdString();
    }
    const qint64 each = run.stored();
    const qint64 numbersEach = options.numbersTaken ? options.numbersTaken() - run.numbersBefore : 0;
    ASSERT_GT(each, 0);
    ASSERT_GT(whole, commit) << "nothing follows the commit";
    const db::Error failures[] = {db::Error(QStringLiteral("Disk is full.")), HeldElsewhere()};
    const QString described[] = {QStringLiteral("Disk is full."),
                                 db::LockHeldElsewhere(db::ActionStage::AfterCommit)};
    for (int k = commit + 1; k <= whole; ++k) {
        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE(testing::Message() << "statement " << k << " after " << commit << " of " << whole
                                            << (f == 0 ? ", failed" : ", locked"));
            run.begin();
            const int start = connection.statementsCounted();
            connection.failStatement(k, failures[f]);
            const bool unmet = run.saveOnce(whole);
            SCOPED_TRACE(db::LastFaultedStatement().toStdString());
            EXPECT_FALSE(unmet) << "the save ended before statement " << k;
            EXPECT_EQ(connection.statementsAtLastCommit() - start, commit);
            EXPECT_EQ(run.stored(), each);
            const int tellings = TellingsAfterSave(run.prompts, save.told, described[f]);
            run.pressSaveAgain(each, numbersEach);
            // A lock met inside a procedure called outside a transaction is
            // met again by the call made anew (the embedded stand-in's way with
            // a deferred transaction): then nothing failed, and the save ends as
            // a whole one does.
            if (f == 1 && tellings == 0 && run.prompts == wholePrompts) continue;
            if (tellings == 0 && run.prompts == wholePrompts &&
                PassedOverByDesign(db::LastFaultedStatement()))
                continue;
            EXPECT_EQ(tellings, 1) << run.prompts.join(QLatin1String(" | ")).toStdString();
            ExpectToldInsteadOfTheWholeSavesWords(run, wholeToldBoxes);
        }
    }
    // Another station's lock, met at every statement in turn, before the commit too.
    if (options.mishandlesARealLock) return;
    for (int k = 1; k <= whole; ++k) {
        SCOPED_TRACE(testing::Message() << "statement " << k << " of " << whole << ", committed at " << commit
                                        << ", held by another station");
        run.begin();
        std::optional<OtherStationLock> lock;
        connection.beforeStatement(
            k, [&] { lock.emplace(connection, OtherStationLock::Hold::ForOneStatement); });
        connection.beforeStatement(k + 1, [&] {
            if (lock) lock->release();
        });
        run.saveOnce(whole + 1);
        SCOPED_TRACE(db::LastFaultedStatement().toStdString());
        const bool met = lock && lock->met() > 0;
        lock.reset();
        const QString& prompts = run.prompts.join(QLatin1String(" | "));
        // Met by a procedure called outside a transaction, the call is made
        // anew (more statements than a whole save) and nothing failed.
        const bool madeAnew = run.statements > whole && run.prompts == wholePrompts && run.stored() == each;
        // Stored, it is told as stored; not stored, as not written. (A read
        // after the save may commit too, so where it stored is told by its rows.)
        if (k > commit) EXPECT_EQ(run.stored(), each);
        if (!met || madeAnew) {
            EXPECT_EQ(run.stored(), each) << prompts.toStdString();
        } else if (run.stored() == each) {
            EXPECT_EQ(TellingsAfterSave(run.prompts, save.told,
                                        db::LockHeldElsewhere(db::ActionStage::AfterCommit)),
                      1)
                << "a lock met after the commit must be told: " << prompts.toStdString();
            ExpectToldInsteadOfTheWholeSavesWords(run, wholeToldBoxes);
        } else {
            EXPECT_EQ(run.stored(), 0) << prompts.toStdString();
            EXPECT_TRUE(AnySaysLockHeld(run.prompts)) << "a lock met must be told: " << prompts.toStdString();
            for (const QString& prompt : run.prompts)
                EXPECT_FALSE(prompt.startsWith(save.told + QLatin1Char(' '))) << prompt.toStdString();
        }
        run.pressSaveAgain(each, numbersEach);
    }
}

// A whole save whose every statement after its commit meets another
// station's lock, held throughout: what the nurse was told, how many
// statements met the lock and how many would have waited for it.
struct LockedAfterCommit {
    QStringList prompts;
    int met = 0;
    int waitedFor = 0;

    // The boxes that say the save stands ("The charges were posted ...").
    QStringList toldAfterSave(const QString& told) const {
        QStringList after;
        for (const QString& prompt : prompts)
            if (prompt.startsWith(told + QLatin1Char(' '))) after << prompt;
        return after;
    }
};

inline LockedAfterCommit SaveLockedAfterCommit(db::Connection& connection, const SaveAfterCommit& save) {
    MoveHospitalToFiles(connection);
    SweepRun run(connection, save, {});
    run.begin();
    const int start = connection.statementsCounted();
    run.saveOnce(0);
    const int commit = connection.statementsAtLastCommit() - start;
    run.begin();
    std::optional<OtherStationLock> lock;
    connection.beforeStatement(commit + 1,
                               [&] { lock.emplace(connection, OtherStationLock::Hold::Throughout); });
    run.saveOnce(run.statements + 1);
    if (!lock) return {run.prompts, 0, 0};
    return {run.prompts, lock->met(), lock->waitedFor()};
}

// The nurse read one box only, this one, and the lock was waited for once.
inline void ExpectToldOnceWaitingOnce(const LockedAfterCommit& locked, const QString& told,
                                      const QString& box) {
    EXPECT_EQ(locked.toldAfterSave(told), QStringList{box});
    EXPECT_EQ(locked.waitedFor, 1);
}
