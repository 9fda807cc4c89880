#include "platform/ui/form.h"
#include "platform/ui/workspace.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

std::vector<std::string> journal;

class frmFirst : public ui::Form {
public:
    void Form_Load() override {
        journal.push_back("load first");
        loadedCaption = caption;  // the opener's fields are not set yet
    }
    void Form_Unload(int& cancel) override {
        journal.push_back("unload first");
        cancel = keepOpen ? 1 : 0;
    }
    QString caption = "default";
    QString loadedCaption;
    bool keepOpen = false;
};

// Counts its instances, so a window made ahead can be seen before it is taken.
class frmAhead : public ui::DialogForm {
public:
    frmAhead() { ++alive; }
    ~frmAhead() override { --alive; }
    void Form_Load() override { journal.push_back("load ahead"); }
    static inline int alive = 0;
    static inline int paintings = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paintings;
        ui::DialogForm::paintEvent(event);
    }
};

class frmSecond : public ui::DialogForm {
public:
    void Form_Load() override { journal.push_back("load second"); }
    void Form_Unload(int&) override { journal.push_back("unload second"); }
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override {
        ui::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormsTest, FirstReferenceCreatesAndLoadsOnce) {
    EXPECT_FALSE(ui::isLoaded<frmFirst>());
    frmFirst* first = ui::forms().get<frmFirst>();
    first->caption = "set by opener";
    EXPECT_EQ(first->loadedCaption, "default");
    EXPECT_EQ(ui::forms().get<frmFirst>(), first);
    EXPECT_TRUE(ui::isLoaded<frmFirst>());
    EXPECT_EQ(journal, (std::vector<std::string>{"load first"}));
}

TEST_F(FormsTest, UnloadDestroysAndTheNextReferenceIsFresh) {
    QPointer<frmFirst> first = ui::forms().get<frmFirst>();
    first->caption = "changed";
    EXPECT_TRUE(ui::Unload(first));
    EXPECT_FALSE(ui::isLoaded<frmFirst>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ui::forms().get<frmFirst>()->caption, "default");
}

TEST_F(FormsTest, CancelledUnloadKeepsTheWindow) {
    frmFirst* first = ui::forms().get<frmFirst>();
    first->keepOpen = true;
    EXPECT_FALSE(ui::Unload(first));
    EXPECT_TRUE(ui::isLoaded<frmFirst>());
    first->show();
    EXPECT_FALSE(first->close());  // the title bar's close asks the same question
    first->keepOpen = false;
    EXPECT_TRUE(first->close());
    EXPECT_FALSE(ui::isLoaded<frmFirst>());
}

TEST_F(FormsTest, UnloadAllFormsGoesNewestFirstAndSparesTheException) {
    frmFirst* first = ui::forms().get<frmFirst>();
    ui::forms().get<frmSecond>();
    journal.clear();
    EXPECT_TRUE(ui::UnloadAllForms());
    EXPECT_EQ(journal, (std::vector<std::string>{"unload second", "unload first"}));

    first = ui::forms().get<frmFirst>();
    ui::forms().get<frmSecond>();
    journal.clear();
    ui::UnloadAllForms(first);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload second"}));
    EXPECT_TRUE(ui::isLoaded<frmFirst>());
}

// Made in the event loop's idle moment, a window waits unloaded until its
// next reference takes it and loads it then; one made ahead and never
// taken goes with the others at the end.
TEST_F(FormsTest, AWindowMadeAheadIsLoadedByItsNextReference) {
    ui::forms().makeAhead<frmAhead>();
    ui::forms().makeAhead<frmAhead>();  // one is on its way
    EXPECT_EQ(frmAhead::alive, 0) << "made at once, in the caller's own time";
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::forms().isMadeAhead<frmAhead>(); }, 30000));
    EXPECT_EQ(frmAhead::alive, 1);
    EXPECT_FALSE(ui::isLoaded<frmAhead>());
    EXPECT_TRUE(journal.empty());

    frmAhead* taken = ui::forms().get<frmAhead>();
    EXPECT_EQ(frmAhead::alive, 1) << "the one made ahead is the one loaded";
    EXPECT_FALSE(ui::forms().isMadeAhead<frmAhead>());
    EXPECT_EQ(journal, (std::vector<std::string>{"load ahead"}));
    EXPECT_EQ(ui::forms().get<frmAhead>(), taken);

    ui::forms().makeAhead<frmAhead>();
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::forms().isMadeAhead<frmAhead>(); }, 30000));
    EXPECT_EQ(frmAhead::alive, 2) << "the next one waits while this one is loaded";
    ui::forms().dropMadeAhead();
    EXPECT_EQ(frmAhead::alive, 1);
}

// Painted ahead, a window is painted once off screen after it is made, in a
// moment of its own; one taken before then is not painted by the making.
TEST_F(FormsTest, AWindowMadeAheadToBePaintedIsPaintedApartFromItsMaking) {
    frmAhead::paintings = 0;
    ui::forms().makeAhead<frmAhead>(true);
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::forms().isMadeAhead<frmAhead>(); }, 30000));
    EXPECT_EQ(frmAhead::paintings, 0) << "not in the moment it is made";
    EXPECT_TRUE(QTest::qWaitFor([] { return frmAhead::paintings > 0; }, 30000));
    EXPECT_FALSE(ui::forms().get<frmAhead>()->isVisible()) << "off screen";
    ui::Unload(ui::forms().get<frmAhead>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmAhead::paintings = 0;
    ui::forms().makeAhead<frmAhead>(true);
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::forms().isMadeAhead<frmAhead>(); }, 30000));
    ui::forms().get<frmAhead>();
    QTest::qWait(200);
    EXPECT_EQ(frmAhead::paintings, 0) << "taken first";
    ui::forms().dropMadeAhead();
}

TEST_F(FormsTest, AWindowDeletedElsewhereIsForgotten) {
    delete ui::forms().get<frmSecond>();
    EXPECT_FALSE(ui::isLoaded<frmSecond>());
}

TEST_F(FormsTest, AWindowTheCallerOwnsIsOnlyHidden) {
    frmFirst own;
    own.show();
    EXPECT_TRUE(ui::Unload(&own));
    EXPECT_FALSE(own.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // must not delete a stack window
}

// Closing a window opened over the chart must uncover the chart, not leave an
// empty maximised frame (registry windows and caller-owned ones alike).
TEST_F(FormsTest, AnUnloadedWorkspaceWindowUncoversTheOneBehind) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.show();
    ASSERT_EQ(ui::mainWorkspace(), area);

    frmFirst behind;
    ui::showInWorkspace(&behind, area);
    auto* over = ui::forms().get<frmSecond>();
    ui::showInWorkspace(over, area);
    ASSERT_EQ(area->activeSubWindow(), over->parentWidget());

    ui::Unload(over);
    for (int pass = 0; pass < 2; ++pass)  // the window, then its frame
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().front()->widget(), &behind);
    EXPECT_EQ(area->activeSubWindow(), behind.parentWidget());
    EXPECT_TRUE(behind.parentWidget()->isMaximized());

    frmFirst caller;
    ui::showInWorkspace(&caller, area);
    ui::Unload(&caller);
    EXPECT_FALSE(caller.parentWidget()->isVisible());
    ui::showInWorkspace(&caller, area);  // opened again: the same frame, shown
    EXPECT_TRUE(caller.parentWidget()->isVisible());
    EXPECT_EQ(area->activeSubWindow(), caller.parentWidget());
    caller.setParent(nullptr);
    behind.setParent(nullptr);
}

}  // namespace
