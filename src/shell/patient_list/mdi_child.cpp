/*
 * Passes a window to the workspace helper with the main window's area, or null without one.
 */
#include "shell/patient_list/mdi_child.h"

#include "platform/ui/workspace.h"
#include "shell/mdi_or_menu.h"

#include <QMdiArea>

namespace shell {

void ShowAsChild(QWidget* window) {
    mdiOrMenu* main = mdiOrMenu::instance();
    ui::showInWorkspace(window, main != nullptr ? main->mdiArea : nullptr);
}

}  // namespace shell
