// The maker's patient and admission object (Quenta.clsPatientSearch),
// rebuilt over PATIENT_DATA: one current patient and one current admission
// that the patient list points and every screen reads.
#pragma once

#include "create_component.h"
#include "patient_records.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace inhouse {

// The current in-patient admission. Dates that are not set are null
// QDateTimes (the object's "0": not discharged, account not closed).
class clsAdmission {
public:
    // Re-reads the current admission (Billing may have closed it meanwhile).
    void Refresh();
    // Holds no admission any more, until the next is validated: what reads
    // the object meanwhile finds nothing of the patient before.
    void Forget();
    // Reads that admission into this object apart from the program's current
    // one, without the start-up's check of the connection, which passes over
    // what it meets: in the middle of an action whatever the read meets is
    // told. False: no such admission.
    bool Open(db::Connection& connection, const QString& idNum) { return load(connection, idNum); }
    // Discharges the admission on the given date ("mm/dd/yyyy hh:mm:ss AM/PM")
    // with its result and disposition codes, by the user; the room and the
    // attending doctor are those the discharge list shows. Runs on the
    // program's connection inside the caller's transaction and opens none of
    // its own. False: no such admission, or it is discharged already.
    bool DischargePatient(const QString& idNum, const QString& dischargeDate, QString& result,
                          QString& disposition, const QString& user, const QString& room,
                          QString& doctorCode);

    QDateTime AdmissionDate;
    QDateTime DischargeDate;
    QDateTime BillingDate;
    QString IDNumber;
    QString HospitalNumber;
    RoomRecord Room;
    db::Decimal RoomRate;  // the present room's rate, as Room.RoomRate
    AccountRecord Account;
    PatientRecord Patient;
    DoctorRecord AttendingDoctor1;
    DoctorRecord AttendingDoctor2;
    DoctorRecord AdmittingDoctor;
    DoctorRecord ReferringDoctor;
    HistoryRecord History;
    HowAdmittedRecord HowAdmitted;
    QString Age;  // whole years at admission
    // The departments' flags: True may charge the account, False cash basis,
    // empty when the admission's row leaves it Null (callers decide).
    std::optional<bool> OkeyPH, OkeyLab, OkeyXray, OkeyUltra, OkeyCS, OkeyCT, OkeyPT, OkeyHS, OkeyRTS, OkeyNU,
        OkeyAU;

private:
    friend class clsPatientSearch;
    bool load(db::Connection& connection, const QString& idNum);
    bool loadOutPatient(db::Connection& connection, const QString& idNum);
    db::Connection* connection_ = nullptr;
};

// An out-patient or emergency registration (its id ends in "B").
class clsOutPatient {
public:
    bool OpenOutPatient(const QString& idNum, const QString& hospNum);
    // Re-reads the registration last opened (nothing before the first).
    void Refresh();

    QDateTime AdmissionDate;
    QDateTime DischargeDate;
    QDateTime BillingDate;  // null: the account has no billing date
    QString IDNumber;
    QString HospitalNumber;
    PatientRecord Patient;
    // A registration pays on the patient's own account.
    AccountRecord Account;
    DoctorRecord Doctor1;
    // A registration records one doctor; the other two are always empty.
    DoctorRecord Doctor2;
    DoctorRecord Doctor3;
    OPDHistoryRecord OPDHistory;

private:
    friend class clsPatientSearch;
    friend class clsAdmission;
    db::Connection* connection_ = nullptr;
};

// The patient's master record, loadable on its own by hospital number.
class clsPatientMaster : public PatientMasterRecord {
public:
    // True: this is the patient of that hospital number; False keeps the previous one.
    bool LoadPatient(const QString& hospNum);
    // Holds no patient any more, until the next is loaded.
    void Forget() { static_cast<PatientMasterRecord&>(*this) = PatientMasterRecord(); }

private:
    friend class clsPatientSearch;
    db::Connection* connection_ = nullptr;
};

struct PatientClassMembers {
    inhouse::clsOutPatient clsOutPatient;
};

class clsPatientSearch : public Component {
public:
    // The program's connection (kept, not owned) and the MTS server, which has no effect.
    virtual bool InitConnection(db::Connection& connection, const QString& MTSServerName);

    // True: PatientMaster is the patient of that hospital number.
    bool ValidatePatient(const QString& hospNum);
    // True: Admission is that admission; False: not found (Admission keeps the previous one).
    bool ValidateAdmission(const QString& idNum);
    // True: Room is that room. An empty id lets the nurse pick one in the
    // object's own room search; False (unknown, or no pick) keeps Room as it was.
    bool ValidateRoom(const QString& roomID);

    clsPatientMaster PatientMaster;
    clsAdmission Admission;
    PatientClassMembers PatientClass;
    RoomRecord Room;  // the room last validated

    bool isConnected() const { return connection_ != nullptr; }

private:
    db::Connection& connection() const;  // throws db::Error before InitConnection
    db::Connection* connection_ = nullptr;
};

}  // namespace inhouse
