/*
 * Turns a laboratory request's codes and header into the texts and values its printed form takes.
 * SetLabFormStatusTexts writes two shared globals that LabRequestFormParams later reads, so a
 * caller sets them first; otherwise the form carries the texts of an earlier request.
 */
#include "lab_request_form.h"

#include "platform/inhouse/current_user.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

namespace chart {

void SetLabFormStatusTexts(const QString& transplantID, const QString& dialysisID) {
    const QString transplant = ui::Trim(transplantID);
    const QString dialysis = ui::Trim(dialysisID);
    if (transplant == QLatin1String("0")) TransplantDescription = QStringLiteral("Non_Transplant");
    if (transplant == QLatin1String("1")) TransplantDescription = QStringLiteral("Transplant");
    if (dialysis == QLatin1String("0")) DialysisDescription = QStringLiteral("None");
    if (dialysis == QLatin1String("1")) DialysisDescription = QStringLiteral("Pre-Dialysis");
    if (dialysis == QLatin1String("2")) DialysisDescription = QStringLiteral("Post-Dialysis");
}

QString LabRequestType(const QString& type) {
    // The match is exact after trimming: " Y " gives STAT, while "y" or an empty type gives
    // ROUTINE.
    return ui::Trim(type) == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
}

// Position alone ties a value to its place, so the empty eleventh entry must stay for the request
// type to come twelfth.
ReportParamArray LabRequestFormParams(const LabFormHeader& header) {
    return {Address1,
            PhoneNum,
            header.hospNum,
            header.idNum,
            header.patient,
            header.age,
            header.sex,
            header.room,
            header.accommodation,
            header.referenceNum,
            QString(),
            LabRequestType(header.type),
            TransplantDescription,
            DialysisDescription,
            header.doctor,
            QStringLiteral("In-Patient"),
            CurrentUser->EmployeeCode,
            header.sectionID};
}

}  // namespace chart
