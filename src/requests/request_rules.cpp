/*
 * Makes the decisions of the request entry from plain values, without touching a window or the
 * database. DepartmentOf comes first, since its rate letter feeds RoomClassRate and its flags
 * steer the search. The two exemption functions write the same slots, so the later call decides
 * which columns are skipped. Duplicate checks arrive as functions and are run here in a fixed
 * order.
 */
#include "request_rules.h"

#include "platform/db/decimal.h"
#include "platform/db/room_class_rates.h"
#include "platform/inhouse/code_search_records.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_decimal.h"

#include <optional>

namespace requests {

namespace {

constexpr int kLabListing = 18;
constexpr int kOtherRevenueListing = 21;
constexpr int kUltrasoundListing = 27;
constexpr int kXrayListing = 29;

// Whole numbers without a point, others with as many places as they need.
QString plainNumber(db::Decimal value) {
    // Str puts a blank before a positive number in place of its sign, and Trim takes it off.
    return ui::Trim(ui::Str(value));
}

}  // namespace

// Compares the trimmed code, so " XR " gives kind 29, no section and a quantity limit. A code that
// matches none of the three keeps its own text but gets an empty remarks department.
RequestDepartment DepartmentOf(const QString& code) {
    const QString dept = ui::Trim(code);
    const QChar last = db::lastRatedRoomClass(dept);
    if (dept == QLatin1String("LB")) return {dept, kLabListing, last, true, true, dept};
    if (dept == QLatin1String("XR")) return {dept, kXrayListing, last, false, true, dept};
    if (dept == QLatin1String("US")) return {dept, kUltrasoundListing, last, false, true, dept};
    return {dept, kOtherRevenueListing, last, false, false, QString()};
}

QString RoomClassRate(const inhouse::CodeRates& rates, const QString& roomClass, QChar lastLetter) {
    const QString letter = db::roomClassRateLetter(roomClass, lastLetter);
    return letter.isEmpty() ? QString() : rates.rateOf(letter);
}

void ActivationExemptions(QVector<int>& exempt, const QString& department) {
    // Grows a short list but does not shrink a longer one; entries from 4 on are left alone.
    if (exempt.size() < 4) exempt.resize(4);
    exempt[0] = kDescription;
    if (ui::Trim(department) == QLatin1String("LB")) {
        // Slot 3 keeps its old value here. The only column these two functions put there is
        // kSection, which slot 2 already skips.
        exempt[1] = kAmount;
        exempt[2] = kSection;
        return;
    }
    exempt[1] = kQty;
    exempt[2] = kAmount;
    exempt[3] = kSection;
}

void LimitExemptions(QVector<int>& exempt, double limit) {
    if (exempt.size() < 4) exempt.resize(4);
    exempt[0] = kDescription;
    // A limit of 5 gives 2, 4, 5 in the first slots and leaves the quantity open; a limit of 1
    // gives 2, 3, 4, 5 and skips it.
    if (limit > 1) {
        exempt[1] = kAmount;
        exempt[2] = kSection;
        return;
    }
    exempt[1] = kQty;
    exempt[2] = kAmount;
    exempt[3] = kSection;
}

QString QuantityRefusal(double quantity, double limit) {
    // With a limit of 5, both 0.5 and 5 pass, while 0 and 6 are refused.
    if (quantity > 0 && quantity <= limit) return {};
    return QStringLiteral("Quantity should be > 0 and <= ") + ui::Trim(ui::Str(limit)) + QLatin1Char('.');
}

QString LineAmount(const QString& quantity, const QString& unitRate) {
    const db::Decimal count = ui::DecimalVal(quantity);
    // A rate that does not parse counts as 0. The product is taken in decimals, so 3 at 12.5 gives
    // 37.5 without binary rounding.
    const std::optional<db::Decimal> rate = db::Decimal::parse(unitRate);
    return plainNumber(count * rate.value_or(db::Decimal{}));
}

QString OneLineRemarks(const QString& remarks) {
    QString line = remarks;
    // Each character is replaced on its own, so a CR LF pair becomes two blanks and the length
    // stays the same.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// A later check runs only when the earlier ones said no, so postedToday, which may involve the
// nurse, comes last. A check that is reached must be set, because calling an empty std::function
// throws.
Duplicate FirstDuplicate(const DuplicateChecks& checks) {
    if (checks.onAnotherRow()) return Duplicate::OnAnotherRow;
    if (checks.inOrders()) return Duplicate::InOrders;
    if (checks.requested()) return Duplicate::Requested;
    if (checks.postedToday()) return Duplicate::PostedToday;
    return Duplicate::None;
}

QString DuplicateMessage(Duplicate duplicate) {
    switch (duplicate) {
        case Duplicate::OnAnotherRow:
            return QStringLiteral("Can't Request the Same Examination.");
        case Duplicate::InOrders:
            return QStringLiteral("Examination is already in the Orders List.");
        // Requested and PostedToday end here as well as None, so an empty message does not mean
        // that the exam is allowed.
        default:
            return {};
    }
}

}  // namespace requests
