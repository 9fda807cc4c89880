// The records the patient object answers with: a patient, a doctor, a room,
// an account and the admission's history, as its members name them.
#pragma once

#include "platform/db/decimal.h"

#include <QDateTime>
#include <QString>

namespace inhouse {

struct CivilStatusRecord {
    QString Description;
};

struct AddressRecord {
    QString CompleteAddress;
};

struct DescriptionRecord {
    QString Description;
};

struct SpouseRecord {
    QString SpouseName;
};

struct FatherRecord {
    QString FatherName;
};

struct MotherRecord {
    QString MotherName;
};

struct PatientRecord {
    QString Lastname;
    QString FirstName;
    QString MiddleName;
    QString Sex;  // "M" or "F"
    QDateTime BirthDate;
    CivilStatusRecord CivilStatus;
    QString Age;  // whole years at the admission or registration
    AddressRecord Address;
    QString BirthPlace;
    DescriptionRecord Nationality;
    DescriptionRecord Religion;
    SpouseRecord Spouse;
    FatherRecord Father;
    MotherRecord Mother;
};

struct AccountRecord {
    QString AccountNumber;
    QString Company;
};

struct PatientMasterRecord {
    QString Lastname;
    QString FirstName;
    QString MiddleName;
    AddressRecord Address;
    AccountRecord Account;
    QString BloodType;
};

struct DoctorRecord {
    QString CompleteName;  // "Dr. First Middle Last", "" when none
    QString Code;          // "" when none
};

struct HowAdmittedRecord {
    QString Description;
};

// A station as a room names it: its id (Code) and its name.
struct StationRecord {
    QString Code;
    QString Description;
    // What the station reads as text: its id.
    QString text() const { return Code; }
};

struct RoomRecord {
    QString RoomID;
    QString RoomClassID;
    db::Decimal RoomRate;
    StationRecord Station;
    DescriptionRecord Accomodation;  // the room class's description
    // What the room reads as text: its id.
    QString text() const { return RoomID; }
};

struct HistoryRecord {
    QString AdmittingDiagnosis;
    QString ChiefComplaint;
    QString FinalDiagnosis;
    QString Procedures;
    QString AdmittingImpression;
    QString Height;
    QString Weight;
};

struct DiagnosisRecord {
    QString Description;
};

struct OPDHistoryRecord {
    QString ChiefComplaint;
    DiagnosisRecord Diagnosis1;
};

}  // namespace inhouse
