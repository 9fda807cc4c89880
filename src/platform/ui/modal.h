// Modal windows go through here, never through QDialog::exec directly, so
// tests can script them (see script.h).
#pragma once

#include <QDialog>

namespace ui {

// Shows the dialog modally and returns its result code (QDialog::Accepted /
// Rejected or what done() was given). Once it is closed, the focus is back on
// the control that had it when the dialog opened (focus_return.h).
int showModal(QDialog& dialog);

}  // namespace ui
