// The statements of the hemodialysis request (frmNotificationforHemodialysis):
// the dialyzers, the patient's class and ward, the pending check, the send,
// the station's list of requests and the revoke. Every typed text is quoted.
#pragma once

#include <QString>

namespace discharge {

// The nineteen values of one request, in the order the unit's procedure takes them.
struct HemodialysisRequest {
    QString hospNum, idNum, requested, ward, room, patientClass, hemodialysisDate, duration, accessType,
        dialyzer, consultant, resident, diagnosis, dialysate, heparin, others, protamineSulfate,
        transactionType;
};

class HemodialysisQueries {
public:
    static QString dialyzers(const QString& prefix);
    static QString patientClass(const QString& idNum);
    static QString pending(const QString& idNum);
    static QString save(const HemodialysisRequest& request);
    static QString requests(const QString& stationID);
    static QString revoke(const QString& key);
};

// The classification shown for a patient class: "P-ay Patient" for "P", else "S-ervice Patient".
QString ClassificationCaption(const QString& patientClass);

}  // namespace discharge
