// The procedures of the assessment slips.
#include "procedures.h"

namespace localdb {

void registerAssessmentProcedures() {}

}  // namespace localdb
