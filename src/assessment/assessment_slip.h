// The assessment slip on paper: the seventeen values of the chart's and the
// clinical departments' slip (the charge slip's sixteen and the remark
// summary), the nine of the walk-in's, and the print into the report viewer.
#pragma once

#include "charges/charge_slip_print.h"
#include "shared/report_printing.h"

#include <QDateTime>
#include <QString>

namespace assessment {

inline const QString kAssessmentSlip = QStringLiteral("Assessment_Slip_BlankForm.rpt");
inline const QString kWalkInSlip = QStringLiteral("Assessment_Slip.RPT");
inline const QString kPrintCaption = QStringLiteral("Print Assessment Slip");
inline const QString kReprintCaption = QStringLiteral("RE-Print Assessment Slip");

ReportParamArray AssessmentSlipParams(const charges::ChargeSlipPatient& patient,
                                      const charges::ChargeSlipCopy& copy, const QString& remarks);

// The walk-in's slip: the number, the patient's typed name and when the
// assessment was made ("mm/dd/yyyy", "hh:mm:ss AM/PM").
ReportParamArray WalkInSlipParams(const QString& number, const QString& name, const QString& date,
                                  const QString& time);

// Loads the template of the Reports folder and shows it, not printed at once.
void ShowAssessmentSlip(const QString& templateName, const QString& caption, const ReportParamArray& params);

}  // namespace assessment
