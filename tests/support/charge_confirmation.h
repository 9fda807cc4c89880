// The question every window that posts charges asks before it saves them.
#pragma once

#include "ui_script_gtest.h"

inline ui::Script::Entry chargeConfirmation(int answer = ui::vbYes) {
    return {"Please verify that the item(s) entered are true and correct. Especially the Department Code and "
            "the Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this charge(s)?",
            ui::vbYesNo + ui::vbInformation, "Important Message", answer};
}

// The question before a posted charge is cancelled.
inline ui::Script::Entry chargeCancelQuestion(int answer = ui::vbYes) {
    return {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", answer};
}
