// The chart's list of other departments: which window a department line
// opens, and the words of the refusals its gate gives.
#pragma once

#include "order_rules.h"

#include <QString>

namespace chart {

enum class OtherWindow {
    Picker,     // one of the department exam pickers, behind a cash-basis test
    Neurology,  // the neurology picker opens without a cash-basis test
    Request,    // the typed request entry
};

struct OtherDepartment {
    QString code;  // the line's last two characters
    QString name;  // as the cleared message names it
    OtherWindow window = OtherWindow::Request;
    QString caption;         // the typed request entry's caption
    QString cashMiddle;      // middle part of the cash-basis refusal
    bool creditTail = true;  // the closing part sends the nurse to Credit & Collection
};

// The table's department of a line; a code it does not list takes the
// line's name part and opens the typed entry under that caption.
OtherDepartment OtherDepartmentOf(const QString& line);

// Messages 1 to 3 of the gate, as a pick's gates give them.
PickDepartment OtherDepartmentPick(const OtherDepartment& department);

// The cash-basis refusal. departmentName: the trimmed Department column the
// check of an unlisted code read; it fills that code's middle part.
QString OtherCashBasisRefusal(const OtherDepartment& department, const QString& departmentName = {});

// The queries whose first row says whether the department may charge the account.
QString MriCashBasisQuery(const QString& idNum);
QString WomensCentreCashBasisQuery(const QString& idNum);
QString OtherDeptCashBasisQuery(const QString& idNum, const QString& code);

extern const QString kStatByPassOffer;

}  // namespace chart
