/*
 * Fetches the list through ShowPatientList, then puts it in front and active.
 */
#include "shell/menus/patient_list_opener.h"

#include "shell/patient_list/frm_search.h"

namespace shell {

void OpenPatientList() {
    frmSearch* list = ShowPatientList();
    list->raise();
    list->activateWindow();
}

}  // namespace shell
