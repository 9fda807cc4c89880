/*
 * Puts the slip's values in the order the report template takes them, by position and without
 * names, then opens the report in the viewer. A value moved or dropped shifts the ones after it.
 */
#include "assessment_slip.h"

#include "shared/room_station.h"

namespace assessment {

ReportParamArray AssessmentSlipParams(const charges::ChargeSlipPatient& patient,
                                      const charges::ChargeSlipCopy& copy, const QString& remarks) {
    ReportParamArray params = charges::ChargeSlipParams(patient, copy);
    params << db::Value(remarks);
    return params;
}

ReportParamArray WalkInSlipParams(const QString& number, const QString& name, const QString& date,
                                  const QString& time) {
    const QString cash = QStringLiteral("CASH");
    // The empty eighth value holds its place so that RoomStation stays ninth.
    return {db::Value(number), db::Value(date),      db::Value(name),
            db::Value(cash),   db::Value(cash),      db::Value(QStringLiteral("ER/OPD")),
            db::Value(time),   db::Value(QString()), db::Value(RoomStation)};
}

void ShowAssessmentSlip(const QString& templateName, const QString& caption, const ReportParamArray& params) {
    // Loading comes first: Show_Report is given no template and shows the one loaded here.
    Load_Report(ProgramReportPath(templateName), params);
    Show_Report(false, caption, false, false);
}

}  // namespace assessment
