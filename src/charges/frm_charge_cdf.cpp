// The CDF button of frmCharge: offered when the chart's admission has a CDF
// balance, and showing its figures.
#include "cdf_balance.h"
#include "frm_cdf_viewing.h"
#include "frm_charge.h"

#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "shared/errors.h"

#include <QLineEdit>
#include <QPushButton>

// The chart's admission, not whichever patient the list has selected since;
// before the chart has handed its header over there is nothing to check.
void frmCharge::refreshCdfButton() {
    cmdCDF->setEnabled(false);
    if (txtId->text().trimmed().isEmpty()) return;
    Trapped([this] { cmdCDF->setEnabled(Load_CDFBalance(txtId->text(), txtPno->text())); });
}

void frmCharge::cmdCDF_Click() {
    Trapped([] { ui::showModal(*ui::forms().get<frmCdfViewing>()); });
}
