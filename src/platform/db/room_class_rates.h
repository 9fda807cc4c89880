// The hospital prices an exam or a service by the patient's room class: class
// A pays the price table's RateA, B RateB, and so on to H. The laboratory's,
// x-ray's and ultrasound's tables keep rates for classes A to E only, every
// other department's for A to H. The typed request entry, the price of an
// exam ticked on the chart (STATION..Nurse_GetExamAmount) and the charge entry
// all price by this one rule.
#pragma once

#include <QString>

namespace db {

// The last room class the department's price table keeps a rate for.
inline QChar lastRatedRoomClass(const QString& department) {
    const QString dept = department.trimmed().toUpper();
    return dept == QLatin1String("LB") || dept == QLatin1String("XR") || dept == QLatin1String("US")
               ? QLatin1Char('E')
               : QLatin1Char('H');
}

// The letter of the rate column the room class pays ("B" for RateB); "" for a
// class without one up to lastClass (an empty class, a word, a letter past it).
inline QString roomClassRateLetter(const QString& roomClass, QChar lastClass = QLatin1Char('H')) {
    const QString letter = roomClass.trimmed();
    if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > lastClass) return {};
    return letter;
}

}  // namespace db
