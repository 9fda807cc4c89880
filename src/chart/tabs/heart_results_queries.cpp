/*
 * Turns the heart station's lookups into SQL text and turns a form letter into report templates
 * and their parameter values. Nothing here runs a statement or opens a report; the caller gets
 * plain data back. The template table and the parameter lists branch on the same letter
 * separately, so a change to one letter has to be checked in both.
 */
#include "heart_results_queries.h"

#include "platform/db/sql_text.h"

namespace chart {

QString HeartResultsQueries::list(const QString& idNum) {
    return QStringLiteral("STATION..Nurse_GetHrt ") + db::quote(idNum);
}

QString HeartResultsQueries::packageExams(const QString& idNum, const QString& requestNumber) {
    // Both values go into one arg() call, which fills the markers in a single pass, so a "%2"
    // inside an ID is left as text.
    return QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams %1,%2")
        .arg(db::quote(idNum.trimmed()), db::quote(requestNumber.trimmed()));
}

std::vector<HeartReport> HeartResultsQueries::reports(const QString& letter) {
    const auto one = [](const char* name, const char* caption) {
        return std::vector<HeartReport>{{QString::fromLatin1(name), QString::fromLatin1(caption)}};
    };
    const auto two = [](const char* first, const char* firstCaption, const char* second,
                        const char* secondCaption) {
        return std::vector<HeartReport>{{QString::fromLatin1(first), QString::fromLatin1(firstCaption)},
                                        {QString::fromLatin1(second), QString::fromLatin1(secondCaption)}};
    };
    // This test also makes at(0) valid below, as an empty letter ends here.
    if (letter.size() != 1) return {};
    // The match is case-sensitive: "a" falls to the default and gets no report.
    switch (letter.at(0).toLatin1()) {
        case 'A':
            return one("Exam_2DEcho_Adult", "Echocardiographic Report");
        case 'B':
            return one("AbdominalAorta2", "Abdominal Aorta Examination");
        case 'C':
        case 'F':
            return two("Carotid", "Carotid Examination", "Carotid2", "Carotid Examination");
        case 'D':
            return two("ArterialLower", "Arterial Lower Evaluation", "ArterialLower2",
                       "Arterial Duplex Scan");
        case 'E':
            return two("ArterialUpper", "Arterial Evaluation", "ArterialUpper2", "Arterial Duplex Scan");
        case 'G':
            return one("RenalArtery", "Renal Artery Duplex Scan");
        case 'H':
        case 'M':
            return one("Transcranial", "Transcranial Ultrasonography");
        case 'I':
            return one("ResultECG", "ECG Examination");
        case 'J':
            return one("Exam_Hemodynamic", "Hemodynamic Cardiovascular Laboratory");
        case 'K':
            return one("VenousUpper", "Venous Upper Examination");
        case 'L':
            return one("VenousLower", "VenousLower");
        default:
            return {};
    }
}

QVector<db::Value> HeartResultsQueries::parameters(const QString& letter, const QString& requestNumber,
                                                   const HeartPrintContext& chart) {
    // Values go by position, fifteen in all. The empty strings hold places, so dropping one would
    // shift the room and the closing request number.
    if (letter == QLatin1String("A"))
        return {chart.hospitalAddress,
                requestNumber,
                chart.patientName,
                chart.patientAddress,
                chart.age,
                chart.sex,
                chart.attendingDoctor,
                QString(),
                QString(),
                QString(),
                QString(),
                chart.room,
                QString(),
                QString(),
                requestNumber};
    if (letter == QLatin1String("J"))
        return {requestNumber, chart.patientName, chart.attendingDoctor, chart.cardiologist};
    // For a letter with two templates, such as D, this one list serves both.
    return {requestNumber};
}

}  // namespace chart
