#include "shell/unload_all_forms.h"

#include "platform/ui/form.h"

void UnloadAllForms() {
    for (ui::FormBase* form : ui::forms().loaded()) {
        try {
            ui::Unload(form);
        } catch (...) {
            // The program is stopping: a window that fails to close must not stop the others.
        }
    }
}
