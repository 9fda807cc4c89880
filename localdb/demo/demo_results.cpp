// Results for the ward's patients to read on the chart: laboratory results
// over the first days of each stay (so the tabular form has day columns and
// sections), and x-ray, ultrasound and CT readings for some of them.
#include "demo_parts.h"

#include "../native.h"

#include <QHash>
#include <algorithm>

namespace localdb::demo {

namespace {

struct LabLine {
    const char* examID;
    const char* section;
    const char* name;
    const char* unit;
    const char* normal;
    double low, high;  // the demo's values fall in this range
};

// One request a line group: the exam ordered and the lines it reports.
struct LabRequest {
    std::vector<LabLine> lines;
    int every;  // for one patient in `every`
    bool daily;
    int firstDay = 0;  // the complete blood count of the admission day came with the patient
};

const std::vector<LabRequest>& labRequests() {
    static const std::vector<LabRequest> requests{
        {{{"L001", "HEM", "HEMOGLOBIN", "g/L", "120 - 160", 105, 150},
          {"L001", "HEM", "HEMATOCRIT", "", "0.37 - 0.47", 0.30, 0.46},
          {"L001", "HEM", "WBC COUNT", "x10^9/L", "5 - 10", 4, 16},
          {"L001", "HEM", "PLATELET COUNT", "x10^9/L", "150 - 400", 120, 380}},
         1,
         true,
         1},
        {{{"L003", "CHE", "FASTING BLOOD SUGAR", "mmol/L", "4.1 - 5.9", 4.0, 9.5},
          {"L004", "CHE", "CREATININE", "umol/L", "53 - 115", 60, 160}},
         2,
         true},
        {{{"L005", "CHE", "SODIUM", "mmol/L", "135 - 145", 130, 146},
          {"L005", "CHE", "POTASSIUM", "mmol/L", "3.5 - 5.1", 3.1, 5.3}},
         3,
         false},
        {{{"L002", "CM", "URINE PH", "", "4.5 - 8.0", 5.0, 7.5},
          {"L002", "CM", "PUS CELLS", "/hpf", "0 - 5", 0, 12}},
         4,
         false},
    };
    return requests;
}

// Results in words, each for one patient in `every`.
struct WordResult {
    const char* examID;
    const char* section;
    const char* name;
    const char* normal;
    const char* result;
    int every;
};
const WordResult kWordResults[] = {
    {"L007", "SER", "DENGUE NS1 ANTIGEN", "NEGATIVE", "NEGATIVE", 5},
    {"L006", "MIC", "BLOOD CULTURE", "NO GROWTH", "NO GROWTH AFTER 48 HOURS", 6},
    {"L010", "BB", "ABO / RH TYPING", "", "O POSITIVE", 7},
};

struct Reading {
    const char* table;
    const char* prefix;
    const char* itemCode;
    const char* examination;
    const char* radiologist;
    const char* interpretation;
    int every, offset;
};
const Reading kReadings[] = {
    {"RADIOLOGY.tbXRResult", "XR", "X001", "CHEST PA", "D021",
     "Both lung fields are clear.\nThe heart is not enlarged.\nThe hemidiaphragms and costophrenic "
     "sulci are intact.\nThe visualized bones are unremarkable.\n\nIMPRESSION: Normal chest.",
     2, 0},
    {"RADIOLOGY.tbXRResult", "XR", "X003", "ABDOMEN SUPINE AND UPRIGHT", "D022",
     "There are a few air-fluid levels in the right abdomen.\nNo free air under the hemidiaphragms.\n"
     "\nIMPRESSION: Partial ileus, follow-up suggested.",
     6, 1},
    {"RADIOLOGY.tbUlResult", "US", "U001", "WHOLE ABDOMEN", "D023",
     "The liver is normal in size with homogeneous echopattern. No focal mass.\nThe gallbladder is "
     "contracted. The pancreas and spleen are unremarkable.\nBoth kidneys are normal in size; no "
     "hydronephrosis or lithiasis.\n\nIMPRESSION: Normal whole abdominal ultrasound.",
     3, 0},
    {"RADIOLOGY.tbUlResult", "US", "U002", "KUB", "D023",
     "Right kidney measures 10.2 cm with a 0.6 cm non-obstructing stone at the lower pole.\nLeft "
     "kidney is unremarkable. The urinary bladder is well distended.\n\nIMPRESSION: Right "
     "nephrolithiasis, non-obstructing.",
     8, 2},
    {"RADIOLOGY.tbCTResult", "CT", "", "CRANIAL CT SCAN, PLAIN", "D022",
     "No intra-axial or extra-axial hemorrhage.\nThe ventricles and sulci are normal for age.\nThe "
     "midline structures are not shifted.\n\nIMPRESSION: Normal plain cranial CT scan.",
     5, 0},
};

struct HeartExam {
    const char* examination;
    const char* form;
    const char* findings;
    const char* impression;
};
const HeartExam kEcg{"12-LEAD ECG", "I",
                     "Rate 78/min, regular sinus rhythm. PR 0.16 s, QRS 0.08 s, QT 0.38 s. Axis +60.",
                     "Normal sinus rhythm. Normal electrocardiogram."};
const HeartExam kEcho{
    "2D ECHO WITH DOPPLER", "A",
    "Normal left ventricular dimensions and wall motion; ejection fraction 64% (Teichholz).\n"
    "Structurally normal valves; trace mitral regurgitation. No pericardial effusion.",
    "Normal left ventricular systolic function. Trace mitral regurgitation."};
const HeartExam kCarotid{"CAROTID DUPLEX SCAN", "C",
                         "Intima-media thickness 0.8 mm on both sides. No plaque. Antegrade vertebral flow.",
                         "No hemodynamically significant stenosis of either carotid artery."};

class ResultSeeder {
public:
    ResultSeeder(sqlite3* db, const QDateTime& today) : db_(db), today_(today) {}

    void run() {
        insertRows(db_, QStringLiteral("BUILD_FILE.tbCoLabSection"),
                   {QStringLiteral("SectionCode"), QStringLiteral("SectionName")},
                   {{"HEM", "HEMATOLOGY"},
                    {"CHE", "BLOOD CHEMISTRY"},
                    {"CM", "CLINICAL MICROSCOPY"},
                    {"SER", "SEROLOGY"},
                    {"MIC", "MICBIOLOGY"},  // as the laboratory's section table spells it
                    {"BB", "BLOOD BANK"},
                    {"HIS", "HISTOPATHOLOGY"},
                    {"VIR", "VIROLOGY"}});
        insertRows(db_, QStringLiteral("BUILD_FILE.tbCoDoctor"),
                   {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                    QStringLiteral("MiddleName"), QStringLiteral("Specialization"), QStringLiteral("Status")},
                   {{"D021", "OCHOA", "LEONARDO", "DIAZ", "RADIOLOGY", "A"},
                    {"D022", "BARTOLOME", "CECILIA", "YAP", "RADIOLOGY", "A"},
                    {"D023", "SALAZAR", "VICTORIA", "ONG", "SONOLOGY", "A"}});
        // The complete blood counts the patients came with are billed on a charge slip of their own.
        execNative(db_, QStringLiteral("UPDATE LABORATORY.tbLabResult SET ChargeSlip = 'LB' || "
                                       "substr(RequestNum, 2) WHERE ChargeSlip IS NULL"));
        const std::vector<Admitted> patients = admittedPatients(db_);
        for (std::size_t i = 0; i < patients.size(); ++i) {
            addLaboratory(int(i), patients[i]);
            addRadiology(int(i), patients[i]);
            addHeartStation(int(i), patients[i]);
        }
        insertRows(db_, QStringLiteral("LABORATORY.tbLabResult"),
                   {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("RequestNum"),
                    QStringLiteral("ChargeSlip"), QStringLiteral("LabexamID"), QStringLiteral("ExamName"),
                    QStringLiteral("SectionCode"), QStringLiteral("Result"), QStringLiteral("Unit"),
                    QStringLiteral("NormalValues"), QStringLiteral("Flag"), QStringLiteral("ResultDate"),
                    QStringLiteral("Status")},
                   lab_);
        for (const char* table : {"RADIOLOGY.tbXRResult", "RADIOLOGY.tbUlResult", "RADIOLOGY.tbCTResult"})
            insertRows(db_, QString::fromLatin1(table),
                       {QStringLiteral("Requestnum"), QStringLiteral("IDNum"), QStringLiteral("HospNum"),
                        QStringLiteral("ItemCode"), QStringLiteral("Examination"),
                        QStringLiteral("TransDate"), QStringLiteral("ResultDate"),
                        QStringLiteral("RadiologistID"), QStringLiteral("Interpretation"),
                        QStringLiteral("XrayNum"), QStringLiteral("TelNum"), QStringLiteral("ControlNum"),
                        QStringLiteral("Radiologist2"), QStringLiteral("Remarks"), QStringLiteral("RadCode")},
                       readings_[QString::fromLatin1(table)]);
        insertRows(db_, QStringLiteral("RADIOLOGY.tbHSResult"),
                   {QStringLiteral("Requestnum"), QStringLiteral("IDNum"), QStringLiteral("Examination"),
                    QStringLiteral("FormType"), QStringLiteral("PackageRequest"), QStringLiteral("TransDate"),
                    QStringLiteral("ResultDate"), QStringLiteral("CardiologistID"),
                    QStringLiteral("Findings"), QStringLiteral("Impression")},
                   heart_);
        // Requested by the patient's attending doctor, named as the heart station writes it.
        execNative(db_,
                   QStringLiteral("UPDATE RADIOLOGY.tbHSResult SET AttendingDoctor = (SELECT 'Dr. ' || "
                                  "D.FirstName || ' ' || D.LastName FROM PATIENT_DATA.tbPatient P JOIN "
                                  "BUILD_FILE.tbCoDoctor D ON D.DoctorID = P.AttendingDr1 WHERE P.IDNum = "
                                  "RADIOLOGY.tbHSResult.IDNum)"));
        markMostPrinted();
    }

private:
    // The ward printed what came before: a few of its patients' latest results
    // still wait (three laboratory requests, one reading a department).
    void markMostPrinted() {
        const QString inHouse = QStringLiteral(
                                    "JOIN PATIENT_DATA.tbPatient P ON P.IDNum = R.IDNum "
                                    "WHERE P.StationID = '%1' AND P.DischDate IS NULL")
                                    .arg(kStationID);
        execNative(db_, QStringLiteral("INSERT INTO STATION.tbNurseResultPrinted (RequestNum, DepartmentID, "
                                       "PrintDate) SELECT RequestNum, 'LB', max(ResultDate) FROM "
                                       "LABORATORY.tbLabResult WHERE Status = 'V' AND RequestNum NOT IN "
                                       "(SELECT R.RequestNum FROM LABORATORY.tbLabResult R %1 AND R.Status = "
                                       "'V' GROUP BY R.RequestNum ORDER BY max(R.ResultDate) DESC, "
                                       "R.RequestNum LIMIT 3) GROUP BY RequestNum")
                            .arg(inHouse));
        const std::pair<const char*, const char*> readings[] = {
            {"RADIOLOGY.tbXRResult", "XR"}, {"RADIOLOGY.tbUlResult", "US"}, {"RADIOLOGY.tbCTResult", "CT"}};
        for (const auto& [table, department] : readings)
            execNative(db_, QStringLiteral("INSERT INTO STATION.tbNurseResultPrinted (RequestNum, "
                                           "DepartmentID, PrintDate) SELECT Requestnum, '%2', ResultDate "
                                           "FROM %1 WHERE ResultDate IS NOT NULL AND Requestnum NOT IN "
                                           "(SELECT R.Requestnum FROM %1 R %3 AND R.ResultDate IS NOT NULL "
                                           "ORDER BY R.ResultDate DESC, R.Requestnum LIMIT 1)")
                                .arg(QLatin1String(table), QLatin1String(department), inHouse));
    }

    // Nothing happens after the moment of seeding.
    QDateTime notAfterNow(const QDateTime& when) const { return std::min(when, today_.addSecs(-60)); }

    QString nextNumber(const char* prefix) {
        return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(++serial_);
    }

    // A value of the range that differs from patient to patient and day to day.
    static QString valueIn(const LabLine& line, int patient, int day) {
        const double step = ((patient * 7 + day * 3) % 11) / 10.0;
        const double value = line.low + (line.high - line.low) * step;
        return QString::number(value, 'f', line.high < 1 ? 2 : (line.high < 20 ? 1 : 0));
    }

    void addLaboratory(int i, const Admitted& patient) {
        const int days = std::max<qint64>(1, std::min<qint64>(4, patient.admitted.daysTo(today_) + 1));
        for (const LabRequest& request : labRequests()) {
            if (i % request.every != 0) continue;
            for (int day = request.firstDay; day < (request.daily ? days : request.firstDay + 1); ++day) {
                // The first an hour after admission, the next ones at six in the morning.
                const QDateTime drawn =
                    day == 0
                        ? patient.admitted.addSecs(3600)
                        : QDateTime(patient.admitted.date().addDays(day), QTime(6, 0)).addSecs(60 * (i % 50));
                if (drawn >= today_) break;
                const QString requestNum = nextNumber("R");
                const QString slip = nextNumber("LB");
                for (const LabLine& line : request.lines) {
                    const QString value = valueIn(line, i, day);
                    lab_.push_back({patient.idNum, patient.hospNum, requestNum, slip, line.examID, line.name,
                                    line.section, value, line.unit, line.normal,
                                    labFlag(value, QString::fromLatin1(line.normal)),
                                    notAfterNow(drawn.addSecs(2 * 3600)), "V"});
                }
            }
        }
        for (const WordResult& word : kWordResults) {
            if (i % word.every != 1) continue;
            lab_.push_back({patient.idNum, patient.hospNum, nextNumber("R"), nextNumber("LB"), word.examID,
                            word.name, word.section, word.result, "", word.normal, "",
                            notAfterNow(patient.admitted.addSecs(5 * 3600)), "V"});
        }
    }

    void addRadiology(int i, const Admitted& patient) {
        int hour = 2;
        for (const Reading& reading : kReadings) {
            if (i % reading.every != reading.offset) continue;
            const QDateTime taken = notAfterNow(patient.admitted.addSecs(hour * 3600));
            const QString requestNum = nextNumber(reading.prefix);
            readings_[QString::fromLatin1(reading.table)].push_back(
                {requestNum, patient.idNum, patient.hospNum, reading.itemCode, reading.examination, taken,
                 notAfterNow(taken.addSecs(4 * 3600)), reading.radiologist, reading.interpretation,
                 QStringLiteral("F-%1").arg(26000 + serial_), "(053) 321-7788",
                 QStringLiteral("C%1").arg(serial_),
                 reading.radiologist == QLatin1String("D021") ? "CECILIA Y. BARTOLOME, MD" : "", "",
                 reading.radiologist});
            hour += 3;
        }
    }

    void addHeartExam(const Admitted& patient, const HeartExam& exam, const QDateTime& taken,
                      const db::Value& package) {
        heart_.push_back({nextNumber("HS"), patient.idNum, exam.examination, exam.form, package, taken,
                          notAfterNow(taken.addSecs(3 * 3600)), "D005", exam.findings, exam.impression});
    }

    // An ECG for one patient in four, an echo or a carotid scan for some, and
    // a cardiac package of both for one in ten.
    void addHeartStation(int i, const Admitted& patient) {
        const QDateTime taken = notAfterNow(patient.admitted.addSecs(6 * 3600));
        if (i % 4 == 0) addHeartExam(patient, kEcg, taken, db::Value());
        if (i % 6 == 1) addHeartExam(patient, kEcho, taken, db::Value());
        if (i % 8 == 3) addHeartExam(patient, kCarotid, taken, db::Value());
        if (i % 10 != 5) return;
        const QString package = nextNumber("HS");
        heart_.push_back({package, patient.idNum, "CARDIAC WORK-UP PACKAGE", "", db::Value(), taken,
                          notAfterNow(taken.addSecs(4 * 3600)), "D005", "", ""});
        addHeartExam(patient, kEcho, taken, package);
        addHeartExam(patient, kEcg, taken, package);
    }

    sqlite3* db_;
    QDateTime today_;
    int serial_ = 700000;
    Rows lab_, heart_;
    QHash<QString, Rows> readings_;
};

}  // namespace

QString labFlag(const QString& value, const QString& normal) {
    const QStringList range = normal.split(QStringLiteral(" - "));
    if (range.size() != 2) return {};
    const double v = value.toDouble();
    return v > range[1].toDouble()   ? QStringLiteral("H")
           : v < range[0].toDouble() ? QStringLiteral("L")
                                     : QString();
}

void seedResults(sqlite3* db, const QDateTime& today) {
    ResultSeeder(db, today).run();
}

}  // namespace localdb::demo
