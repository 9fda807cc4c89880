// The nurse clicks a line of the pending requests: Revoke acts only on a
// request she chose since the list was read.
#pragma once

#include "keyboard.h"

#include "platform/ui/flex_grid.h"
#include "returns/frm_pending_returned_items.h"

inline void chooseRequest(frmPendingReturnedItems& list, int row) {
    list.show();
    clickLine(*list.grdPending, row);
}
