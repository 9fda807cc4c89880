#include "assessment_slip.h"

#include "platform/vb/vb.h"
#include "shared/room_station.h"

namespace assessment {

ReportParamArray AssessmentSlipParams(const charges::ChargeSlipPatient& patient,
                                      const charges::ChargeSlipCopy& copy, const QString& remarks) {
    ReportParamArray params = charges::ChargeSlipParams(patient, copy);
    params << db::Value(remarks);
    return params;
}

ReportParamArray WalkInSlipParams(const QString& number, const QString& name, const QDateTime& when) {
    const QString cash = QStringLiteral("CASH");
    return {db::Value(number),
            db::Value(ui::Format(when, QStringLiteral("mm/dd/yyyy"))),
            db::Value(name),
            db::Value(cash),
            db::Value(cash),
            db::Value(QStringLiteral("ER/OPD")),
            db::Value(ui::Format(when, QStringLiteral("hh:mm:ss AM/PM"))),
            db::Value(QString()),
            db::Value(RoomStation)};
}

void ShowAssessmentSlip(const QString& templateName, const QString& caption, const ReportParamArray& params) {
    Load_Report(ProgramReportPath(templateName), params);
    Show_Report(false, caption, false, false);
}

}  // namespace assessment
