/*
 * Reads patients, in-patient admissions and out-patient registrations from the database into
 * objects that each hold one current record. InitConnection() comes first, since it hands the
 * connection to the member objects that run the queries. An admission is looked up among the
 * in-patients and then among the registrations, whose data is recast into the same admission
 * fields. Each lookup checks that a row was found before it overwrites a field, so an unknown id
 * leaves the previous record in place. The row helpers at the top depend on the column aliases
 * that the shared column lists put into the queries.
 */
#include "patient_search.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/missing_server_object.h"

namespace inhouse {

namespace {

// A date the database left empty is the object's 0.
QDateTime dateOrZero(const db::Value& value) {
    // The null QDateTime is not valid, and ageAt() relies on that to give no age when a date is
    // missing.
    return value.isNull() ? QDateTime() : value.toDateTime();
}

// "FIRST M. LAST", the way the hospital writes a person's complete name.
QString completeName(const db::Recordset& rs, const QString& prefix) {
    const QString first = rs[prefix + QStringLiteral("FirstName")].toString().trimmed();
    const QString middle = rs[prefix + QStringLiteral("MiddleName")].toString().trimmed();
    const QString last = rs[prefix + QStringLiteral("LastName")].toString().trimmed();
    // Empty parts are left out, so no stray spaces or lone full stop appear: ANNA, BELLE, COLE
    // gives "ANNA B. COLE", and without the middle name "ANNA COLE".
    QStringList parts;
    if (!first.isEmpty()) parts << first;
    if (!middle.isEmpty()) parts << middle.left(1) + QLatin1Char('.');
    if (!last.isEmpty()) parts << last;
    return parts.join(QLatin1Char(' '));
}

// The prefix must be one whose columns doctorColumns() put into the query. The title is added only
// to a name that is not empty, so an admission without this doctor does not read as a bare "Dr. ".
DoctorRecord doctor(const db::Recordset& rs, const QString& prefix) {
    const QString name = completeName(rs, prefix);
    return {name.isEmpty() ? QString() : QStringLiteral("Dr. ") + name,
            rs[prefix + QStringLiteral("DoctorID")].toString().trimmed()};
}

// Whole years from birth to the admission, as the admission desk counts age.
QString ageAt(const QDateTime& birth, const QDateTime& admitted) {
    // A missing date gives an empty text rather than "0", which would read as a newborn.
    if (!birth.isValid() || !admitted.isValid()) return {};
    const QDate b = birth.date(), a = admitted.date();
    int years = a.year() - b.year();
    // Takes a year off when the birthday falls after the admission within the year: born 10 May
    // 1990 and admitted 9 May 2020 gives 29, admitted a day later 30.
    if (a.month() < b.month() || (a.month() == b.month() && a.day() < b.day())) --years;
    // A birth date later than the admission would count below zero; it is shown as 0.
    return QString::number(qMax(0, years));
}

// Keeps Null apart from False, because the department flags leave it to the callers to decide what
// an unset flag means.
std::optional<bool> flag(const db::Value& value) {
    if (value.isNull()) return std::nullopt;
    return value.toBool();
}

// Turns the stored letter into its word, whatever its case or surrounding spaces: " m " gives
// "MARRIED". A code outside the table comes back trimmed but otherwise unchanged, so a status
// stored as a full word still shows.
QString civilStatusDescription(const QString& code) {
    static const QList<std::pair<QString, QString>> kStatuses = {
        {QStringLiteral("S"), QStringLiteral("SINGLE")},   {QStringLiteral("M"), QStringLiteral("MARRIED")},
        {QStringLiteral("W"), QStringLiteral("WIDOWED")},  {QStringLiteral("X"), QStringLiteral("SEPARATED")},
        {QStringLiteral("D"), QStringLiteral("DIVORCED")}, {QStringLiteral("A"), QStringLiteral("ANNULLED")},
    };
    for (const auto& [letter, description] : kStatuses)
        if (code.trimmed().compare(letter, Qt::CaseInsensitive) == 0) return description;
    return code.trimmed();
}

// The accommodation a room class stands for, "" when the class is unknown.
QString accomodationOf(db::Connection& connection, const QString& roomClassID) {
    // Only the out-patient path needs this query: its room is made up in code, so there is no room
    // row from which to join the class.
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT Description FROM BUILD_FILE..tbCoRoomClass WHERE RoomClassID = ") +
        db::quote(roomClassID));
    return rs.eof() ? QString() : rs["Description"].toString().trimmed();
}

// The patient's columns, read under the alias M of PATIENT_DATA..tbMaster.
const QString kPatientColumns = QStringLiteral(
    "M.LastName AS PxLastName, M.FirstName AS PxFirstName, M.MiddleName AS PxMiddleName, M.Sex AS PxSex, "
    "M.BirthDate AS PxBirthDate, M.CivilStatus AS PxCivilStatus, M.Address AS PxAddress, "
    "M.BirthPlace AS PxBirthPlace, M.Nationality AS PxNationality, M.Religion AS PxReligion, "
    "M.SpouseName AS PxSpouseName, M.FatherName AS PxFatherName, M.MotherName AS PxMotherName");

// Works only on a query that selects kPatientColumns with tbMaster joined as M; a field added here
// needs its column there, and both the in-patient and the out-patient query then supply it. Age is
// left empty, because it depends on the admission date, which the caller knows.
PatientRecord patient(const db::Recordset& rs) {
    PatientRecord p;
    p.Lastname = rs["PxLastName"].toString().trimmed();
    p.FirstName = rs["PxFirstName"].toString().trimmed();
    p.MiddleName = rs["PxMiddleName"].toString().trimmed();
    p.Sex = rs["PxSex"].toString().trimmed();
    p.BirthDate = dateOrZero(rs["PxBirthDate"]);
    p.CivilStatus.Description = civilStatusDescription(rs["PxCivilStatus"].toString());
    p.Address.CompleteAddress = rs["PxAddress"].toString();
    p.BirthPlace = rs["PxBirthPlace"].toString().trimmed();
    p.Nationality.Description = rs["PxNationality"].toString().trimmed();
    p.Religion.Description = rs["PxReligion"].toString().trimmed();
    p.Spouse.SpouseName = rs["PxSpouseName"].toString().trimmed();
    p.Father.FatherName = rs["PxFatherName"].toString().trimmed();
    p.Mother.MotherName = rs["PxMotherName"].toString().trimmed();
    return p;
}

// The doctor's name columns under a prefix (A for D1, B for D2...).
QString doctorColumns(const QString& alias) {
    // One arg() call replaces every %1, so "A" gives "A.LastName AS ALastName" and so on. The same
    // letter must be the alias of the doctor table in the join and the prefix passed to doctor();
    // the distinct prefixes keep the columns of several doctors apart in one row.
    return QStringLiteral(
               "%1.LastName AS %1LastName, %1.FirstName AS %1FirstName, %1.MiddleName AS %1MiddleName, "
               "%1.DoctorID AS %1DoctorID")
        .arg(alias);
}

}  // namespace

bool clsPatientSearch::InitConnection(db::Connection& connection, const QString& MTSServerName) {
    (void)MTSServerName;
    // Only a server that does not answer refuses the connection: it would
    // leave every object after this one in the start-up chain without one. A
    // table the server lacks or the login may not read fails only what reads
    // it, and start-up's own check names it.
    const QString probe = QStringLiteral("SELECT TOP 1 1 AS Ready FROM PATIENT_DATA..tbMaster");
    try {
        // The row itself is not used; what counts is whether the call throws, and what.
        connection.execute(probe);
    } catch (const std::exception& error) {
        if (serverUnreachable(error)) {
            setConnectionRefusal(startupRefusalMessage(className(), QString::fromUtf8(error.what())));
            return false;
        }
    }
    // Clears the message an earlier refused attempt may have left.
    setConnectionRefusal(QString());
    connection_ = &connection;
    // Each member object runs its queries on its own pointer, so all three must be set here.
    // Without it LoadPatient() and OpenOutPatient() throw, while Refresh() quietly does nothing.
    // The connection is not owned and must outlive this object.
    Admission.connection_ = connection_;
    PatientMaster.connection_ = connection_;
    PatientClass.clsOutPatient.connection_ = connection_;
    return true;
}

db::Connection& clsPatientSearch::connection() const {
    if (connection_ == nullptr) throw db::Error(QStringLiteral("The patient object has no connection."));
    return *connection_;
}

bool clsPatientSearch::ValidatePatient(const QString& hospNum) {
    connection();  // throws before InitConnection
    return PatientMaster.LoadPatient(hospNum);
}

bool clsPatientMaster::LoadPatient(const QString& hospNum) {
    if (connection_ == nullptr) throw db::Error(QStringLiteral("The patient object has no connection."));
    const db::Recordset rs = connection_->execute(
        QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, Address, AccountNum, BloodType "
                       "FROM PATIENT_DATA..tbMaster WHERE HospNum = %1")
            .arg(db::quote(hospNum.trimmed())));
    // Returns before any field is assigned, which is what keeps the previous patient on an unknown
    // number.
    if (rs.eof()) return false;
    Lastname = rs["LastName"].toString().trimmed();
    FirstName = rs["FirstName"].toString().trimmed();
    MiddleName = rs["MiddleName"].toString().trimmed();
    Address.CompleteAddress = rs["Address"].toString().trimmed();
    // A patient without an account of a company pays on his own.
    const QString account = rs["AccountNum"].toString().trimmed();
    // With no account number the hospital number takes its place, so patient 5021 without an
    // account gets account "5021".
    Account.AccountNumber = account.isEmpty() ? rs["HospNum"].toString().trimmed() : account;
    Account.Company = QStringLiteral("PERSONAL");
    BloodType = rs["BloodType"].toString().trimmed();
    return true;
}

// An id that is not among the in-patients can still succeed here, because load() goes on to the
// out-patient registrations.
bool clsPatientSearch::ValidateAdmission(const QString& idNum) {
    return Admission.load(connection(), idNum);
}

void clsAdmission::Refresh() {
    if (connection_ == nullptr || IDNumber.isEmpty()) return;
    // IDNumber is passed by reference and load() overwrites that same member, so load() and
    // loadOutPatient() must finish using idNum before they assign IDNumber. The result is dropped:
    // if the admission is no longer found, the old fields stay.
    load(*connection_, IDNumber);
}

void clsAdmission::Forget() {
    // Assigning a fresh object resets every member, the connection included, so the pointer is set
    // aside and put back. IDNumber ends up empty, which also makes Refresh() do nothing until the
    // next load.
    db::Connection* const connection = connection_;
    *this = clsAdmission();
    connection_ = connection;
}

// Everything but tbPatient is left-joined, so an admission lacking a history, room or doctor is
// still found. The room rate is the room's own, or the class's when the room has none: a Null room
// rate and a class rate of 1500 give 1500. All six texts go into one arg() call, matched by number
// and not by place, which is why %4, the id, can stand last; a percent sign inside the quoted id
// is not taken for a marker.
bool clsAdmission::load(db::Connection& connection, const QString& idNum) {
    const db::Recordset rs = connection.execute(
        QStringLiteral(
            "SELECT P.IDNum, P.HospNum, P.AccountNum, P.Company, P.AdmDate, P.DischDate, P.BillingDate, "
            "P.RoomID, R.RoomClassID, isnull(R.RoomRate, C.RoomRate) AS RoomRate, %1, %2, %3, %5, %6, "
            "H.ADMDiagnosis, H.ChiefComplaint, H.FinalDiagnosis, H.Procedures, P2.OkeyPH, "
            "R.StationID AS RoomStationID, S.Station AS RoomStation, C.Description AS RoomAccomodation, "
            "H.AdmittingImpression, H.Height, H.Weight, HA.Description AS HowAdmitted, P2.OkeyLab, "
            "P2.OkeyXray, P2.OkeyUltra, P2.OkeyCS, P2.OkeyCT, P2.OkeyPT, P2.OkeyHS, P2.OkeyRTS, P2.OkeyNU, "
            "P2.OkeyAU "
            "FROM PATIENT_DATA..tbPatient P "
            "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
            "LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoRoomClass C ON C.RoomClassID = R.RoomClassID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = P.AttendingDr1 "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AdmittingDr "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor B ON B.DoctorID = P.AttendingDr2 "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor F ON F.DoctorID = P.ReferringDr "
            "LEFT OUTER JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = P.HowAdmitted "
            "WHERE P.IDNum = %4")
            .arg(kPatientColumns, doctorColumns(QStringLiteral("A")), doctorColumns(QStringLiteral("D")),
                 db::quote(idNum.trimmed()), doctorColumns(QStringLiteral("B")),
                 doctorColumns(QStringLiteral("F"))));
    // No in-patient has this id, so it may be a registration; nothing in this object has changed
    // yet.
    if (rs.eof()) return loadOutPatient(connection, idNum);
    // Kept so that Refresh() also works on an object filled through Open(), which never passed
    // through InitConnection().
    connection_ = &connection;
    IDNumber = rs["IDNum"].toString().trimmed();
    HospitalNumber = rs["HospNum"].toString().trimmed();
    AdmissionDate = dateOrZero(rs["AdmDate"]);
    DischargeDate = dateOrZero(rs["DischDate"]);
    BillingDate = dateOrZero(rs["BillingDate"]);
    Room.RoomID = rs["RoomID"].toString().trimmed();
    Room.RoomClassID = rs["RoomClassID"].toString().trimmed();
    // Null here means that neither the room nor its class has a rate, or that the admission has no
    // room.
    Room.RoomRate = rs["RoomRate"].isNull() ? db::Decimal() : rs["RoomRate"].toDecimal();
    Room.Station = {rs["RoomStationID"].toString().trimmed(), rs["RoomStation"].toString().trimmed()};
    Room.Accomodation.Description = rs["RoomAccomodation"].toString().trimmed();
    // A second copy of the same rate; whoever changes one has to change the other.
    RoomRate = Room.RoomRate;
    const QString account = rs["AccountNum"].toString().trimmed();
    const QString company = rs["Company"].toString().trimmed();
    // HospitalNumber must already be set, since it stands in for a missing account number. The
    // company comes from the admission's own row, with "PERSONAL" when that is blank.
    Account.AccountNumber = account.isEmpty() ? HospitalNumber : account;
    Account.Company = company.isEmpty() ? QStringLiteral("PERSONAL") : company;
    Patient = patient(rs);
    // The prefixes are the join aliases of the query: A and B for the two attending doctors, D for
    // the admitting and F for the referring one.
    AttendingDoctor1 = doctor(rs, QStringLiteral("A"));
    AdmittingDoctor = doctor(rs, QStringLiteral("D"));
    History.AdmittingDiagnosis = rs["ADMDiagnosis"].toString().trimmed();
    History.ChiefComplaint = rs["ChiefComplaint"].toString().trimmed();
    History.FinalDiagnosis = rs["FinalDiagnosis"].toString().trimmed();
    History.Procedures = rs["Procedures"].toString().trimmed();
    AttendingDoctor2 = doctor(rs, QStringLiteral("B"));
    ReferringDoctor = doctor(rs, QStringLiteral("F"));
    History.AdmittingImpression = rs["AdmittingImpression"].toString().trimmed();
    History.Height = rs["Height"].toString().trimmed();
    History.Weight = rs["Weight"].toString().trimmed();
    HowAdmitted.Description = rs["HowAdmitted"].toString().trimmed();
    // Needs both the birth date and the admission date, and has to come after patient(rs) has
    // replaced the whole Patient record, or Patient.Age would be wiped again.
    Age = ageAt(Patient.BirthDate, AdmissionDate);
    Patient.Age = Age;
    // Pairs each flag with its column, so the copying is written once. A new flag needs its
    // member, its column in the query, an entry here and a place in the assignment at the end of
    // loadOutPatient(). Without a tbPatient2 row all of them stay empty.
    for (auto [field, column] :
         std::initializer_list<std::pair<std::optional<bool>*, const char*>>{{&OkeyLab, "OkeyLab"},
                                                                             {&OkeyXray, "OkeyXray"},
                                                                             {&OkeyUltra, "OkeyUltra"},
                                                                             {&OkeyPH, "OkeyPH"},
                                                                             {&OkeyCS, "OkeyCS"},
                                                                             {&OkeyCT, "OkeyCT"},
                                                                             {&OkeyPT, "OkeyPT"},
                                                                             {&OkeyHS, "OkeyHS"},
                                                                             {&OkeyRTS, "OkeyRTS"},
                                                                             {&OkeyNU, "OkeyNU"},
                                                                             {&OkeyAU, "OkeyAU"}})
        *field = flag(rs[QLatin1String(column)]);
    return true;
}

// An out-patient or emergency registration answers as an admission in the
// out-patients' room: class "A", room "OPD", the patient paying in cash.
bool clsAdmission::loadOutPatient(db::Connection& connection, const QString& idNum) {
    // Reads into a local object first, so a registration that is not found leaves this admission
    // untouched.
    clsOutPatient registration;
    // Must precede OpenOutPatient(), which throws without a connection.
    registration.connection_ = &connection;
    // The empty hospital number means that the id alone decides the match.
    if (!registration.OpenOutPatient(idNum, QString())) return false;
    connection_ = &connection;
    IDNumber = registration.IDNumber;
    HospitalNumber = registration.HospitalNumber;
    AdmissionDate = registration.AdmissionDate;
    DischargeDate = registration.DischargeDate;
    BillingDate = QDateTime();
    // Sets id, class, rate and station in the order RoomRecord declares them. The accommodation
    // follows separately, because its lookup needs the class just set.
    Room = RoomRecord{QStringLiteral("OPD"), QStringLiteral("A"), db::Decimal(), StationRecord(), {}};
    Room.Accomodation.Description = accomodationOf(connection, Room.RoomClassID);
    RoomRate = db::Decimal();
    Account = AccountRecord{HospitalNumber, QStringLiteral("PERSONAL")};
    Patient = registration.Patient;
    AttendingDoctor1 = registration.Doctor1;
    // Cleared explicitly, because the object may still hold the doctors of an in-patient loaded
    // before.
    AttendingDoctor2 = AdmittingDoctor = ReferringDoctor = DoctorRecord();
    // Emptied as a whole before two fields are filled, so that a previous admission's final
    // diagnosis, procedures, height or weight cannot remain.
    History = HistoryRecord();
    History.AdmittingDiagnosis = registration.OPDHistory.Diagnosis1.Description;
    History.ChiefComplaint = registration.OPDHistory.ChiefComplaint;
    HowAdmitted = HowAdmittedRecord();
    Age = ageAt(Patient.BirthDate, AdmissionDate);
    // False and not empty: callers get a definite "cash basis" for every department instead of
    // having to decide on an unset flag.
    OkeyPH = OkeyLab = OkeyXray = OkeyUltra = OkeyCS = OkeyCT = OkeyPT = OkeyHS = OkeyRTS = OkeyNU = OkeyAU =
        false;
    return true;
}

bool clsOutPatient::OpenOutPatient(const QString& idNum, const QString& hospNum) {
    const QString id = idNum.trimmed();
    // Rejects any other id without a query: "10234b" goes on, "10234" does not. As this comes
    // before the connection check, such an id gives False even on an object that has no
    // connection.
    if (!id.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)) return false;
    if (connection_ == nullptr) throw db::Error(QStringLiteral("The patient object has no connection."));
    QString sql = QStringLiteral(
                      "SELECT O.IDNum, O.HospNum, O.AdmDate, O.DischDate, O.BillingDate, O.ChiefComplaint, "
                      "O.Diagnosis, "
                      "%1, %2 FROM PATIENT_DATA..tbOutPatient O "
                      "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                      "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID "
                      "WHERE O.IDNum = %3")
                      .arg(kPatientColumns, doctorColumns(QStringLiteral("D")), db::quote(id));
    // With a hospital number the registration must also belong to that patient. The text is
    // appended after arg() has run, so nothing in it can be mistaken for a marker.
    if (!hospNum.trimmed().isEmpty())
        sql += QStringLiteral(" AND O.HospNum = ") + db::quote(hospNum.trimmed());
    const db::Recordset rs = connection_->execute(sql);
    if (rs.eof()) return false;
    // From here on the members are overwritten. Refresh() passes IDNumber and HospitalNumber
    // themselves as arguments, so neither argument may be read after this point.
    IDNumber = rs["IDNum"].toString().trimmed();
    HospitalNumber = rs["HospNum"].toString().trimmed();
    AdmissionDate = dateOrZero(rs["AdmDate"]);
    DischargeDate = dateOrZero(rs["DischDate"]);
    BillingDate = dateOrZero(rs["BillingDate"]);
    Patient = patient(rs);
    // Follows patient(rs), which leaves Age empty, and uses the AdmissionDate set above.
    Patient.Age = ageAt(Patient.BirthDate, AdmissionDate);
    Doctor1 = doctor(rs, QStringLiteral("D"));
    Doctor2 = Doctor3 = DoctorRecord();
    Account = AccountRecord{HospitalNumber, QStringLiteral("PERSONAL")};
    OPDHistory.ChiefComplaint = rs["ChiefComplaint"].toString().trimmed();
    OPDHistory.Diagnosis1.Description = rs["Diagnosis"].toString().trimmed();
    return true;
}

}  // namespace inhouse
