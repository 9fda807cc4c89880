// What the typed request entry asks the hospital: an exam of the department
// by code or by the first letters of its name (through the code search
// object, which may let the nurse choose), and how many of it one line may
// hold.
#pragma once

#include "request_rules.h"

#include "platform/inhouse/code_search_records.h"

#include <QString>
#include <optional>

namespace requests {

struct FoundExam {
    QString code;  // ResultCode
    QString name;
    QString section;  // the laboratory's only
    inhouse::CodeRates rates;
};

class RequestQueries {
public:
    // Nothing when the nurse chose no exam.
    static std::optional<FoundExam> findExam(const RequestDepartment& department, const QString& text);
    // The most of the exam one line may hold (1 unless it is an open-quantity procedure).
    static double quantityLimit(const RequestDepartment& department, const QString& examCode);
};

}  // namespace requests
