// The questions of the CDF balance: the admission's bill rows, the CDF rows
// of the hospital number and what of it was used.
#pragma once

#include "cdf_balance.h"

#include <QString>
#include <optional>
#include <vector>

namespace CdfQueries {

// The statement of the admission's bill: the consolidated bill for an id
// ending in "B".
QString billCall(const QString& idNum);
std::vector<CdfBillRow> billRows(const QString& idNum);
// nullopt when the hospital number has no CDF row.
std::optional<db::Decimal> totalCDF(const QString& hospNum);
// nullopt for an empty amount.
std::optional<db::Decimal> usedCDF(const QString& hospNum);

}  // namespace CdfQueries
