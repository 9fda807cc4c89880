// The station's patients: admitted, billed, on cash basis, discharged and
// out-patients, with a little history each so the chart has something to show.
#include "demo_parts.h"

#include "names.h"

#include <algorithm>
#include <random>

namespace localdb::demo {

namespace {
constexpr int kAdmitted = 48;
constexpr int kDischarged = 4;
constexpr int kOutPatients = 6;
const QStringList kDiets{QStringLiteral("DAT"), QStringLiteral("SOFT"), QStringLiteral("LSLF"),
                         QStringLiteral("DM1800")};

struct Person {
    QString hospNum, last, first, middle, sex;
    QDateTime birth;
};

class PatientSeeder {
public:
    PatientSeeder(sqlite3* db, const QDateTime& today) : db_(db), today_(today) {}

    void run() {
        for (int i = 0; i < kAdmitted + kDischarged; ++i) admit(i);
        for (int i = 0; i < kOutPatients; ++i) registerOutPatient(i);
        flush();
    }

private:
    unsigned roll(unsigned below) { return unsigned(random_() % below); }

    // Nothing happens after the moment of seeding.
    QDateTime later(const QDateTime& from, int seconds) const {
        return std::min(from.addSecs(seconds), today_.addSecs(-60));
    }

    QDateTime daysAgo(int days, int hour, int minute) const {
        return QDateTime(today_.date().addDays(-days), QTime(hour, minute));
    }

    Person person(int n) {
        Person p;
        p.hospNum = QStringLiteral("%1").arg(104317 + n * 37, 6, 10, QLatin1Char('0'));
        p.sex = roll(2) ? QStringLiteral("F") : QStringLiteral("M");
        p.last = names::pick(names::lastNames(), random_());
        p.first = names::pick(
            p.sex == QLatin1String("F") ? names::femaleFirstNames() : names::maleFirstNames(), random_());
        p.middle = names::pick(names::lastNames(), random_());
        p.birth =
            QDateTime(today_.date().addYears(-int(18 + roll(70))).addDays(-int(roll(365))), QTime(0, 0));
        const QString address =
            QStringLiteral("%1 %2, %3")
                .arg(1 + roll(400))
                .arg(names::pick(names::streets(), random_()), names::pick(names::towns(), random_()));
        master_.push_back({p.hospNum, p.last, p.first, p.middle, p.sex, p.birth,
                           names::pick(names::towns(), n), roll(3) ? "M" : "S", address, "FILIPINO",
                           roll(5) ? "ROMAN CATHOLIC" : "IGLESIA NI CRISTO", p.hospNum,
                           QStringLiteral("09%1").arg(170000000 + n * 7919)});
        master2_.push_back({p.hospNum, roll(4) ? "Y" : "N"});
        if (n % 6 == 0)
            allergies_.push_back({p.hospNum, "F1", n % 12 == 0 ? "M2" : "", "", "", "", "SEAFOOD"});
        return p;
    }

    bool isSenior(const Person& p) const { return p.birth.date().addYears(60) <= today_.date(); }

    void admit(int i) {
        const Person p = person(i);
        const QString idNum = QStringLiteral("%1").arg(2612001 + i * 3);
        const bool discharged = i >= kAdmitted;
        const bool cashBasis = i % 7 == 3;
        const bool billed = i % 9 == 4 || discharged;
        const QString room = QString::number(301 + (i * 5) % 24);
        const QDateTime admitted =
            discharged ? daysAgo(8 + i % 5, 6 + int(roll(15)), int(roll(60)))
                       : today_.addSecs(-(i % 12 * 86400 + 3600 * (4 + int(roll(14))) + 60 * int(roll(60))));
        const db::Value discharge = discharged ? db::Value(daysAgo(1, 10, 30)) : db::Value();
        const db::Value billing =
            billed ? db::Value(discharged ? daysAgo(1, 9, 0) : today_.addSecs(-3600)) : db::Value();
        const QString doctor = QStringLiteral("D%1").arg(1 + i % 9, 3, 10, QLatin1Char('0'));
        const QString account = i % 11 == 5 ? QStringLiteral("C0042") : p.hospNum;  // a company pays a few
        const QString diagnosis = names::pick(names::diagnoses(), i);

        admissions_.push_back({idNum, p.hospNum, account, admitted, discharge, billing, room, kStationID,
                               i % 4 ? "REG" : "ER", doctor, doctor, i % 3 == 0 ? "D010" : "",
                               account == p.hospNum ? "PERSONAL" : "TACLOBAN CITY WATER DISTRICT",
                               i % 4 == 1 ? "PHIC" : "NON-PHIC", isSenior(p)});
        const bool ok = !cashBasis;
        flags_.push_back({idNum,
                          p.hospNum,
                          admitted,
                          discharge,
                          room,
                          kStationID,
                          ok,
                          ok,
                          ok,
                          ok,
                          ok,
                          true,
                          ok,
                          true,
                          true,
                          true,
                          true,
                          true,
                          false,
                          false,
                          i % 10 == 2,
                          i % 13 == 6 ? "P01" : "",
                          "0",
                          i % 17 == 8 ? "HD" : "0",
                          i % 15 == 7,
                          names::pick(kDiets, i),
                          isSenior(p),
                          i % 4 == 1,
                          i == 20 ? "Y" : "N",
                          i % 8 == 0 ? "CHARITY" : "PAY"});
        history_.push_back(
            {idNum, diagnosis, QStringLiteral("FEVER AND BODY MALAISE OF %1 DAYS").arg(2 + i % 5),
             "Patient consulted at the emergency room; admitted for management.",
             "Conscious, coherent, not in cardiorespiratory distress.", diagnosis,
             discharged ? diagnosis : "", QString::number(150 + i % 30), QString::number(48 + i % 35)});
        if (discharged) return;
        addNotesAndRequests(i, idNum, p.hospNum, admitted);
    }

    void addNotesAndRequests(int i, const QString& idNum, const QString& hospNum, const QDateTime& admitted) {
        const QString nurse = QStringLiteral("N01%1").arg(3 + i % 6, 2, 10, QLatin1Char('0'));
        notes_.push_back({idNum, later(admitted, 3600), "6AM-2PM",
                          "Received patient from ER, awake, IVF infusing well.", nurse, kStationID});
        if (i % 3 == 0)
            notes_.push_back({idNum, later(admitted, 9 * 3600), "2PM-10PM",
                              "Vital signs taken, afebrile. Due meds given.", nurse, kStationID});
        // Readings every four hours from the admission, the last one due within the shift.
        for (int r = 0; r < 2 + i % 3; ++r)
            vitals_.push_back({idNum, later(admitted, 1800 + r * 4 * 3600),
                               QStringLiteral("%1/%2").arg(110 + (i + r) % 4 * 10).arg(70 + (i * r) % 3 * 10),
                               QStringLiteral("%1").arg(36.5 + ((i + r) % 5) * 0.3, 0, 'f', 1),
                               QString::number(72 + (i + 3 * r) % 20), QString::number(16 + (i + r) % 6),
                               nurse, QString::number(95 + (i + r) % 5), "Every 4 hours", "4", "DONE"});
        // A complete blood count for everyone, done; a chest x-ray for some, still pending.
        const QString cbc = QStringLiteral("R%1").arg(500001 + i * 2);
        logBook_.push_back({cbc, idNum, hospNum, "L001", "LB", "COMPLETE BLOOD COUNT", "HEM", db::Decimal(1),
                            db::Decimal(350), later(admitted, 1800), nurse, kStationID, "X",
                            later(admitted, 5400)});
        const QString hemoglobin = QString::number(110 + i % 40), wbc = QString::number(5 + i % 10);
        labResults_.push_back({idNum, hospNum, cbc, "L001", "HEMOGLOBIN", "HEM", hemoglobin, "g/L",
                               "120 - 160", labFlag(hemoglobin, QStringLiteral("120 - 160")),
                               later(admitted, 3 * 3600), "V"});
        labResults_.push_back({idNum, hospNum, cbc, "L001", "WBC COUNT", "HEM", wbc, "x10^9/L", "5 - 10",
                               labFlag(wbc, QStringLiteral("5 - 10")), later(admitted, 3 * 3600), "V"});
        if (i % 4 == 2)
            logBook_.push_back({QStringLiteral("R%1").arg(500002 + i * 2), idNum, hospNum, "X001", "XR",
                                "CHEST PA", "", db::Decimal(1), db::Decimal(450), today_.addSecs(-3600),
                                nurse, kStationID, db::Value(), db::Value()});
    }

    void registerOutPatient(int i) {
        const Person p = person(kAdmitted + kDischarged + i);
        const QString idNum = QStringLiteral("%1B").arg(45120 + i * 11, 7, 10, QLatin1Char('0'));
        outPatients_.push_back({idNum, p.hospNum, p.hospNum, today_.addSecs(-(i + 1) * 1500), db::Value(),
                                QStringLiteral("D%1").arg(1 + i, 3, 10, QLatin1Char('0')),
                                QString(QChar('A' + i % 3)), names::pick(names::diagnoses(), 3 + i),
                                kStationID});
    }

    void flush() {
        insertRows(db_, QStringLiteral("PATIENT_DATA.tbMaster"),
                   {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                    QStringLiteral("MiddleName"), QStringLiteral("Sex"), QStringLiteral("BirthDate"),
                    QStringLiteral("BirthPlace"), QStringLiteral("CivilStatus"), QStringLiteral("Address"),
                    QStringLiteral("Nationality"), QStringLiteral("Religion"), QStringLiteral("AccountNum"),
                    QStringLiteral("CellPhone")},
                   master_);
        insertRows(db_, QStringLiteral("PATIENT_DATA.tbMaster2"),
                   {QStringLiteral("Hospnum"), QStringLiteral("Philhealth")}, master2_);
        insertRows(db_, QStringLiteral("PATIENT_DATA.tbMasterAllergies"),
                   {QStringLiteral("Hospnum"), QStringLiteral("AllergyID1"), QStringLiteral("AllergyID2"),
                    QStringLiteral("AllergyID3"), QStringLiteral("AllergyID4"), QStringLiteral("AllergyID5"),
                    QStringLiteral("Others")},
                   allergies_);
        insertRows(db_, QStringLiteral("PATIENT_DATA.tbPatient"),
                   {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AccountNum"),
                    QStringLiteral("AdmDate"), QStringLiteral("DischDate"), QStringLiteral("BillingDate"),
                    QStringLiteral("RoomID"), QStringLiteral("StationID"), QStringLiteral("AdmType"),
                    QStringLiteral("AdmittingDr"), QStringLiteral("AttendingDr1"),
                    QStringLiteral("AttendingDr2"), QStringLiteral("Company"), QStringLiteral("Membership"),
                    QStringLiteral("PharmaSeniorDiscounted")},
                   admissions_);
        insertRows(
            db_, QStringLiteral("PATIENT_DATA.tbPatient2"),
            {QStringLiteral("IDNum"),      QStringLiteral("HospNum"),         QStringLiteral("AdmDate"),
             QStringLiteral("DischDate"),  QStringLiteral("RoomID"),          QStringLiteral("StationID"),
             QStringLiteral("OkeySU"),     QStringLiteral("OkeyPH"),          QStringLiteral("OkeyCS"),
             QStringLiteral("OkeyLab"),    QStringLiteral("OkeyXray"),        QStringLiteral("OkeyUltra"),
             QStringLiteral("OkeyCT"),     QStringLiteral("OkeyPT"),          QStringLiteral("OkeyHS"),
             QStringLiteral("OkeyRTS"),    QStringLiteral("OkeyNU"),          QStringLiteral("OkeyAU"),
             QStringLiteral("OkeyMRI"),    QStringLiteral("OkeyMammo"),       QStringLiteral("PatientsMed"),
             QStringLiteral("PackageID"),  QStringLiteral("transplantID"),    QStringLiteral("dialysisID"),
             QStringLiteral("VIP"),        QStringLiteral("DietID"),          QStringLiteral("SeniorCitizen"),
             QStringLiteral("PHICMember"), QStringLiteral("isInternational"), QStringLiteral("PatientClass")},
            flags_);
        insertRows(db_, QStringLiteral("PATIENT_DATA.tbPatientHistory"),
                   {QStringLiteral("IDNum"), QStringLiteral("ADMDiagnosis"), QStringLiteral("ChiefComplaint"),
                    QStringLiteral("BriefHistory"), QStringLiteral("PhysicalExamination"),
                    QStringLiteral("AdmittingImpression"), QStringLiteral("FinalDiagnosis"),
                    QStringLiteral("Height"), QStringLiteral("Weight")},
                   history_);
        insertRows(
            db_, QStringLiteral("PATIENT_DATA.tbOutPatient"),
            {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AccountNum"),
             QStringLiteral("AdmDate"), QStringLiteral("DischDate"), QStringLiteral("DoctorID"),
             QStringLiteral("RateType"), QStringLiteral("ChiefComplaint"), QStringLiteral("StationID")},
            outPatients_);
        insertRows(db_, QStringLiteral("STATION.tbNurseNotes"),
                   {QStringLiteral("IDNum"), QStringLiteral("Transdate"), QStringLiteral("Dayshift"),
                    QStringLiteral("Notes"), QStringLiteral("UserID"), QStringLiteral("StationID")},
                   notes_);
        insertRows(
            db_, QStringLiteral("STATION.tbNurseVitalSigns"),
            {QStringLiteral("IDNum"), QStringLiteral("Transdate"), QStringLiteral("BloodPressure"),
             QStringLiteral("Temperature"), QStringLiteral("PulseRate"), QStringLiteral("RespiratoryRate"),
             QStringLiteral("UserID"), QStringLiteral("O2Saturation"), QStringLiteral("ProfileText"),
             QStringLiteral("ProfileCode"), QStringLiteral("Status")},
            vitals_);
        insertRows(db_, QStringLiteral("STATION.tbNurseLogBook"),
                   {QStringLiteral("RequestNum"), QStringLiteral("IdNum"), QStringLiteral("HospNum"),
                    QStringLiteral("ItemID"), QStringLiteral("RevenueID"), QStringLiteral("Description"),
                    QStringLiteral("SectionID"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                    QStringLiteral("RequestDate"), QStringLiteral("RequestBy"), QStringLiteral("StationID"),
                    QStringLiteral("RecordStatus"), QStringLiteral("ProcessDate")},
                   logBook_);
        insertRows(db_, QStringLiteral("LABORATORY.tbLabResult"),
                   {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("RequestNum"),
                    QStringLiteral("LabexamID"), QStringLiteral("ExamName"), QStringLiteral("SectionCode"),
                    QStringLiteral("Result"), QStringLiteral("Unit"), QStringLiteral("NormalValues"),
                    QStringLiteral("Flag"), QStringLiteral("ResultDate"), QStringLiteral("Status")},
                   labResults_);
        // One transfer from the sister station waiting for the ward's answer.
        insertRows(db_, QStringLiteral("PATIENT_DATA.tbRoom_Transfer_Communication"),
                   {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("OriginalRoomID"),
                    QStringLiteral("DestinationRoomID"), QStringLiteral("OriginalStationID"),
                    QStringLiteral("DestinationStationID"), QStringLiteral("RequestDate"),
                    QStringLiteral("RequestBy")},
                   {{admissions_[7][0], admissions_[7][1], "203", admissions_[7][6], "SIC", kStationID,
                     today_.addSecs(-1800), "N0201"}});
    }

    sqlite3* db_;
    QDateTime today_;
    std::mt19937 random_{20261212u};
    Rows master_, master2_, allergies_, admissions_, flags_, history_, outPatients_, notes_, vitals_,
        logBook_, labResults_;
};
}  // namespace

void seedPatients(sqlite3* db, const QDateTime& today) {
    PatientSeeder(db, today).run();
}

}  // namespace localdb::demo
