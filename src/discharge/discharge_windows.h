// The windows of discharge, room transfer and the ward notices that other screens open.
#pragma once

namespace discharge {

// Hands the chart, the main window and the other screens the openers of these windows.
void registerDischargeWindows();

// The main window's room-transfer notices: 1 the moves into this station,
// any other kind those it sent elsewhere. Returns when the window has closed.
void ShowRoomTransferNotices(int showType);
// The main menu's "Change Maintained Room" and "Cancel Maintained Room", on
// the patient the list selected.
void ShowChangeMaintainedRoom();
void ShowCancelMaintainedRoom();

}  // namespace discharge
