// The request object's lists of what became of an admission's requests, as
// the chart's request-status tab shows them: the log book read by admission,
// newest first.
#pragma once

#include <QString>
#include <optional>

namespace inhouse {

// The statement of the list of one kind ("1" processed, "2" pending, "3"
// cancelled), or nothing for another kind. The processed and cancelled lists
// carry the same eleven fields; the pending list's last field is the request
// number the revoke is given, and its first field is never empty.
std::optional<QString> requestStatusQuery(const QString& kind, const QString& idNum);

}  // namespace inhouse
