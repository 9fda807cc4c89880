// The departments whose flag on an admission's second row (tbPatient2) puts
// its charges on cash, as one number: bit i set when department i's flag is
// off (a flag never set counts as on). Written the same for the patient
// list's statement and for the copy of the in-house stays that keeps it.
#pragma once

#include <QString>

#include <cstddef>

namespace localdb {

struct CashDepartment {
    const char* flag;  // tbPatient2's column
    const char* name;  // as the list's note names it
};

inline constexpr CashDepartment kCashDepartments[] = {
    {"OkeyLab", "LABORATORY"},     {"OkeyXray", "X-RAY"},        {"OkeyUltra", "ULTRASOUND"},
    {"OkeyPH", "PHARMACY"},        {"OkeyCS", "CENTRAL SUPPLY"}, {"OkeyCT", "CT-SCAN"},
    {"OkeyPT", "REHAB. MEDICINE"}, {"OkeyHS", "HEART STATION"},  {"OkeyRTS", "PULMONARY"},
    {"OkeyNU", "NUCLEAR"},
};
inline constexpr std::size_t kCashDepartmentCount = std::size(kCashDepartments);

// The number from the tbPatient2 row under `alias`, NULL flags read as on.
QString cashFlagsExpression(const QString& alias);

}  // namespace localdb
