/*
 * Holds the message texts for a refused exam pick, decides which refusal applies, and turns prices
 * into chart text. The department accessors each build their record once through pick() and hand
 * out a reference to it. FirstGateRefusal joins the record's texts with its own fixed parts and
 * stops at the first gate that refuses. The price helpers stand apart and use no shared state.
 */
#include "order_rules.h"

#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"

namespace chart {

namespace {

const QString kClearedMiddle = QStringLiteral("If you have requests to make, notify the Billing staff");
const QString kLongTail = QStringLiteral(" immediately for further instructions.....");

PickDepartment pick(const char* code, const char* list, const char* name, const char* clearedName,
                    const QString& clearedTail, const char* charges, bool laboratory) {
    return {QString::fromLatin1(code),
            QString::fromLatin1(list),
            QStringLiteral("Sorry you don't have access right to Request %1 Exams.").arg(QLatin1String(name)),
            QStringLiteral("Patient is already cleared by (%1 Department). ").arg(QLatin1String(clearedName)),
            clearedTail,
            QStringLiteral("for ( %1 Charges ) by the Billing Officer. ").arg(QLatin1String(charges)),
            laboratory,
            QStringLiteral("%1 Request Entry").arg(QLatin1String(name))};
}

}  // namespace

const PickDepartment& LaboratoryPick() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const PickDepartment department =
        pick("LB", "lstListLaboratory", "Laboratory", "Laboratory",
             QStringLiteral(" immediately for further instructions."), "Laboratory", true);
    return department;
}

const PickDepartment& XrayPick() {
    static const PickDepartment department =
        pick("XR", "lstListXray", "Xray", "Xray", kLongTail, "Xray", false);
    return department;
}

const PickDepartment& UltrasoundPick() {
    static const PickDepartment department =
        pick("US", "lstListUltra", "Ultrasound", "Ultrasound", kLongTail, "Ultrasound", false);
    return department;
}

std::optional<PickRefusal> FirstGateRefusal(const PickDepartment& department, const PickGates& gates) {
    // Asking stops at the first refusal, so a missing right returns before the admission is
    // refreshed. The refresh comes ahead of the cleared, closed and cash-basis gates so that they
    // can see its result. A gate that is reached must be set, since calling an empty std::function
    // throws.
    if (!gates.hasRight()) return PickRefusal{department.rightRefusal, ui::vbInformation, true};
    gates.refreshAdmission();
    if (gates.departmentCleared())
        return PickRefusal{department.clearedHead + kClearedMiddle + department.clearedTail,
                           ui::vbInformation, true};
    if (gates.accountClosed())
        return PickRefusal{QStringLiteral("The patient's account has already been closed . ") +
                               QStringLiteral("If you have charges to make, notify the Billing staff") +
                               kLongTail,
                           ui::vbExclamation, false};
    if (!gates.chargesAccount())
        return PickRefusal{QStringLiteral("The patient's account has been placed under cash basis ") +
                               department.cashMiddle +
                               QStringLiteral("Please advise the patient/watcher to see the Billing staff "
                                              "immediately for further instructions."),
                           ui::vbExclamation, true, true};
    return std::nullopt;
}

QString ExamAmountText(const std::optional<db::Decimal>& amount) {
    // A missing price gives an empty text, which stays distinct from a price of zero.
    if (!amount) return {};
    return ui::Str(*amount);
}

QString InternationalAmount(const QString& amount) {
    const std::optional<db::Decimal> price = db::Decimal::parse(amount);
    if (!price) return amount;
    // A price of 250 gives 275, and 12.3456 gives 13.58016, which is rounded to 13.5802.
    return ui::Trim(ui::Str((*price * db::Decimal::parse(QStringLiteral("1.1")).value()).rounded(4)));
}

}  // namespace chart
