// Breaks a flow of bands into pages: page header and footer on every page,
// group headers repeated where asked, groups kept together where asked, and
// "Page N of M" filled once the page count is known.
#pragma once

#include "document.h"
#include "flow.h"
#include "template.h"

namespace report {

Document paginate(const Flow& flow, const FlowBand& pageHeader, const FlowBand& pageFooter,
                  const PageSetup& page, const QString& title);

}  // namespace report
