// Val's reading of a cell as an exact decimal, for the quantities and money
// the entry screens read from their grids.
#pragma once

#include "platform/db/decimal.h"

#include <QString>

namespace ui {

// The leading number of the text as Val reads it ("1/2" reads 1, "" reads 0).
db::Decimal DecimalVal(const QString& text);

}  // namespace ui
