// The patient chosen in the station's patient list: the list writes it, the
// chart's header load and the receivable screens rewrite some fields, and
// every other screen reads it.
#pragma once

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
