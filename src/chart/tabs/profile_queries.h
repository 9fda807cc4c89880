// The statements of the profile tab: its three reads and the save's writes.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace chart {

// What the nurse typed on the profile tab, as the save sends it.
struct ProfileEntry {
    QString hospNum, idNum;
    QString briefHistory, skin, headNeck, thorax, abdomen, extremeties, lympNodes, genitalia, rectal,
        neurological;
    QString familyOthers, otherFindings, allergyOthers;
    QString admittingDiagnosis, chiefComplaints;
    QStringList allergies, pastHistory, socialHistory, familyHistory;  // their slots
};

namespace profile_queries {

QString allergies(const QString& hospNum);
QString nurseProfile(const QString& hospNum, const QString& idNum);
QString admissionHistory(const QString& idNum);

QString saveAllergies(const ProfileEntry& entry);
// `stamp` is the server's time; `employee` the signed-in nurse who keeps the profile.
QString saveProfile(const ProfileEntry& entry, const QDateTime& stamp, const QString& employee);
// In-patients only: the hospital's history of the admission takes the nurse's texts.
QString updateAdmissionHistory(const ProfileEntry& entry);

}  // namespace profile_queries

}  // namespace chart
