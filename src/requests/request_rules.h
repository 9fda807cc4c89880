// The decisions of the typed request entry, over values: how each department
// is searched and priced, which columns the box skips, what a quantity may
// be and what the line then costs, and which duplicate refuses an exam.
#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace inhouse {
struct CodeRates;
}

namespace requests {

// The entry grid's columns.
enum Column {
    kCode = 1,
    kDescription,
    kQty,
    kAmount,
    kSection,
    kStat,
    kRemarks,
    kSpecimen,
    kTransplant,
    kDialysis,
    kAMPickUp,
    kPortable,
    kUnitRate,  // hidden: the price of one, so that a quantity never multiplies an amount twice
};
constexpr int kEntryColumns = kUnitRate + 1;

// How a department's exams are looked up and priced.
struct RequestDepartment {
    QString code;
    int searchKind = 21;   // of the code search object
    QChar lastRateLetter;  // room classes A up to this letter have a rate
    bool writesSection = false;
    bool limitsQuantity = false;  // its exams may be ordered more than one at a time
    QString remarksDept;          // the remarks dialog's department ("" for the general dialog)
};
// "LB", "XR", "US"; every other code (MRI, the women's centre) is an other revenue.
RequestDepartment DepartmentOf(const QString& code);

// The rate of the room class letter, "" for a letter outside the department's range.
QString RoomClassRate(const inhouse::CodeRates& rates, const QString& roomClass, QChar lastLetter);

// ExcemptColumns entries 0 to 3 as an activation sets them for the department.
void ActivationExemptions(QVector<int>& exempt, const QString& department);
// ... and as an accepted exam with this quantity limit sets them.
void LimitExemptions(QVector<int>& exempt, double limit);

// "Quantity should be > 0 and <= 5." when the quantity is out of range; "" when it may be taken.
QString QuantityRefusal(double quantity, double limit);
// quantity × the unit rate as plain number text; an exam without a rate costs 0.
QString LineAmount(const QString& quantity, const QString& unitRate);
// The remarks on one line: every carriage return and every line feed a blank.
QString OneLineRemarks(const QString& remarks);

// The duplicates an exam may be, in the order they are asked.
enum class Duplicate { None, OnAnotherRow, InOrders, Requested, PostedToday };
struct DuplicateChecks {
    std::function<bool()> onAnotherRow;  // another row of the entry grid
    std::function<bool()> inOrders;      // the chart's orders grid, same department
    std::function<bool()> requested;     // sent and still pending
    std::function<bool()> postedToday;   // processed today, and the nurse will not repeat it
};
// The first duplicate found, asking no further.
Duplicate FirstDuplicate(const DuplicateChecks& checks);
// The entry's own message for a duplicate; "" where the check told the nurse itself.
QString DuplicateMessage(Duplicate duplicate);

}  // namespace requests
