// A window of the workspace is told each time it comes back to the front:
// from another of the desktop's windows, by the workspace's Ctrl+Tab, by a
// click on it, and when the window in front of it goes away.
#include "workspace_front.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {

// Counts the activations it is told of.
class Counted : public QLabel {
public:
    int activations = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) ++activations;
        return QLabel::event(event);
    }
};

}  // namespace

TEST(WorkspaceTest, AWindowIsToldOnceOfEachReturnToTheFront) {
    Workspace workspace;
    auto* window = new Counted;  // owned by its frame
    ASSERT_NO_FATAL_FAILURE(workspace.open(window));
    for (const BackToFront way : kWaysBackToFront) {
        SCOPED_TRACE(nameOf(way));
        window->activations = 0;
        ASSERT_NO_FATAL_FAILURE(workspace.sendBackAndBringFront(window, way));
        EXPECT_EQ(window->activations, 1);
    }

    // The window in front goes: the one behind it comes forward, and is told.
    auto* over = new QLabel;
    ui::showInWorkspace(over, workspace.area);
    ASSERT_EQ(workspace.area->activeSubWindow(), Workspace::frameOf(over));
    window->activations = 0;
    ui::hideFromWorkspace(over);
    EXPECT_EQ(workspace.area->activeSubWindow(), Workspace::frameOf(window));
    EXPECT_EQ(window->activations, 1);
}
