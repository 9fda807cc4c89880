// The patient chosen in the station's patient list: the list writes it, the
// chart's header load and the receivable screens rewrite some fields, and
// every other screen reads it.
#pragma once

#include "platform/db/value.h"

#include <QDateTime>
#include <QString>

struct SelectedPatientRecord {
    QString PatientHospNum;
    QString PatientIdNum;  // "" when none; an id ending in "B" is an out-patient
    QString PatientType;   // "I" or "O"
    QString PatientFullName;
    QString PatientAddress;
    QString RoomClassID;  // "A" for out-patients
    QString RoomID;       // "OPD" for out-patients
    QString RoomRate;
    QString AdmissionDate;
    QString DischargeDate;   // "" while not discharged
    QString AccountNumber;   // the hospital number when the admission has none
    QString AccountCompany;  // "PERSONAL" when the patient pays
    qint16 PatientRow = 0;   // the list's row of the chosen patient
    qint16 InfoRow = 0;      // the list's row the patient information window shows

    // A refused look-up empties what it would have filled, so the record
    // never names one patient while its numbers point at another.
    void clearPerson() {
        PatientFullName.clear();
        PatientAddress.clear();
    }
    // Both dates in the one text form every screen reads them in (the list's
    // "3/4/2024 2:05:00 PM"); "" for an admission not discharged.
    void setAdmissionDates(const QDateTime& admitted, const QDateTime& discharged) {
        AdmissionDate = db::Value(admitted).toString();
        DischargeDate = discharged.isNull() ? QString() : db::Value(discharged).toString();
    }
    void clearAdmission() {
        RoomClassID.clear();
        RoomID.clear();
        RoomRate.clear();
        AdmissionDate.clear();
        DischargeDate.clear();
        AccountNumber.clear();
        AccountCompany.clear();
    }
};

inline SelectedPatientRecord SelectedPatient;
