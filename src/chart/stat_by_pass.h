// The STAT by-pass of cash basis: a department the patient pays in cash may
// still take a STAT request when a supervisor signs in for it.
#pragma once

#include <QString>
#include <functional>

namespace chart {

// The question that offers the by-pass before the typed request entry opens.
extern const QString kRequestEntryByPassOffer;

// Asks `offer`; on Yes, a supervisor signs in (the nurse may try again as
// often as she likes) and `openEntry` runs with IsStatByPass set and
// ValidatedUserID the supervisor's. IsStatByPass is off again when it returns,
// whatever became of the entry; SupervisorID stays for the send to note.
void OfferStatByPass(const QString& offer, const std::function<void()>& openEntry);

}  // namespace chart
