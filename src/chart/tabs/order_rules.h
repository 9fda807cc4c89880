// The decisions of an exam pick, over values: which gate refuses it (and
// with which message), and what the exam costs the patient.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <functional>
#include <optional>

namespace chart {

// What differs between the chart's laboratory, x-ray and ultrasound lists.
struct PickDepartment {
    QString code;      // "LB", "XR", "US"
    QString listName;  // the LIST column of its rows
    QString rightRefusal;
    QString clearedHead;  // first text of the cleared message
    QString clearedTail;  // last text of the cleared message
    QString cashMiddle;   // middle text of the cash-basis message
    bool laboratory = false;
    QString entryCaption;  // of the typed request entry its search button opens
};
const PickDepartment& LaboratoryPick();
const PickDepartment& XrayPick();
const PickDepartment& UltrasoundPick();

// The gates a pick passes before the chart looks at the exam, asked in this
// order and only as far as needed (each may read the database).
struct PickGates {
    std::function<bool()> hasRight;  // right "1"
    std::function<void()> refreshAdmission;
    std::function<bool()> departmentCleared;
    std::function<bool()> accountClosed;   // a billing date is set
    std::function<bool()> chargesAccount;  // the department's flag: not on cash basis
};

struct PickRefusal {
    QString text;
    int icon = 0;
    bool untick = true;      // the closed account leaves the line as the nurse left it
    bool cashBasis = false;  // a STAT request may still by-pass this one
};

// The first gate that refuses, or none.
std::optional<PickRefusal> FirstGateRefusal(const PickDepartment& department, const PickGates& gates);

// The price as the chart writes it: a blank before a price of zero or more,
// no trailing zeros ("250" gives " 250"); "" when the exam has no price.
QString ExamAmountText(const std::optional<db::Decimal>& amount);
// An international patient's price: times 1.1, without the leading blank.
// An exam without a price stays without one.
QString InternationalAmount(const QString& amount);

}  // namespace chart
