/*
 * Fills the local databases with an invented hospital of a given size whose records end at a given
 * last day. generateHospital raises the page caches, runs one Generator inside a savepoint and
 * sets the caches back whether or not it fails. Generator writes stations, doctors and admissions
 * first and keeps each admission in stays_, from which the later steps place requests, notices,
 * notes and charges. logBook() also leaves its processed laboratory requests in laboratoryDone_
 * for labResults(). One seeded random source feeds these steps, so their order decides the values;
 * the discharge and assessment histories then read back the rows already written.
 */
#include "generator.h"

#include "../demo/demo_parts.h"
#include "../demo/names.h"
#include "../native.h"

#include "platform/db/sqlite/sqlite_backend.h"

#include <QDateTime>
#include <random>

namespace localdb {

namespace {
using Insert = NativeInsert;

// Used for one run() and then dropped: stays_ and laboratoryDone_ are appended to and not cleared,
// so a second run() on the same object would mix two loads.
class Generator {
public:
    Generator(sqlite3* db, const GeneratorSize& size, const QDate& lastDay)
        : db_(db), size_(size), lastDay_(lastDay) {}

    // The order matters. admissions() must come before the steps that index stays_, logBook()
    // before labResults(), and dischargeNotices() before the discharge history that completes the
    // notices. The assessment history looks up stays, rooms and the OkeySU flag in the database.
    void run() {
        // With no admissions stays_ would stay empty, and the later steps would index its first
        // element for any row they were asked to write.
        if (size_.admissions <= 0) return;
        stations();
        doctors();
        admissions();
        logBook();
        labResults();
        dischargeNotices();
        claimSlips();
        roomTransfers();
        outPatientVisits();
        bedsideRecords();
        generateMedicationHistory(db_);
        generateDischargeHistory(db_);
        generateDischargeListHistory(db_);
        stockItemsAndServices();
        postedCharges();
        generateLateChargeHistory(db_);
        generateAssessmentHistory(db_);
    }

private:
    // Kept in admission order, so stays_[a] is the stay of idNum(a) and hospNum(a).
    struct Stay {
        QDateTime admitted;
        // The span in days over which duringStay() spreads records; at least 1.
        int days;
        // The station's index, turned into its code by stationID().
        int station;
        QDateTime discharged;  // null while in house
        QString room;
    };

    // A number from 0 to n - 1. For n of 1 or less it returns 0 without drawing, which avoids a
    // remainder by zero and leaves the random sequence where it was.
    int below(int n) { return n <= 1 ? 0 : int(random_() % unsigned(n)); }
    // Index 0 is TLM, a station the discharge and assessment histories look for by name; index 1
    // is G001, index 12 is G012.
    QString stationID(int s) const {
        return s == 0 ? QStringLiteral("TLM") : QStringLiteral("G%1").arg(s, 3, 10, QLatin1Char('0'));
    }
    // Rooms count from 1 in the code: roomID(0, 0) is TLM-01 and roomID(1, 4) is G001-05.
    // stations() and admissions() both build the code here, so a stay's RoomID matches a room row.
    QString roomID(int s, int r) const {
        return QStringLiteral("%1-%2").arg(stationID(s)).arg(r + 1, 2, 10, QLatin1Char('0'));
    }
    // The letter and eight digits are relied on elsewhere: the assessment history selects on the
    // leading G, and the discharge list history reads the number from the second character on.
    QString idNum(int a) const { return QStringLiteral("G%1").arg(a, 8, 10, QLatin1Char('0')); }
    // Integer division makes ten admissions share seven patients: 0 and 1 both give 0, 2 gives 1,
    // 3 and 4 give 2, and 10 starts the next seven at 7.
    QString hospNum(int a) const { return QStringLiteral("GH%1").arg(a * 7 / 10, 7, 10, QLatin1Char('0')); }
    // Counts back from lastDay_, so at(0, 90) is 01:30 on the last day and at(-1, 0) is the
    // midnight that ends it.
    QDateTime at(int daysBack, int minuteOfDay) const {
        // UTC only to spare a time-zone lookup per row; the stored text is the same wall-clock time.
        return QDateTime(lastDay_.addDays(-daysBack), QTime(0, 0), Qt::UTC).addSecs(qint64(minuteOfDay) * 60);
    }

    // OnConflict::Ignore is used for both tables, so a station or room already on file does not
    // stop the load.
    void stations() {
        Insert station(db_, QStringLiteral("BUILD_FILE.tbCoStation"),
                       {QStringLiteral("StationID"), QStringLiteral("Station"), QStringLiteral("StationCode"),
                        QStringLiteral("Status")},
                       Insert::OnConflict::Ignore);
        Insert room(db_, QStringLiteral("BUILD_FILE.tbCoRoom"),
                    {QStringLiteral("RoomID"), QStringLiteral("StationID"), QStringLiteral("RoomClassID"),
                     QStringLiteral("RoomRate"), QStringLiteral("Description"), QStringLiteral("Status")},
                    Insert::OnConflict::Ignore);
        // The same two sizes bound the station and room draws in admissions(), so a stay lands in
        // a room written here.
        for (int s = 0; s < size_.stations; ++s) {
            station.run({stationID(s), QStringLiteral("STATION %1").arg(stationID(s)), stationID(s), "A"});
            for (int r = 0; r < size_.roomsPerStation; ++r) {
                // Class 0 is A at 4500 and class 7 is H at 1000. The letters A to H are also the
                // classes that the service rates RateA to RateH are named for.
                const int roomClass = below(8);
                room.run({roomID(s, r), stationID(s), QString(QChar('A' + roomClass)),
                          db::Decimal(4500 - roomClass * 500), QStringLiteral("ROOM %1").arg(r + 1), "A"});
            }
        }
    }

    // Codes run from GD0000 to one below size_.doctors, the range from which admissions and
    // out-patient visits draw their doctor.
    void doctors() {
        Insert doctor(db_, QStringLiteral("BUILD_FILE.tbCoDoctor"),
                      {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                       QStringLiteral("MiddleName"), QStringLiteral("Status")},
                      Insert::OnConflict::Ignore);
        for (int d = 0; d < size_.doctors; ++d)
            doctor.run({QStringLiteral("GD%1").arg(d, 4, 10, QLatin1Char('0')),
                        names::pick(names::lastNames(), random_()),
                        names::pick(names::maleFirstNames(), random_()),
                        names::pick(names::lastNames(), random_()), "A"});
    }

    // Writes the patient, the two admission rows and the history for each admission, then records
    // the stay in stays_. Later steps take the admission's dates, room and station from there and
    // do not query them again.
    void admissions() {
        Insert master(db_, QStringLiteral("PATIENT_DATA.tbMaster"),
                      {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                       QStringLiteral("MiddleName"), QStringLiteral("Sex"), QStringLiteral("BirthDate"),
                       QStringLiteral("Address")},
                      Insert::OnConflict::Ignore);  // several admissions share a patient
        // The columns both admission tables share. The values in common below must follow this
        // order, and each table's own columns come after them.
        const QStringList admissionColumns{QStringLiteral("IDNum"),   QStringLiteral("HospNum"),
                                           QStringLiteral("AdmDate"), QStringLiteral("DischDate"),
                                           QStringLiteral("RoomID"),  QStringLiteral("StationID")};
        Insert patient(
            db_, QStringLiteral("PATIENT_DATA.tbPatient"),
            admissionColumns + QStringList{QStringLiteral("AccountNum"), QStringLiteral("BillingDate"),
                                           QStringLiteral("AttendingDr1")});
        Insert patient2(db_, QStringLiteral("PATIENT_DATA.tbPatient2"),
                        admissionColumns + QStringList{QStringLiteral("OkeySU"), QStringLiteral("OkeyPH"),
                                                       QStringLiteral("OkeyLab"), QStringLiteral("DietID")});
        // The admission desk writes the history with the admission; the
        // discharge adds the final diagnosis.
        Insert history(
            db_, QStringLiteral("PATIENT_DATA.tbPatientHistory"),
            {QStringLiteral("IDNum"), QStringLiteral("ADMDiagnosis"), QStringLiteral("ChiefComplaint"),
             QStringLiteral("BriefHistory"), QStringLiteral("PhysicalExamination"),
             QStringLiteral("AdmittingImpression"), QStringLiteral("FinalDiagnosis"),
             QStringLiteral("Height"), QStringLiteral("Weight")});
        static const char* const complaints[][3] = {
            {"PNEUMONIA", "COUGH AND FEVER FOR 3 DAYS", "COMMUNITY ACQUIRED PNEUMONIA"},
            {"AGE", "LOOSE WATERY STOOLS", "ACUTE GASTROENTERITIS"},
            {"HPN URGENCY", "HEADACHE, BP 180/110", "HYPERTENSIVE URGENCY"},
            {"DENGUE", "FEVER AND RASHES", "DENGUE FEVER"}};
        // The index a is the admission's identity throughout: the codes are computed from it, and
        // push_back at the end of each pass puts its stay at position a.
        for (int a = 0; a < size_.admissions; ++a) {
            const bool female = below(2);
            // Admissions that share a hospNum() offer this row again with other names; the
            // conflict rule decides that the row already there stays. The birth date lies from 18
            // to just under 88 years of 365 days before the last day.
            master.run({hospNum(a), names::pick(names::lastNames(), random_()),
                        names::pick(female ? names::femaleFirstNames() : names::maleFirstNames(), random_()),
                        names::pick(names::lastNames(), random_()), female ? "F" : "M",
                        at(365 * (18 + below(70)) + below(365), 0),
                        QStringLiteral("%1 %2").arg(names::pick(names::streets(), random_()),
                                                    names::pick(names::towns(), random_()))});
            // Most admissions are history; the last tenth are still in.
            const bool current = a >= size_.admissions - size_.admissions / 10;
            // With 25 admissions, 25 / 10 = 2, so numbers 23 and 24 are in house; below ten
            // admissions nobody is. Those in house came 0 to 13 days back, the others 15 to 1514.
            const int daysBack = current ? below(14) : 15 + below(1500);
            const QDateTime admitted = at(daysBack, below(24 * 60));
            // A past stay lasts at most 10 days and began at least 15 days back, so its discharge
            // falls before the last day. A null value marks a patient in house, here and in the
            // queries of the later histories.
            const db::Value discharged = current ? db::Value() : db::Value(admitted.addDays(1 + below(10)));
            const int s = below(size_.stations);
            const QString room = roomID(s, below(size_.roomsPerStation));
            // One admission in eight is on a cash basis. It shows only as false in the three Okey
            // columns of tbPatient2, and OkeySU = 0 is what the assessment history selects on.
            const bool cash = below(8) == 0;
            // Built once so that tbPatient and tbPatient2 cannot disagree on the admission's
            // dates, room or station.
            const std::vector<db::Value> common{idNum(a),   hospNum(a), admitted,
                                                discharged, room,       stationID(s)};
            std::vector<db::Value> row = common;
            // AccountNum repeats the hospital number, and BillingDate is the discharge date, null
            // while in house.
            row.insert(row.end(),
                       {hospNum(a), current ? db::Value() : discharged,
                        QStringLiteral("GD%1").arg(below(size_.doctors), 4, 10, QLatin1Char('0'))});
            patient.run(row);
            row = common;
            row.insert(row.end(), {!cash, !cash, !cash, "DAT"});
            patient2.run(row);
            // One row supplies the admitting diagnosis, the complaint and the final diagnosis, so
            // the history of a stay agrees with itself. The final diagnosis is left null until
            // discharge.
            const auto& complaint = complaints[below(4)];
            history.run(
                {idNum(a), complaint[0], complaint[1],
                 QStringLiteral("%1 DAYS PRIOR TO ADMISSION, %2.")
                     .arg(1 + below(7))
                     .arg(QLatin1String(complaint[1])),
                 QStringLiteral("CONSCIOUS, COHERENT; BP %1/%2").arg(100 + below(80)).arg(60 + below(40)),
                 complaint[2], current ? db::Value() : db::Value(complaint[2]),
                 QString::number(145 + below(40)), QString::number(40 + below(50))});
            // For a patient in house the span reaches from the admission to the last day: admitted
            // 3 days back gives 4 days. The null discharged time is what later steps test to tell
            // the two kinds of stay apart.
            stays_.push_back({admitted, current ? daysBack + 1 : 2 + below(9), s,
                              current ? QDateTime() : discharged.toDateTime(), room});
        }
    }

    // Rows of an admission come together and fall within its stay, so the
    // IdNum indexes grow at their end, as a hospital's tables do.
    int admissionOfRow(qint64 n, qint64 rows) const { return int(n * size_.admissions / rows); }
    // Picks a whole minute counted from the admission. Each call draws anew, so several records of
    // one stay are not in time order.
    QDateTime duringStay(int a) {
        const Stay& stay = stays_[std::size_t(a)];
        return stay.admitted.addSecs(qint64(below(stay.days * 24 * 60)) * 60);
    }

    // What a ward asks of each department, as the request windows write it:
    // the item's code, its name and (for the laboratory) its section. The
    // pharmacy's and central supply's items are numbered as the medication
    // history and the stock list number them.
    struct RequestedItem {
        QString id;
        QString description;
        QString section;
        // Stays -1 for pharmacy and supply items, which have no row there. Laboratory items always
        // have one, and labResults() uses it as an index.
        int named = -1;  // its row in kNamedItems
    };
    // Columns are department, item code, description and section. Rows of one department must
    // stand together, because requestedItem() picks by first row and count. The L codes are also
    // what labResults() matches its measurements to.
    static constexpr const char* kNamedItems[][4] = {{"LB", "L001", "COMPLETE BLOOD COUNT", "HEM"},
                                                     {"LB", "L002", "URINALYSIS", "CM"},
                                                     {"LB", "L003", "FASTING BLOOD SUGAR", "CHE"},
                                                     {"LB", "L004", "CREATININE", "CHE"},
                                                     {"LB", "L005", "SODIUM / POTASSIUM", "CHE"},
                                                     {"XR", "X001", "CHEST PA", ""},
                                                     {"XR", "X002", "CHEST PA AND LATERAL", ""},
                                                     {"XR", "X003", "ABDOMEN SUPINE AND UPRIGHT", ""},
                                                     {"US", "U001", "WHOLE ABDOMEN", ""},
                                                     {"US", "U002", "KUB", ""},
                                                     {"US", "U003", "PELVIC (OB)", ""},
                                                     {"HS", "HS01", "ECG 12 LEADS", ""},
                                                     {"HS", "HS02", "2D ECHO WITH DOPPLER", ""}};
    // Pharmacy and supply items are made up from a number; the other departments choose among
    // their rows of kNamedItems.
    RequestedItem requestedItem(const char* dept) {
        if (qstrcmp(dept, "PH") == 0) {
            const int i = below(500);
            return {QStringLiteral("PH%1").arg(i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("MEDICINE %1 TAB").arg(i, 3, 10, QLatin1Char('0')), QString()};
        }
        if (qstrcmp(dept, "CS") == 0) {
            const int i = below(500);
            return {QStringLiteral("CS%1").arg(i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("SUPPLY %1").arg(i, 3, 10, QLatin1Char('0')), QString()};
        }
        // Finds the department's block: count goes up at each match and first is set at the first
        // one. For XR first is 5 and count is 3, so the draw gives rows 5 to 7.
        int first = 0, count = 0;
        for (int k = 0; k < int(std::size(kNamedItems)); ++k)
            if (qstrcmp(kNamedItems[k][0], dept) == 0 && count++ == 0) first = k;
        const int k = first + below(count);
        return {QLatin1String(kNamedItems[k][1]), QLatin1String(kNamedItems[k][2]),
                QLatin1String(kNamedItems[k][3]), k};
    }

    // A ward's requests wait on their departments for hours, seldom days: a
    // discharged stay's were all answered (a pending request holds back the
    // discharge), and of those in house half of the last day's and one in ten
    // of the two days before still wait. The rest were processed, or one in
    // five revoked by the ward, within a day and a half.
    struct Answer {
        // "X" is processed, "R" revoked and the empty string still waiting. It is never null, so
        // callers may read its first character.
        const char* status;
        // When the request was processed or revoked; null while it waits.
        QDateTime when;
    };
    // Decides from the request's age at the end of the last day whether it still waits, and if
    // not, when and how it was answered.
    Answer answer(const Stay& stay, const QDateTime& requested) {
        // At least 1, even for a time drawn on or after the end of the last day, so the delay
        // below has a usable range.
        const qint64 minutesOld = qMax<qint64>(1, requested.secsTo(now()) / 60);
        // The discharge test comes first, so a discharged stay never gets a waiting request. One
        // under a day old that misses the first draw is also under three days old and gets the
        // second, so slightly more than half of those wait.
        if (!stay.discharged.isValid() &&
            ((minutesOld < 24 * 60 && below(2) == 0) || (minutesOld < 72 * 60 && below(10) == 0)))
            return {"", QDateTime()};
        // The delay is 1 minute up to the request's age, at most 36 hours. A request made 600
        // minutes before the end is answered after 1 to 600 minutes, so at the latest right at the
        // end.
        const qint64 delay = 1 + below(int(qMin<qint64>(36 * 60, minutesOld)));
        return {below(5) == 0 ? "R" : "X", requested.addSecs(delay * 60)};
    }
    // The end of the last day: no answer comes after it.
    QDateTime now() const { return at(-1, 0); }

    // Writes one request per row and settles its answer at once, filling the process, revoke and
    // result columns to match the status. Laboratory requests that were processed are remembered
    // for labResults().
    void logBook() {
        Insert log(
            db_, QStringLiteral("STATION.tbNurseLogBook"),
            {QStringLiteral("RequestNum"),  QStringLiteral("IdNum"),        QStringLiteral("HospNum"),
             QStringLiteral("PatientType"), QStringLiteral("ItemID"),       QStringLiteral("RevenueID"),
             QStringLiteral("Description"), QStringLiteral("SectionID"),    QStringLiteral("Quantity"),
             QStringLiteral("Amount"),      QStringLiteral("RequestDate"),  QStringLiteral("RequestBy"),
             QStringLiteral("StationID"),   QStringLiteral("RecordStatus"), QStringLiteral("ProcessBy"),
             QStringLiteral("ProcessDate"), QStringLiteral("RevokeBy"),     QStringLiteral("RevokeDate"),
             QStringLiteral("ResultBy"),    QStringLiteral("ResultDate"),   QStringLiteral("ReferenceNum"),
             QStringLiteral("Dosage"),      QStringLiteral("Remarks")});
        static const char* const kDosages[] = {"OD", "BID", "TID"};
        static const char* const kRevokeReasons[] = {"DOUBLE ENTRY", "CANCELLED BY THE DOCTOR"};
        // The laboratory is asked most.
        static const char* const departments[] = {"LB", "LB", "XR", "US", "PH", "CS", "HS"};
        // The row number n makes both the request number and the department's slip number, so
        // labResults() can rebuild them from n alone.
        for (int n = 0; n < size_.logBookRows; ++n) {
            const int a = admissionOfRow(n, size_.logBookRows);
            const Stay& stay = stays_[std::size_t(a)];
            const char* dept = departments[below(7)];
            const RequestedItem item = requestedItem(dept);
            const QDateTime requested = duringStay(a);
            const QString requestedBy = nurse();
            const Answer done = answer(stay, requested);
            // A waiting request has an empty status whose first character is the terminator, so
            // both flags are false and the answer columns stay null.
            const bool processed = *done.status == 'X', revoked = *done.status == 'R';
            // The departments that read or measure answer with a result.
            const bool resulted = processed && qstrcmp(dept, "PH") != 0 && qstrcmp(dept, "CS") != 0;
            const db::Value none;
            // The values must follow the column list above. The amount is a whole number of
            // halves, from 25 to 2524.5; multiplying by kOne before halving keeps the half. The
            // ward that asked is the one that revokes, hence requestedBy again in RevokeBy.
            log.run({requestNum(n),
                     idNum(a),
                     hospNum(a),
                     "I",
                     item.id,
                     dept,
                     item.description,
                     item.section,
                     db::Decimal(1 + below(4)),
                     db::Decimal::fromUnits(qint64(50 + below(5000)) * db::Decimal::kOne / 2),
                     requested,
                     requestedBy,
                     stationID(stay.station),
                     done.status,
                     processed ? db::Value(QStringLiteral("%1%2")
                                               .arg(QLatin1String(dept))
                                               .arg(below(20), 2, 10, QLatin1Char('0')))
                               : none,
                     processed ? db::Value(done.when) : none,
                     revoked ? db::Value(requestedBy) : none,
                     revoked ? db::Value(done.when) : none,
                     resulted ? db::Value(nurse()) : none,
                     resulted ? db::Value(done.when.addSecs(90 * 60)) : none,
                     processed ? db::Value(departmentSlip(dept, n)) : none,
                     qstrcmp(dept, "PH") == 0 ? db::Value(kDosages[below(3)]) : none,
                     revoked ? db::Value(kRevokeReasons[below(2)]) : none});
            // Pending and revoked requests are left out, so a result is never written for an exam
            // that was not done.
            if (processed && qstrcmp(dept, "LB") == 0)
                laboratoryDone_.push_back({n, a, item.named, done.when});
        }
    }
    QString requestNum(int n) const { return QStringLiteral("GR%1").arg(n, 9, 10, QLatin1Char('0')); }
    // The slip the department charged a processed request on.
    static QString departmentSlip(const char* dept, int n) {
        // Request 12 of the laboratory gives LB00000012. The log book's ReferenceNum and the
        // result's ChargeSlip are both made here and have to agree.
        return QStringLiteral("%1%2").arg(QLatin1String(dept)).arg(n, 8, 10, QLatin1Char('0'));
    }

    // The laboratory's results of the requests it processed, each exam's
    // measurements on the charge slip it billed them on (up to the size's
    // number of result rows).
    void labResults() {
        // Goes through laboratoryDone_ in log book order and writes one row for each measurement
        // of the exam: four for L001, three for L002, two for L005 and one for the others.
        Insert result(db_, QStringLiteral("LABORATORY.tbLabResult"),
                      {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("RequestNum"),
                       QStringLiteral("ChargeSlip"), QStringLiteral("LabexamID"), QStringLiteral("ExamName"),
                       QStringLiteral("SectionCode"), QStringLiteral("Result"), QStringLiteral("Unit"),
                       QStringLiteral("NormalValues"), QStringLiteral("Flag"), QStringLiteral("ResultDate"),
                       QStringLiteral("Status")});
        // Each measurement with its normal values and the span (in tenths) its results fall in.
        static const struct {
            // Must equal an item code in kNamedItems; a code without a match there would give no
            // results.
            const char* exam;
            const char* name;
            const char* unit;
            const char* normal;
            // Whole numbers of tenths, with highest itself left out: PH runs from 45 to 84, which
            // is 4.5 to 8.4.
            int lowest, highest;
        } measured[] = {{"L001", "HEMOGLOBIN", "g/L", "120 - 160", 900, 1800},
                        {"L001", "WBC COUNT", "x10^9/L", "5 - 10", 30, 180},
                        {"L001", "HEMATOCRIT", "%", "37 - 47", 280, 520},
                        {"L001", "PLATELET COUNT", "x10^9/L", "150 - 400", 800, 4500},
                        {"L002", "PUS CELLS", "/hpf", "0 - 5", 0, 150},
                        {"L002", "RBC", "/hpf", "0 - 2", 0, 60},
                        {"L002", "PH", "", "4.5 - 8", 45, 85},
                        {"L003", "FBS", "mmol/L", "3.9 - 6.1", 30, 140},
                        {"L004", "CREATININE", "umol/L", "53 - 115", 400, 3000},
                        {"L005", "SODIUM", "mmol/L", "135 - 145", 1250, 1550},
                        {"L005", "POTASSIUM", "mmol/L", "3.5 - 5", 28, 62}};
        int written = 0;
        for (const LabRequest& request : laboratoryDone_) {
            const char* const* exam = kNamedItems[request.item];
            for (const auto& m : measured) {
                if (qstrcmp(exam[1], m.exam) != 0) continue;
                // Compares before counting up, so exactly labResultRows rows are written. The
                // limit can fall in the middle of an exam, whose remaining measurements are then
                // missing.
                if (written++ == size_.labResultRows) return;
                const QString value =
                    QString::number((m.lowest + below(m.highest - m.lowest)) / 10.0, 'f', 1);
                // The flag is worked out from the printed value and the normal range, so it agrees
                // with what the row shows. The result time is 90 minutes after processing, the
                // same as ResultDate in the log book.
                result.run({idNum(request.admission), hospNum(request.admission), requestNum(request.row),
                            departmentSlip("LB", request.row), exam[1], m.name, exam[3], value, m.unit,
                            m.normal, demo::labFlag(value, QLatin1String(m.normal)),
                            request.processed.addSecs(90 * 60), "V"});
            }
        }
    }

    // Every discharge went through a notice: most were printed by Billing
    // ("P") before the patient left, some were final ("F") only, a few were
    // cancelled ("C"). A twentieth of those in house have a final notice and
    // a fiftieth a printed one, so the polls always have something to find.
    void dischargeNotices() {
        Insert notice(db_, QStringLiteral("STATION.tbNurseDischargeNotice"),
                      {QStringLiteral("IDNum"), QStringLiteral("RecordStatus"), QStringLiteral("NoticeDate"),
                       QStringLiteral("UserID"), QStringLiteral("StationID"), QStringLiteral("GoodUpTo")});
        // Ten equal chances, so eight printed, one final and one cancelled in ten.
        static const char* const pastStates[] = {"P", "P", "P", "P", "P", "P", "P", "P", "F", "C"};
        for (int a = 0; a < size_.admissions; ++a) {
            const Stay& stay = stays_[std::size_t(a)];
            const char* state = nullptr;
            QDateTime noticed;
            if (stay.discharged.isValid()) {
                state = pastStates[below(10)];
                // The notice comes 30 to 629 minutes before the patient left.
                noticed = stay.discharged.addSecs(-60 * (30 + below(600)));
            } else if (const int roll = below(100); roll < 7) {
                // Rolls 0 and 1 are printed and 2 to 6 are final, five in a hundred; from 7 on the
                // patient has no notice. A patient in house never has a cancelled one.
                state = roll < 2 ? "P" : "F";
                noticed = at(0, below(8 * 60));
            } else {
                continue;
            }
            const bool printed = *state == 'P';
            // GoodUpTo is set for printed notices alone, two to seven hours after the notice.
            notice.run({idNum(a), state, noticed, nurse(), stationID(stay.station),
                        printed ? db::Value(noticed.addSecs(3600 * (2 + below(6)))) : db::Value()});
        }
    }

    // Billing makes a claim slip for four discharges in five; the ward has
    // printed all but today's ("P").
    void claimSlips() {
        Insert slip(db_, QStringLiteral("BILLING.tbBillClaimSlip"),
                    {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("StationID"),
                     QStringLiteral("SlipDate"), QStringLiteral("NurseID"), QStringLiteral("status")});
        for (int a = 0; a < size_.admissions; ++a) {
            const Stay& stay = stays_[std::size_t(a)];
            // The test means skip: one discharge in five goes without a slip, and so do
            // ninety-nine in a hundred of those in house. The few slips left for patients in house
            // are dated the last day and have neither nurse nor status.
            if (stay.discharged.isValid() ? below(5) == 0 : below(100) != 0) continue;
            const bool printed = stay.discharged.isValid();
            slip.run({idNum(a), hospNum(a), stationID(stay.station),
                      printed ? stay.discharged.addSecs(-3600) : at(0, below(8 * 60)),
                      printed ? db::Value(nurse()) : db::Value(), printed ? db::Value("P") : db::Value()});
        }
    }

    // One admission in five moved rooms once; the receiving station answered
    // every request but those of the last few hours, confirmed ("C") or revoked ("R").
    void roomTransfers() {
        Insert transfer(db_, QStringLiteral("PATIENT_DATA.tbRoom_Transfer_Communication"),
                        {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("OriginalRoomID"),
                         QStringLiteral("DestinationRoomID"), QStringLiteral("OriginalStationID"),
                         QStringLiteral("DestinationStationID"), QStringLiteral("RecordStatus"),
                         QStringLiteral("RequestDate"), QStringLiteral("RequestBy"),
                         QStringLiteral("AnswerBy"), QStringLiteral("AnswerDate")});
        // The destination is the room and station recorded in stays_, so the move ends where the
        // admission row says the patient is; the room of origin is drawn at random.
        for (int a = 0; a < size_.admissions; ++a) {
            if (below(5) != 0) continue;
            const Stay& stay = stays_[std::size_t(a)];
            const int from = below(size_.stations);
            const QDateTime requested = duringStay(a);
            // Only a patient in house can have an unanswered request, one in fifty of them.
            // Status, nurse and time of the answer are then null together.
            const bool waiting = !stay.discharged.isValid() && below(50) == 0;
            transfer.run({idNum(a), hospNum(a), roomID(from, below(size_.roomsPerStation)), stay.room,
                          stationID(from), stationID(stay.station),
                          waiting ? db::Value() : db::Value(below(10) == 0 ? "R" : "C"), requested, nurse(),
                          waiting ? db::Value() : db::Value(nurse()),
                          waiting ? db::Value() : db::Value(requested.addSecs(60 * (5 + below(120))))});
        }
    }

    // Out-patient and emergency visits of the admitted patients and of
    // others, about eight for each admission; nearly all closed the same
    // day, a few of the last day's still open. One in fifty was seen on a ward.
    void outPatientVisits() {
        Insert visit(db_, QStringLiteral("PATIENT_DATA.tbOutPatient"),
                     {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"),
                      QStringLiteral("DischDate"), QStringLiteral("DoctorID"), QStringLiteral("StationID")});
        // With 3600 visits the first is 3599 * 1800 / 3600 = 1799 days back and the last two are
        // on the last day. The product is taken in 64 bits before the division.
        for (int v = 0; v < size_.outPatientVisits; ++v) {
            // Oldest first, as the registrations were made.
            const int daysBack = int(qint64(size_.outPatientVisits - 1 - v) * 1800 / size_.outPatientVisits);
            // Between 07:00 and 20:59; a closed visit ends 20 to 199 minutes later.
            const QDateTime came = at(daysBack, 7 * 60 + below(14 * 60));
            const bool open = daysBack == 0 && below(3) == 0;
            visit.run({QStringLiteral("GV%1B").arg(v, 10, 10, QLatin1Char('0')),
                       hospNum(below(size_.admissions)), came,
                       open ? db::Value() : db::Value(came.addSecs(60 * (20 + below(180)))),
                       QStringLiteral("GD%1").arg(below(size_.doctors), 4, 10, QLatin1Char('0')),
                       below(50) == 0 ? db::Value(stationID(below(size_.stations))) : db::Value()});
        }
    }
    QString nurse() { return QStringLiteral("GN%1").arg(below(900), 3, 10, QLatin1Char('0')); }

    // The nurses' notes and vital-sign readings of every stay, a few a day.
    void bedsideRecords() {
        Insert note(db_, QStringLiteral("STATION.tbNurseNotes"),
                    {QStringLiteral("IDNum"), QStringLiteral("Transdate"), QStringLiteral("Dayshift"),
                     QStringLiteral("Notes"), QStringLiteral("UserID"), QStringLiteral("StationID")});
        Insert reading(
            db_, QStringLiteral("STATION.tbNurseVitalSigns"),
            {QStringLiteral("IDNum"), QStringLiteral("Transdate"), QStringLiteral("BloodPressure"),
             QStringLiteral("Temperature"), QStringLiteral("PulseRate"), QStringLiteral("RespiratoryRate"),
             QStringLiteral("UserID"), QStringLiteral("O2Saturation"), QStringLiteral("ProfileText"),
             QStringLiteral("ProfileCode"), QStringLiteral("Status")});
        static const char* const shifts[] = {"6AM-2PM", "2PM-10PM", "10PM-6AM"};
        for (int a = 0; a < size_.admissions; ++a) {
            const QString station = stationID(stays_[std::size_t(a)].station);
            for (int n = 0; n < kNotesPerStay; ++n)
                note.run({idNum(a), duringStay(a), shifts[below(3)],
                          QStringLiteral("Vital signs stable. Meds given as ordered. Watched for %1 hours.")
                              .arg(1 + below(8)),
                          nurse(), station});
            for (int n = 0; n < kReadingsPerStay; ++n)
                reading.run({idNum(a), duringStay(a),
                             QStringLiteral("%1/%2").arg(100 + below(60)).arg(60 + below(30)),
                             QString::number(36 + below(30) / 10.0, 'f', 1), QString::number(60 + below(50)),
                             QString::number(14 + below(10)), nurse(), QString::number(90 + below(10)),
                             "Every 4 hours", "4", "DONE"});
        }
    }
    static constexpr int kStockItems = 4000;
    // postedCharges() draws service numbers below this, and the assessment history draws below 300
    // as well, so their codes have a row in the rate table.
    static constexpr int kServices = 300;
    QString stockItem(int i) const { return QStringLiteral("GI%1").arg(i, 5, 10, QLatin1Char('0')); }
    QString service(int i) const { return QStringLiteral("GS%1").arg(i, 4, 10, QLatin1Char('0')); }

    // The pharmacy's and central supply's items with their stock, and the
    // nursing services the stations charge, priced per room class.
    void stockItemsAndServices() {
        Insert item(db_, QStringLiteral("INVENTORY.tbInvMaster"),
                    {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("UnitPrice"),
                     QStringLiteral("SectionID"), QStringLiteral("OnHand")},
                    Insert::OnConflict::Ignore);
        Insert onHand(db_, QStringLiteral("INVENTORY.tbInvOnHand"),
                      {QStringLiteral("ItemID"), QStringLiteral("LocationID"), QStringLiteral("OnHand"),
                       QStringLiteral("Inactive")});
        for (int i = 0; i < kStockItems; ++i) {
            // Every fourth item is a supply, in section 21 and at location CS; the rest are
            // medicines. postedCharges() repeats the same test to choose the department, so both
            // must change together.
            const bool supply = i % 4 == 0;
            item.run({stockItem(i), QStringLiteral("%1 ITEM %2").arg(supply ? "SUPPLY" : "MEDICINE").arg(i),
                      db::Decimal(2 + below(900)), supply ? "21" : "20", db::Decimal(100000)});
            onHand.run({stockItem(i), supply ? "CS" : "PH", db::Decimal(100000), below(50) == 0});
        }
        Insert rated(
            db_, QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
            {QStringLiteral("OtherRevenueID"), QStringLiteral("RevenueID"), QStringLiteral("OtherRevenue"),
             QStringLiteral("Status"), QStringLiteral("RateA"), QStringLiteral("RateB"),
             QStringLiteral("RateC"), QStringLiteral("RateD"), QStringLiteral("RateE"),
             QStringLiteral("RateF"), QStringLiteral("RateG"), QStringLiteral("RateH")},
            Insert::OnConflict::Ignore);
        for (int i = 0; i < kServices; ++i) {
            std::vector<db::Value> row{service(i), "SU", QStringLiteral("NURSING SERVICE %1").arg(i), "A"};
            // Eight rates for classes A to H, each 10 below the one before. Service 0 runs from
            // 100 down to 30 and service 5 from 200 to 130, so no rate falls to zero.
            for (int c = 0; c < 8; ++c) row.push_back(db::Decimal(100 + 20 * i - 10 * c));
            rated.run(row);
        }
    }

    // Years of slips the stations posted, three lines each: services to the
    // log book and the daily bill, stock items to the stock card and the daily
    // bill. The counter stands past the last slip, as the stations left it.
    void postedCharges() {
        const QStringList billColumns{QStringLiteral("Refnum"),      QStringLiteral("IDNum"),
                                      QStringLiteral("RevenueID"),   QStringLiteral("ItemID"),
                                      QStringLiteral("Description"), QStringLiteral("Quantity"),
                                      QStringLiteral("Amount"),      QStringLiteral("TransDate"),
                                      QStringLiteral("UserID"),      QStringLiteral("StationID")};
        Insert bill(db_, QStringLiteral("BILLING.tbBillDailyBill"), billColumns);
        Insert card(db_, QStringLiteral("INVENTORY.tbInvStockCard"),
                    {QStringLiteral("Refnum"), QStringLiteral("IdNum"), QStringLiteral("ItemID"),
                     QStringLiteral("RevenueID"), QStringLiteral("LocationID"), QStringLiteral("Quantity"),
                     QStringLiteral("Amount"), QStringLiteral("TransDate"), QStringLiteral("UserID")});
        constexpr int kLinesPerSlip = 3;
        int slip = 0;
        // n counts charge lines and moves on by a whole slip; slip counts the slips. With 7 rows
        // there are three slips, C1B to C3B, of 3, 3 and 1 lines.
        for (int n = 0; n < size_.chargeRows; n += kLinesPerSlip, ++slip) {
            // Taken from the slip's first line, so the lines of a slip share one patient, time,
            // user and station.
            const int a = admissionOfRow(n, size_.chargeRows);
            const QString refnum = QStringLiteral("C%1B").arg(slip + 1);
            const QDateTime when = duringStay(a);
            const QString user = nurse();
            const QString station = stationID(stays_[std::size_t(a)].station);
            for (int line = 0; line < kLinesPerSlip && n + line < size_.chargeRows; ++line) {
                const db::Decimal quantity(1 + below(5));
                // Two lines in five are stock items. They go to the stock card and the bill with
                // the same slip number, quantity and amount, so the two can be matched.
                if (below(5) < 2) {
                    const int i = below(kStockItems);
                    const char* revenue = i % 4 == 0 ? "CS" : "PH";
                    const db::Decimal amount = quantity * db::Decimal(2 + below(900));
                    card.run(
                        {refnum, idNum(a), stockItem(i), revenue, revenue, quantity, amount, when, user});
                    bill.run({refnum, idNum(a), revenue, stockItem(i), QStringLiteral("ITEM %1").arg(i),
                              quantity, amount, when, user, station});
                } else {
                    const int i = below(kServices);
                    // Charged at the service's RateA whatever the patient's room class.
                    bill.run({refnum, idNum(a), "SU", service(i), QStringLiteral("NURSING SERVICE %1").arg(i),
                              quantity, quantity * db::Decimal(100 + 20 * i), when, user, station});
                }
            }
        }
        // After C1B to C3B the counter becomes 4. The max keeps a higher number that already
        // stands there, and coalesce is needed because max in SQLite gives null when one argument
        // is null.
        execNative(db_,
                   QStringLiteral("UPDATE STATION.tbRUVChargeSlip SET ChargeSlip = max(coalesce(ChargeSlip, "
                                  "0), %1)")
                       .arg(slip + 1));
    }

    static constexpr int kNotesPerStay = 6;
    static constexpr int kReadingsPerStay = 10;

    // Borrowed from the caller; nothing here closes it.
    sqlite3* db_;
    GeneratorSize size_;
    QDate lastDay_;
    // The seed is fixed, so the same build draws the same sequence on each run. Adding, dropping
    // or moving a draw changes the values that come after it.
    std::mt19937 random_{7919u};
    std::vector<Stay> stays_;
    struct LabRequest {
        // The log book row, from which requestNum() and departmentSlip() rebuild the request's
        // numbers.
        int row;
        int admission;
        int item;  // in kNamedItems
        QDateTime processed;
    };
    std::vector<LabRequest> laboratoryDone_;
};
}  // namespace

// Runs the whole load in one savepoint.
void generateHospital(sqlite3* db, const GeneratorSize& size, const QDate& lastDay) {
    // A page cache that holds the whole load keeps SQLite from spilling into
    // the journal (and syncing it) again and again before the one commit.
    const QStringList bulkDatabases{QStringLiteral("STATION"), QStringLiteral("PATIENT_DATA"),
                                    QStringLiteral("LABORATORY"), QStringLiteral("BILLING"),
                                    QStringLiteral("INVENTORY")};
    // The setting belongs to each attached database, so it is given for each of the five that take
    // the bulk of the rows.
    const auto setCache = [&](const QString& pages) {
        for (const QString& database : bulkDatabases)
            execNative(db, QStringLiteral("PRAGMA %1.cache_size = %2").arg(database, pages));
    };
    // SQLite reads a negative cache size as KiB, so this allows up to 256 MiB for each database.
    setCache(QStringLiteral("-262144"));
    try {
        inSavepoint(db, QStringLiteral("localdb_generate"), [&] { Generator(db, size, lastDay).run(); });
    } catch (...) {
        // Sets SQLite's default of 2000 KiB before the error goes on to the caller; otherwise the
        // connection would keep the large limit after a failed load.
        setCache(QStringLiteral("-2000"));
        throw;
    }
    setCache(QStringLiteral("-2000"));
}

// Unwraps the backend's connection and leaves lastDay to its default.
void generateHospital(db::SqliteBackend& backend, const GeneratorSize& size) {
    generateHospital(backend.handle(), size);
}

}  // namespace localdb
