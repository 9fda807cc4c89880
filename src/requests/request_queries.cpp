/*
 * Resolves what the nurse typed into an exam and says how many of it one line may hold. The search
 * works through the shared CodeSearch object: it is set up, run, and then read from the record
 * that belongs to the department. Both methods branch on the same codes, with LB, XR and US
 * handled by name and everything else as other revenue.
 */
#include "request_queries.h"

#include "platform/inhouse/search_objects.h"
#include "shared/exam_checks.h"
#include "shared/globals.h"

namespace requests {

std::optional<FoundExam> RequestQueries::findExam(const RequestDepartment& department, const QString& text) {
    inhouse::clsCodeSearch& search = *CodeSearch;
    const QString dept = department.code;
    // Applies to the other-revenue departments, the ones DepartmentOf leaves without a quantity
    // limit, and must be set before the search runs.
    if (!department.limitsQuantity) search.OtherSectionID = dept;
    // A code that matches nothing opens the search on it: the nurse is never left
    // looking at her code with no word.
    if (!search.SearchListing(text, department.searchKind, inhouse::WhenNothingBegins::OpenWindow))
        return std::nullopt;
    // Each kind of listing has its own record, so the branch taken here must agree with the
    // searchKind used above.
    if (dept == QLatin1String("LB")) {
        const auto& record = search.LabExamRecord;
        return FoundExam{record.ResultCode, record.LabExam, record.LabSectionID, record};
    }
    if (dept == QLatin1String("XR")) {
        const auto& record = search.XrayExamRecord;
        return FoundExam{record.ResultCode, record.XrayExam, {}, record};
    }
    if (dept == QLatin1String("US")) {
        const auto& record = search.UltrasoundRecord;
        return FoundExam{record.ResultCode, record.UltraExam, {}, record};
    }
    const auto& record = search.OtherRevenueRecord;
    return FoundExam{record.ResultCode, record.OtherRevenue, {}, record};
}

double RequestQueries::quantityLimit(const RequestDepartment& department, const QString& examCode) {
    if (department.code == QLatin1String("LB")) return Get_LabMaxQty(examCode);
    if (department.code == QLatin1String("XR")) return Get_XrayMaxQty(examCode);
    if (department.code == QLatin1String("US")) return Get_UltrasoundMaxQty(examCode);
    return 1;
}

}  // namespace requests
