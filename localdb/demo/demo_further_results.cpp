// Rehabilitation, nuclear medicine, pulmonary and neurology results for some
// of the ward's patients, so that each of those result pages has rows to show.
#include "demo_parts.h"

#include <algorithm>

namespace localdb::demo {

namespace {

struct Reading {
    const char* department;
    const char* examination;
    const char* doctor;
    const char* interpretation;
    int every, offset;
};
const Reading kReadings[] = {
    {"NM", "THYROID SCAN WITH UPTAKE", "D024",
     "The thyroid gland is normal in size and position with homogeneous tracer distribution.\n24-hour "
     "radioiodine uptake: 18% (normal 10 - 30%).\n\nIMPRESSION: Normal thyroid scan and uptake.",
     5, 2},
    {"NM", "BONE SCAN, WHOLE BODY", "D024",
     "Symmetrical skeletal tracer uptake. No focal area of increased or decreased activity.\n\n"
     "IMPRESSION: No scintigraphic evidence of osseous metastasis.",
     7, 4},
    {"PF", "SPIROMETRY, PRE AND POST BRONCHODILATOR", "D007",
     "FVC 2.61 L (82% predicted), FEV1 1.70 L (68%), FEV1/FVC 65%.\nPost bronchodilator FEV1 rose by "
     "14% (240 mL).\n\nIMPRESSION: Moderate obstruction with significant bronchodilator response.",
     4, 1},
    {"PF", "ARTERIAL BLOOD GAS", "D007",
     "pH 7.44, pCO2 36 mmHg, pO2 88 mmHg, HCO3 24 mmol/L, O2 saturation 97% on room air.\n\n"
     "IMPRESSION: Normal arterial blood gas.",
     6, 3},
};

struct Therapy {
    const char* examination;
    const char* result;
    const char* evaluation;
    const char* endorsement;
};
const Therapy kTherapy{
    "PHYSICAL THERAPY, CHEST AND AMBULATION",
    "Tolerated 20 minutes of chest physiotherapy and ambulation to the nurses' station with a walker.",
    "Generalized weakness after bed rest; manual muscle test 4/5 on both lower limbs. Fair standing balance.",
    "Continue ambulation three times a day with assistance; incentive spirometry every hour while awake."};

class FurtherResultSeeder {
public:
    FurtherResultSeeder(sqlite3* db, const QDateTime& today) : db_(db), today_(today) {}

    void run() {
        insertRows(db_, QStringLiteral("BUILD_FILE.tbCoDoctor"),
                   {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                    QStringLiteral("MiddleName"), QStringLiteral("Specialization"), QStringLiteral("Status")},
                   {{"D024", "VILLAFUERTE", "ROSARIO", "LAO", "NUCLEAR MEDICINE", "A"},
                    {"D025", "MANALO", "GERARDO", "SIA", "NEUROLOGY", "A"}});
        const std::vector<Admitted> patients = admittedPatients(db_);
        for (std::size_t i = 0; i < patients.size(); ++i) add(int(i), patients[i]);
        insertRows(db_, QStringLiteral("RADIOLOGY.tbPTResult"),
                   {QStringLiteral("RefNum"), QStringLiteral("Requestnum"), QStringLiteral("IDNum"),
                    QStringLiteral("Examination"), QStringLiteral("ResultDate"), QStringLiteral("Result"),
                    QStringLiteral("InitialEvaluation"), QStringLiteral("Endorsement")},
                   therapy_);
        insertRows(db_, QStringLiteral("RADIOLOGY.tbDiagnosticResult"),
                   {QStringLiteral("Requestnum"), QStringLiteral("Department"), QStringLiteral("IDNum"),
                    QStringLiteral("Examination"), QStringLiteral("TransDate"), QStringLiteral("ResultDate"),
                    QStringLiteral("DoctorID"), QStringLiteral("Interpretation")},
                   readings_);
        insertRows(
            db_, QStringLiteral("RADIOLOGY.tbNeuroResult"),
            {QStringLiteral("Requestnum"), QStringLiteral("IDNum"), QStringLiteral("HospNum"),
             QStringLiteral("ItemCode"), QStringLiteral("Examination"), QStringLiteral("TransDate"),
             QStringLiteral("ChargeSlip"), QStringLiteral("Section"), QStringLiteral("FileNumber"),
             QStringLiteral("NeurologistID"), QStringLiteral("Findings"), QStringLiteral("Impression")},
            neuro_);
        insertRows(db_, QStringLiteral("RADIOLOGY.tbNeuroNCV"),
                   {QStringLiteral("FileNumber"), QStringLiteral("HospNum"), QStringLiteral("LineNo"),
                    QStringLiteral("Nerve"), QStringLiteral("Site"), QStringLiteral("Latency"),
                    QStringLiteral("Amplitude"), QStringLiteral("Velocity")},
                   ncv_);
        insertRows(db_, QStringLiteral("RADIOLOGY.tbNeuroEMG"),
                   {QStringLiteral("FileNumber"), QStringLiteral("HospNum"), QStringLiteral("LineNo"),
                    QStringLiteral("Muscle"), QStringLiteral("Insertional"), QStringLiteral("Fibrillation"),
                    QStringLiteral("MUAP"), QStringLiteral("Recruitment")},
                   emg_);
    }

private:
    QDateTime notAfterNow(const QDateTime& when) const { return std::min(when, today_.addSecs(-60)); }
    QString next(const char* prefix) {
        return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(++serial_);
    }

    void add(int i, const Admitted& patient) {
        const QDateTime taken = notAfterNow(patient.admitted.addSecs(20 * 3600));
        const QDateTime read = notAfterNow(taken.addSecs(5 * 3600));
        if (i % 3 == 0)
            therapy_.push_back({next("PT"), next("RQ"), patient.idNum, kTherapy.examination, read,
                                kTherapy.result, kTherapy.evaluation, kTherapy.endorsement});
        for (const Reading& reading : kReadings)
            if (i % reading.every == reading.offset)
                readings_.push_back({next(reading.department), reading.department, patient.idNum,
                                     reading.examination, taken, read, reading.doctor,
                                     reading.interpretation});
        if (i % 5 == 0) addEeg(patient, taken);
        if (i % 5 == 3) addEmg(patient, taken);
    }

    void addEeg(const Admitted& patient, const QDateTime& taken) {
        neuro_.push_back(
            {next("NE"), patient.idNum, patient.hospNum, "N001", "ROUTINE EEG", taken, next("NS"), "A",
             next("EEG-"), "D025",
             "Posterior dominant rhythm of 9 - 10 Hz, reactive to eye opening. No focal slowing. "
             "No epileptiform discharges during hyperventilation and photic stimulation.",
             "Normal awake EEG."});
    }

    void addEmg(const Admitted& patient, const QDateTime& taken) {
        const QString file = next("EMG-");
        neuro_.push_back({next("NE"), patient.idNum, patient.hospNum, "N002",
                          "EMG-NCV, BOTH LOWER EXTREMITIES", taken, next("NS"), "B", file, "D025",
                          "Prolonged distal latencies and slowed conduction of both peroneal nerves; "
                          "needle examination shows chronic reinnervation of the tibialis anterior.",
                          "Electrodiagnostic evidence of a sensorimotor polyneuropathy, axonal and "
                          "demyelinating."});
        const struct {
            const char *nerve, *site, *latency, *amplitude, *velocity;
        } nerves[] = {{"PERONEAL MOTOR, RIGHT", "ANKLE - EDB", "6.8", "1.2", "36"},
                      {"PERONEAL MOTOR, LEFT", "ANKLE - EDB", "6.5", "1.5", "38"},
                      {"TIBIAL MOTOR, RIGHT", "ANKLE - AH", "5.9", "3.8", "39"},
                      {"SURAL SENSORY, RIGHT", "CALF", "4.6", "4", "35"}};
        int line = 0;
        for (const auto& n : nerves)
            ncv_.push_back(
                {file, patient.hospNum, qint64(++line), n.nerve, n.site, n.latency, n.amplitude, n.velocity});
        const struct {
            const char *muscle, *insertional, *fibrillation, *muap, *recruitment;
        } muscles[] = {
            {"TIBIALIS ANTERIOR, RIGHT", "INCREASED", "1+", "LONG DURATION, HIGH AMPLITUDE", "REDUCED"},
            {"GASTROCNEMIUS, RIGHT", "NORMAL", "NONE", "NORMAL", "NORMAL"},
            {"VASTUS LATERALIS, RIGHT", "NORMAL", "NONE", "NORMAL", "NORMAL"}};
        line = 0;
        for (const auto& m : muscles)
            emg_.push_back({file, patient.hospNum, qint64(++line), m.muscle, m.insertional, m.fibrillation,
                            m.muap, m.recruitment});
    }

    sqlite3* db_;
    QDateTime today_;
    int serial_ = 800000;
    Rows therapy_, readings_, neuro_, ncv_, emg_;
};

}  // namespace

void seedFurtherResults(sqlite3* db, const QDateTime& today) {
    FurtherResultSeeder(db, today).run();
}

}  // namespace localdb::demo
