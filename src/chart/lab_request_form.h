// What every print of the laboratory request form shares, whether the chart
// prints it after a send or a later screen prints it again: the transplant
// and dialysis texts, the request type's word and the template's 18
// parameters.
#pragma once

#include "shared/report_printing.h"

#include <QString>

namespace chart {

// Sets TransplantDescription and DialysisDescription from the ids ("0"/"1";
// "0"/"1"/"2"); an id of any other value leaves its text as it was.
void SetLabFormStatusTexts(const QString& transplantID, const QString& dialysisID);

// "STAT" for the type "Y" (blanks aside), else "ROUTINE".
QString LabRequestType(const QString& type);

// The form's patient, as the chart's header boxes show it, and its request.
struct LabFormHeader {
    QString hospNum, idNum, patient, age, sex, room;
    QString accommodation;
    QString referenceNum;
    QString type;  // the form's type as read: "Y" is STAT
    QString doctor;
    QString sectionID;
};

// The 18 values in the template's order; the hospital, the status texts and
// the user come from the shared settings.
ReportParamArray LabRequestFormParams(const LabFormHeader& header);

}  // namespace chart
