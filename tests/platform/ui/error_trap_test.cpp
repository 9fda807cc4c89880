// The one error trap and the application's last line of defence.
#include "platform/ui/error_trap.h"
#include "platform/db/error.h"
#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"
#include "platform/ui/application.h"
#include "tests/support/ui_script_gtest.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

namespace {

// Follows an ordinary failure's text in the box. Failures told after a commit and lock messages
// are expected without it.
const QString kNote = QStringLiteral("\n\nPlease notify your IT department.");

TEST(ErrorTrap, ShowsTheStandardMessageAndReturns) {
    struct Case {
        std::function<void()> body;
        QString shown;
    };
    const Case cases[] = {
        {[] { throw db::Error(QStringLiteral("database is locked")); }, QStringLiteral("database is locked")},
        {[] { throw std::runtime_error("out of paper"); }, QStringLiteral("out of paper")},
    };
    for (const Case& c : cases) {
        ui::Script boxes{{c.shown + kNote, ui::vbInformation, QStringLiteral("Notification")}};
        // Stays false only if the throw cut the body short; reaching the check at all shows that
        // the trap returned normally.
        bool after = false;
        ui::Trapped([&] {
            c.body();
            after = true;
        });
        EXPECT_FALSE(after);
        EXPECT_TRUE(boxes.allShown()) << c.shown.toStdString();
    }
    // A script with no boxes: a body that succeeds runs once and shows nothing.
    ui::Script none;
    int runs = 0;
    ui::Trapped([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(ErrorTrap, WhatEscapesAnEventHandlerIsShownAndTheEventCountsAsUnhandled) {
    {
        ui::Script boxes{{QStringLiteral("database is locked") + kNote, ui::vbInformation,
                          QStringLiteral("Notification")}};
        // The return type is spelled out because a lambda that only throws would be deduced as
        // void, and the handler's result is a bool.
        EXPECT_FALSE(
            ui::DeliverTrapped([]() -> bool { throw db::Error(QStringLiteral("database is locked")); }));
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{
            {QStringLiteral("Unexpected error.") + kNote, ui::vbInformation, QStringLiteral("Notification")}};
        // An int carries no message and is no std::exception, so the trap falls back on a fixed
        // text.
        EXPECT_FALSE(ui::DeliverTrapped([]() -> bool { throw 42; }));
        EXPECT_TRUE(boxes.allShown());
    }
    ui::Script none;
    EXPECT_TRUE(ui::DeliverTrapped([] { return true; }));
}

// A receiver whose event handler fails, as a handler without its own trap would.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        // Only the user event fails; the others go on to QObject as usual.
        if (event->type() == QEvent::User) throw db::Error(QStringLiteral("database is locked"));
        return QObject::event(event);
    }
};

TEST(ErrorTrap, TheApplicationCatchesWhatEscapesAnEventHandlerAndGoesOn) {
    // The catching is done by this application class. Under a plain QCoreApplication the exception
    // would leave sendEvent and end the test, so that is checked first.
    ASSERT_NE(dynamic_cast<ui::Application*>(QCoreApplication::instance()), nullptr);
    FailingReceiver receiver;
    // The second round shows that the first failure left the application able to deliver and catch
    // again.
    for (int time = 0; time < 2; ++time) {
        ui::Script boxes{{QStringLiteral("database is locked") + kNote, ui::vbInformation,
                          QStringLiteral("Notification")}};
        QEvent failing(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &failing));
        EXPECT_TRUE(boxes.allShown());
    }
}

// After a commit the trap knows it: a trap inside what follows the save, a
// failure passed over in silence and the body's own failure are each told
// as what stands and what failed, once for the body, never sent to IT; a
// tick of its own (a poll's) is none of it.
TEST(ErrorTrap, AfterACommitEveryTrapTellsWhatStandsAndWhatFailed) {
    const QString stands = QStringLiteral("The charges were posted but the lists could not be read again");
    // The words are made when this runs, not here: inside AfterSave the stage is past the commit,
    // so the message leaves out that nothing was written.
    const auto heldNow = [] { throw db::Error(db::LockHeldElsewhere(), QString(), db::kLockTimeOutNumber); };
    struct Case {
        const char* name;
        std::function<void()> body;
        QString told;
    };
    const Case cases[] = {
        {"inner trap", [] { ui::Trapped([] { throw db::Error(QStringLiteral("Disk is full.")); }); },
         stands + QStringLiteral(": Disk is full.")},
        {"inner trap meeting a lock", [&] { ui::Trapped(heldNow); },
         stands +
             QStringLiteral(": Another station or job is working on this data right now, so it is held.")},
        {"passed over", [] { ui::TellPassedOver(QStringLiteral("Connection lost")); },
         stands + QStringLiteral(": Connection lost")},
        {"two failures",
         [] {
             // This failure is caught by the inner trap and the next one escapes the body, but a
             // single box is shown, with the first failure's text.
             ui::Trapped([] { throw db::Error(QStringLiteral("Disk is full.")); });
             throw db::Error(QStringLiteral("Connection lost"));
         },
         stands + QStringLiteral(": Disk is full.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Script boxes{{c.told, ui::vbInformation, QStringLiteral("Notification")}};
        // False even where an inner trap caught the failure and the body itself ran to its end.
        EXPECT_FALSE(ui::AfterSave(stands, c.body));
        EXPECT_TRUE(boxes.allShown());
    }
    ui::Script none;
    ui::TellPassedOver(QStringLiteral("Connection lost"));  // before a commit: the value last read stands
    EXPECT_TRUE(ui::AfterSave(stands, [] {}));
    {
        ui::Script boxes{
            {QStringLiteral("Disk is full.") + kNote, ui::vbInformation, QStringLiteral("Notification")}};
        EXPECT_TRUE(ui::AfterSave(stands, [] {
            // Must be a named object, so that it lasts to the end of the body; an unnamed one
            // would be gone before the trap runs. While it lives, a failure gets the standard
            // message with the note, and AfterSave still returns true.
            const ui::OwnAction tick;
            ui::Trapped([] { throw db::Error(QStringLiteral("Disk is full.")); });
        }));
        EXPECT_TRUE(boxes.allShown());
    }
}

// The lock's words follow where the action stands, from the one place that words them.
TEST(ErrorTrap, ALockIsToldInTheWordsOfTheActionsStage) {
    const QString held = QStringLiteral("Another station or job is working on this data right now, so it ");
    // With no stage set, the words are those of writing, the stage checked again further down.
    EXPECT_EQ(db::LockHeldElsewhere(),
              held + QStringLiteral("is held. Nothing of this was written. Please try again in a moment."));
    {
        // Holds for this block only; the former stage returns when it is destroyed.
        const db::AtStage reading(db::ActionStage::Reading);
        EXPECT_EQ(db::LockHeldElsewhere(),
                  held + QStringLiteral("could not be read now. Please try again in a moment."));
    }
    ui::AfterSave(QStringLiteral("saved"), [&] {
        // Reading does not replace the stage after a commit: the words stay "is held." and neither
        // suggest that nothing was written nor ask for another try.
        const db::AtStage reading(db::ActionStage::Reading);  // a slip read after the commit
        EXPECT_EQ(db::LockHeldElsewhere(), held + QStringLiteral("is held."));
    });
    // Both guards and AfterSave have ended, so the stage must be back where it began.
    EXPECT_EQ(db::CurrentStage(), db::ActionStage::Writing);
    for (const db::ActionStage stage :
         {db::ActionStage::Writing, db::ActionStage::AfterCommit, db::ActionStage::Reading}) {
        ui::Script boxes{{db::LockHeldElsewhere(stage), ui::vbInformation, QStringLiteral("Notification")}};
        // A lock passes by itself, so its message is expected without the note to the IT
        // department, in the words of all three stages.
        ui::ShowStandardError(db::LockHeldElsewhere(stage));
        EXPECT_TRUE(boxes.allShown());
    }
}

}  // namespace
