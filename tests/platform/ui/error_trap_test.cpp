// The one error trap and the application's last line of defence.
#include "platform/ui/error_trap.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "tests/support/ui_script_gtest.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

namespace {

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
        bool after = false;
        ui::Trapped([&] {
            c.body();
            after = true;
        });
        EXPECT_FALSE(after);
        EXPECT_TRUE(boxes.allShown()) << c.shown.toStdString();
    }
    ui::Script none;
    int runs = 0;
    ui::Trapped([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(ErrorTrap, WhatEscapesAnEventHandlerIsShownAndTheEventCountsAsUnhandled) {
    {
        ui::Script boxes{{QStringLiteral("database is locked") + kNote, ui::vbInformation,
                          QStringLiteral("Notification")}};
        EXPECT_FALSE(
            ui::DeliverTrapped([]() -> bool { throw db::Error(QStringLiteral("database is locked")); }));
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{
            {QStringLiteral("Unexpected error.") + kNote, ui::vbInformation, QStringLiteral("Notification")}};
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
        if (event->type() == QEvent::User) throw db::Error(QStringLiteral("database is locked"));
        return QObject::event(event);
    }
};

TEST(ErrorTrap, TheApplicationCatchesWhatEscapesAnEventHandlerAndGoesOn) {
    ASSERT_NE(dynamic_cast<ui::Application*>(QCoreApplication::instance()), nullptr);
    FailingReceiver receiver;
    for (int time = 0; time < 2; ++time) {
        ui::Script boxes{{QStringLiteral("database is locked") + kNote, ui::vbInformation,
                          QStringLiteral("Notification")}};
        QEvent failing(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &failing));
        EXPECT_TRUE(boxes.allShown());
    }
}

}  // namespace
