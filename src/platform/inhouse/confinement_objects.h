// The nursing-activity objects that read a patient's confinements: the list
// of them, and what was given and found during one of them. Each call names
// the connection by its string and answers with a recordset to read forward.
#pragma once

#include "connection_handover.h"
#include "nursing_activity.h"

#include "platform/db/recordset.h"

#include <QDateTime>
#include <QString>

namespace inhouse {

// Tovrin.clsConfinement
class clsConfinement : public NursingActivity {
public:
    // The patient's admissions and out-patient registrations that began by the
    // given date (every one when it is null), the latest first; fields
    // "Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room".
    db::Recordset GetConfinementPeriod(const QString& connectionString, const QString& hospNum,
                                       const QDateTime& admissionDate);

private:
    ConnectionByString connection_;
};

// The kinds GetConfinementResults answers.
inline const QString kConfinementMedicines = QStringLiteral("1");
inline const QString kConfinementXray = QStringLiteral("2");
inline const QString kConfinementUltrasound = QStringLiteral("3");
inline const QString kConfinementCTScan = QStringLiteral("4");

// Tovrin.clsConfinementResults
class clsConfinementResults : public NursingActivity {
public:
    // Kind "1": the medicines issued to the confinement ("Transdate", "Drug Name",
    // "Dosage", "Quantity"); "2", "3", "4": its x-ray, ultrasound and CT-scan
    // results ("Examination", "Exam. Date", "Interpretation"). Oldest first.
    // An unknown kind answers no records.
    db::Recordset GetConfinementResults(const QString& connectionString, const QString& idNum,
                                        const QString& kind);

private:
    ConnectionByString connection_;
};

}  // namespace inhouse
