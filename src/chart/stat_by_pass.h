// The STAT by-pass of cash basis: a department the patient pays in cash may
// still take a STAT request when a supervisor signs in for it.
#pragma once

#include "shared/approval_scope.h"

#include <QString>
#include <functional>

namespace chart {

// The question that offers the by-pass before the typed request entry opens.
extern const QString kRequestEntryByPassOffer;

// Asks `offer`; on Yes, a supervisor signs in (the nurse may try again as
// often as she likes) and `openEntry` runs, handed the supervisor's approval,
// with IsStatByPass set and ValidatedUserID the supervisor's. The approval is
// the entry's alone: IsStatByPass, SupervisorID and ValidationRemarks are
// empty again when it returns, whatever became of the entry. An entry whose
// rows are sent later (the chart's orders) keeps the approval it is handed.
void OfferStatByPass(const QString& offer, const std::function<void(const Approval&)>& openEntry);

}  // namespace chart
