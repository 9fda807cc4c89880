// The announcing character: requests wait for the event loop, play in order,
// Stop drops what waits, and a double-click reports the character's identifier.
#include "platform/agent/agent_control.h"
#include "platform/agent/character_window.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override { control.Load(QStringLiteral("genie"), QStringLiteral("/nowhere/genie.acs")); }
    agent::Character& genie() { return *control.Characters(QStringLiteral("genie")); }

    agent::Agent control;
};

void Announce(agent::Character& genie) {
    genie.Show();
    genie.BalloonStyle = 1;
    genie.MoveTo(650, 450);
    genie.Play(QStringLiteral("announce"));
    genie.Speak(QStringLiteral("There are available patients ready to be discharge."));
    genie.setBalloonVisible(false);
    genie.Play(QStringLiteral("idle1_1"));
}

TEST_F(CharacterTest, RequestsWaitForTheEventLoopSoTheCallerNeverWaits) {
    Announce(genie());
    EXPECT_FALSE(genie().Visible());
    EXPECT_EQ(genie().pending(), QStringList({"Show", "MoveTo 650,450", "Play announce",
                                              "Speak There are available patients ready to be discharge.",
                                              "Balloon hide", "Play idle1_1"}));
    // One turn of the loop starts the first request only; the rest keep their turn.
    QCoreApplication::processEvents();
    EXPECT_TRUE(genie().Visible());
    EXPECT_EQ(genie().pending().size(), 5);
}

TEST_F(CharacterTest, PlayedQueueEndsIdlingAtItsPlaceWithTheBalloonPutAway) {
    Announce(genie());
    genie().playQueueNow();
    EXPECT_TRUE(genie().Visible());
    EXPECT_EQ(genie().position(), QPoint(650, 450));
    EXPECT_EQ(genie().animation(), "idle1_1");
    EXPECT_EQ(genie().balloonText(), "There are available patients ready to be discharge.");
    EXPECT_FALSE(genie().isBalloonShown());
    EXPECT_TRUE(genie().pending().isEmpty());
}

TEST_F(CharacterTest, SpeechStaysInTheBalloonUntilItIsPutAway) {
    genie().BalloonStyle = 1;
    genie().Show();
    genie().Speak(QStringLiteral("Double click me to view the list."));
    genie().playQueueNow();
    EXPECT_TRUE(genie().isBalloonShown());
}

TEST_F(CharacterTest, BalloonStyleOffSpeaksWithoutABalloon) {
    genie().Show();
    genie().Speak(QStringLiteral("Hello."));
    genie().playQueueNow();
    EXPECT_FALSE(genie().isBalloonShown());
}

TEST_F(CharacterTest, StopDropsWhatWaitsAndHideTakesTheFigureAway) {
    Announce(genie());
    genie().playQueueNow();
    Announce(genie());
    genie().Stop();
    EXPECT_TRUE(genie().pending().isEmpty());
    EXPECT_EQ(genie().animation(), "");
    genie().Hide();
    genie().playQueueNow();
    EXPECT_FALSE(genie().Visible());
    EXPECT_FALSE(genie().isBalloonShown());
    EXPECT_EQ(genie().requested().mid(genie().requested().size() - 2), QStringList({"Stop", "Hide"}));
}

TEST_F(CharacterTest, TheFigureIsFramelessAndNotKeptOnTop) {
    const Qt::WindowFlags flags = genie().window()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
}

// The window keeps only the figure's pixels (the shape it gives the display),
// but its painting is not clipped to that outline: a clip in strips is what
// made Qt start drawing threads in the middle of the first announcement.
TEST_F(CharacterTest, TheWindowHasTheFiguresShapeWithoutClippingItsPainting) {
    genie().Show();
    genie().playQueueNow();
    const QWidget* figure = genie().window();
    const QRegion shape = figure->windowHandle()->mask();
    EXPECT_FALSE(shape.isEmpty());
    EXPECT_NE(shape, QRegion(figure->rect()));
    EXPECT_TRUE(figure->rect().contains(shape.boundingRect()));
    EXPECT_TRUE(figure->mask().isEmpty());
}

// The last window raised is the one on top. The figure appearing while a
// dialog is open (a report viewer, the pharmacy entry) leaves the dialog over
// it, and the next announcement does not bring it up again.
TEST_F(CharacterTest, AnAnnouncementNeverComesUpOverAnOpenDialog) {
    QWidget main;
    main.show();
    control.setOwner(&main);
    QDialog dialog(&main);
    dialog.show();
    QStringList raised;
    struct RaiseLog : QObject {
        QStringList* log;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::ZOrderChange && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow())
                *log << (watched->objectName().isEmpty() ? QStringLiteral("other") : watched->objectName());
            return false;
        }
    } filter;
    filter.log = &raised;
    dialog.setObjectName("dialog");
    qApp->installEventFilter(&filter);
    for (int i = 0; i < 2; ++i) {
        Announce(genie());
        genie().Speak(QStringLiteral("Double click me to view the list."));
        genie().playQueueNow();
    }
    qApp->removeEventFilter(&filter);
    EXPECT_TRUE(genie().Visible());
    ASSERT_FALSE(raised.isEmpty());
    EXPECT_EQ(raised.last(), "dialog") << raised.join(' ').toStdString();
    EXPECT_EQ(genie().window()->windowHandle()->transientParent(), main.windowHandle());
}

// Dragged out of the way, the figure stays where the nurse put it while the
// announcements go on asking for their place.
TEST_F(CharacterTest, TheFigureStaysWhereTheNurseDragsIt) {
    Announce(genie());
    genie().playQueueNow();
    ASSERT_EQ(genie().position(), QPoint(650, 450));
    QWidget* figure = genie().window();
    QTest::mousePress(figure, Qt::LeftButton, {}, QPoint(20, 20));
    const QPoint to = figure->mapToGlobal(QPoint(20, 20)) + QPoint(-300, 120);
    QMouseEvent drag(QEvent::MouseMove, figure->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(figure, &drag);
    QTest::mouseRelease(figure, Qt::LeftButton, {}, figure->mapFromGlobal(to));
    const QPoint placed = genie().position();
    EXPECT_EQ(placed, QPoint(350, 570));
    Announce(genie());
    genie().playQueueNow();
    EXPECT_EQ(genie().position(), placed);
    EXPECT_TRUE(genie().requested().contains("MoveTo 650,450"));
}

// Every announcement asks for the figure's place again; where it stands
// already, no movement plays, and the next request waits as long as before.
TEST_F(CharacterTest, AMoveToWhereTheFigureStandsPlaysNoMovement) {
    Announce(genie());
    genie().playQueueNow();
    for (const auto& [where, moves] :
         {std::pair{QPoint(650, 450), false}, std::pair{QPoint(700, 450), true}}) {
        genie().MoveTo(where.x(), where.y());
        genie().Play(QStringLiteral("wave"));
        QCoreApplication::processEvents();
        EXPECT_EQ(genie().moving(), moves) << where.x();
        EXPECT_EQ(genie().pending(), QStringList{"Play wave"}) << where.x();
        genie().Stop();
    }
}

// An announcement comes every ten seconds and holds the figure longer than
// that: the idling that ends it gives way to the next request at once, so the
// announcements never fall further behind, while any other animation holds
// the queue for its whole length.
TEST_F(CharacterTest, AnIdleAnimationHoldsTheQueueOnlyUntilTheNextRequest) {
    for (const auto& [playing, givesWay] : {std::pair{"idle1_1", true}, std::pair{"announce", false}}) {
        genie().Play(QString::fromLatin1(playing));
        QCoreApplication::processEvents();
        ASSERT_EQ(genie().animation(), playing);
        genie().Play(QStringLiteral("wave"));
        QCoreApplication::processEvents();
        EXPECT_EQ(genie().animation(), givesWay ? "wave" : playing);
        EXPECT_EQ(genie().pending().isEmpty(), givesWay) << playing;
        genie().Stop();
    }
}

// A shift of announcements keeps the last thousand requests, no more.
TEST_F(CharacterTest, TheRequestsRememberedStayBounded) {
    for (int i = 0; i < 1200; ++i) genie().Play(QStringLiteral("wave"));
    genie().Stop();
    EXPECT_EQ(genie().requested().size(), 1000);
    EXPECT_EQ(genie().requested().last(), "Stop");
}

TEST_F(CharacterTest, DoubleClickReportsTheIdentifierAsLoaded) {
    QSignalSpy clicks(&control, &agent::Agent::DblClick);
    genie().Show();
    genie().playQueueNow();
    QTest::mouseDClick(genie().window(), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), "genie");
}

TEST_F(CharacterTest, IdentifiersMatchWithoutRegardToCase) {
    EXPECT_TRUE(control.isLoaded(QStringLiteral("GENIE")));
    EXPECT_EQ(control.fileOf(QStringLiteral("Genie")), "/nowhere/genie.acs");
    control.Unload(QStringLiteral("Genie"));
    EXPECT_FALSE(control.isLoaded(QStringLiteral("genie")));
    EXPECT_EQ(control.Characters(QStringLiteral("genie")), nullptr);
}

TEST_F(CharacterTest, LoadingAnIdentifierAgainReplacesTheCharacter) {
    Announce(genie());
    control.Load(QStringLiteral("Genie"), QStringLiteral("/elsewhere/genie.acs"));
    EXPECT_EQ(control.fileOf(QStringLiteral("genie")), "/elsewhere/genie.acs");
    EXPECT_TRUE(genie().pending().isEmpty());
}

struct FileCase {
    const char* name;
    const char* text;
    const char* expectedName;
    int expectedSize;
    QColor expectedBody;
};

class CharacterFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(CharacterFileTest, ReadsWhatItKnowsAndKeepsTheDrawnDefaults) {
    const FileCase& c = GetParam();
    const agent::CharacterLook look = agent::ParseCharacterText(QString::fromUtf8(c.text));
    EXPECT_EQ(look.name, c.expectedName);
    EXPECT_EQ(look.size, c.expectedSize);
    EXPECT_EQ(look.body, c.expectedBody);
}

const QColor kDefaultBody = agent::CharacterLook{}.body;

INSTANTIATE_TEST_SUITE_P(
    Files, CharacterFileTest,
    ::testing::Values(FileCase{"Empty", "", "Genie", 128, kDefaultBody},
                      FileCase{"Described", "# ours\nname = Djinn\nsize = 96\nbody = #102030\n", "Djinn", 96,
                               QColor(16, 32, 48)},
                      FileCase{"KeysInAnyCase", "NAME=Djinn\nSize=200", "Djinn", 200, kDefaultBody},
                      FileCase{"SizeOutOfBounds", "size = 4000", "Genie", 128, kDefaultBody},
                      FileCase{"BadColourAndNoEquals", "body = not-a-colour\nsize 64", "Genie", 128,
                               kDefaultBody}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterFile, AMissingFileLeavesTheDrawnCharacter) {
    QTemporaryDir folder;
    const agent::CharacterLook look = agent::ReadCharacterFile(folder.filePath(QStringLiteral("genie.acs")));
    EXPECT_EQ(look.name, "Genie");
    EXPECT_TRUE(look.animations.contains("announce"));
}

TEST(CharacterWindow, EachMovementComesRoundToTheSameFrameAfterAWholeTurn) {
    struct Case {
        const char* animation;
        int frame;
        int same;
    };
    for (const Case& c : {Case{"announce", 5, 5}, Case{"announce", 6, 6}, Case{"announce", 24, 6},
                          Case{"announce", 25, 7}, Case{"idle1_1", 35, 35}, Case{"idle1_1", 36, 0},
                          Case{"idle2_3", 80, 8}, Case{"wave", 9, 0}, Case{"wave", 13, 4}, Case{"", 7, 0}})
        EXPECT_EQ(agent::CharacterWindow::cycledFrame(QString::fromLatin1(c.animation), c.frame), c.same)
            << c.animation << " frame " << c.frame;
}

// The idle bob moves the figure a pixel every few frames and its eyes close
// at frames 37 to 39 of every 40: the figure's timer wakes for those frames
// alone, each when the 80 ms frames before it would have passed.
TEST(CharacterWindow, IdlingWakesOnlyForTheFramesThatMoveTheFigure) {
    agent::CharacterWindow figure{agent::CharacterLook{}};
    figure.setAnimation(QStringLiteral("idle1_1"));
    std::vector<int> shown{figure.nextFrame()};
    while (shown.back() < 41) {
        figure.showNextFrame();
        EXPECT_EQ(figure.frame(), shown.back());
        shown.push_back(figure.nextFrame());
    }
    EXPECT_EQ(shown,
              (std::vector<int>{1, 3, 4, 7, 12, 15, 16, 18, 19, 21, 22, 25, 30, 33, 34, 36, 37, 39, 40, 43}));
}

}  // namespace
