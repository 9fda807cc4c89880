/*
 * Supplies the list layouts and statement text for four result pages and chooses the report for a
 * neurology exam. A layout keeps procedure, headings, widths and field names together, so one
 * loading routine can serve the different departments. The pages read grid cells by number, so
 * moving a column here means changing their click handlers too.
 */
#include "further_results_queries.h"

#include "platform/db/sql_text.h"

namespace chart {

namespace {

// Nuclear medicine and pulmonary list the same columns.
ResultListLayout readingLayout(const char* procedure) {
    // The format starts with a blank column, so the eight widths and eight fields belong to
    // columns 1 to 8, in the same order as the headings.
    return {QString::fromLatin1(procedure),
            QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       "
                           "|<DR. Lastname |<DR. Firstname |<DR. Middlename |<Interpretation"),
            {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500},
            {QStringLiteral("TRANS. NO."), QStringLiteral("EXAM. NAME"), QStringLiteral("TRANS. DATE"),
             QStringLiteral("RESULT DATE"), QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"),
             QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation")}};
}

}  // namespace

const ResultListLayout& FurtherResultsQueries::rehabilitation() {
    static const ResultListLayout layout{
        QStringLiteral("STATION..Nurse_GetPT"),
        QStringLiteral(
            " |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT "),
        {1000, 1000, 2500, 1200, 2000, 2000, 2000},
        {QStringLiteral("REF. NO"), QStringLiteral("REQ. NO"), QStringLiteral("EXAM. NAME"),
         QStringLiteral("RESULT DATE"), QStringLiteral("Result"), QStringLiteral("INITIALEVALUATION"),
         QStringLiteral("Endorsement")}};
    return layout;
}

// Returned by reference to a static, because ReadingResultsPage keeps the reference as a member
// instead of a copy.
const ResultListLayout& FurtherResultsQueries::nuclear() {
    static const ResultListLayout layout = readingLayout("STATION..Nurse_GetNuclear");
    return layout;
}

const ResultListLayout& FurtherResultsQueries::pulmonary() {
    static const ResultListLayout layout = readingLayout("STATION..Nurse_GetPulmo");
    return layout;
}

// Headings and field names may differ: "Exam. No" shows the field Code. The section and file
// number must stay in columns 6 and 7, where viewReport reads them.
const ResultListLayout& FurtherResultsQueries::neurology() {
    static const ResultListLayout layout{
        QStringLiteral("STATION..Nurse_GetNeuro"),
        QStringLiteral(" |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request "
                       "No.|<Section|<File Number"),
        {1000, 3000, 2000, 1000, 1000, 1000, 1000},
        {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Request Date/Time"),
         QStringLiteral("Charge Slip"), QStringLiteral("Request No."), QStringLiteral("Section"),
         QStringLiteral("File Number")}};
    return layout;
}

// The id becomes part of the statement text, so it has to pass through db::quote.
QString FurtherResultsQueries::list(const ResultListLayout& layout, const QString& idNum) {
    return layout.procedure + QLatin1Char(' ') + db::quote(idNum);
}

NeurologyReport FurtherResultsQueries::neurologyReport(const QString& section, const QString& fileNumber,
                                                       const QString& hospNum) {
    const QString file = fileNumber.trimmed();
    // The comparison minds capitals: " A " opens the EEG report, while "a" or an empty section
    // falls through to the EMG report.
    if (section.trimmed() == QLatin1String("A")) return {QStringLiteral("EEGReport"), {file}, {}};
    // Both subreports take the same two values in this order, file number and then hospital
    // number; the main report takes the file number alone.
    const QVector<db::Value> data{file, hospNum.trimmed()};
    return {QStringLiteral("EMG-NCVReport"),
            {file},
            {{QStringLiteral("NCVDataReport"), data}, {QStringLiteral("EMGDataReport"), data}}};
}

}  // namespace chart
