// The statements of the doctor's-fee picker over BUILD_FILE..tbCoDoctorBill:
// a fee is active when its Status is 1 and its Amount above 0.
#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace DoctorsFeeQueries {

bool hasActiveFee(const QString& doctorCode);
// Description and Amount of the doctor's active fees, by description.
db::Recordset activeFees(const QString& doctorCode);

}  // namespace DoctorsFeeQueries
