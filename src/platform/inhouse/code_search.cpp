/*
 * Runs a code search for a listing number and leaves the chosen row in the record of that kind.
 * SearchListing finds the kind's description, hands the text to SearchCodes and passes the row it
 * settles on to keep, which copies the columns by name into one record. Doctors go through
 * SearchDoctors, which fills DoctorRecord itself. Connection must be set before a listed kind is
 * searched, and OtherSectionID before other revenues are. A search that returns false leaves the
 * records as they were.
 */
#include "platform/db/error.h"
#include "platform/ui/modal.h"
#include "platform/vb/vb.h"
#include "search_objects.h"

namespace inhouse {

namespace {

// A column missing from the row reads as an empty string and raises no error, so the name must
// match the select's alias letter for letter.
QString field(const CodeSearchRow& row, const char* name) {
    return row.value(QLatin1String(name));
}

// A priced code's record: its code, its description under the kind's own name, its rates.
template <class Record>
void keepPriced(Record& record, QString Record::*description, const CodeSearchRow& row, const char* name) {
    // Clearing comes first, so a field outside this helper, such as LabSectionID, must be filled
    // after the call.
    record = {};
    record.readRates(row);
    record.ResultCode = field(row, "ResultCode");
    record.*description = field(row, name);
}

}  // namespace

QString CodeRates::rateOf(const QString& roomClass) const {
    const QString letter = ui::Trim(roomClass);
    const QString* rates[] = {&RateA, &RateB, &RateC, &RateD, &RateE, &RateF, &RateG, &RateH};
    if (letter.size() != 1) return {};
    // " C " trims to "C" and gives index 2, RateC; a small "c" gives 34 and so an empty string.
    const int index = letter.at(0).unicode() - 'A';
    return index >= 0 && index < 8 ? *rates[index] : QString();
}

void CodeRates::readRates(const CodeSearchRow& row) {
    QString* rates[] = {&RateA, &RateB, &RateC, &RateD, &RateE, &RateF, &RateG, &RateH};
    // Index 2 reads "RateC". Kinds that select five rates have no RateF to RateH in the row, so
    // those become empty.
    for (int i = 0; i < 8; ++i) *rates[i] = row.value(QStringLiteral("Rate") + QChar('A' + i));
}

bool clsCodeSearch::SearchListing(const QString& text, int kind, WhenNothingBegins nothing) {
    const CodeSearchKind* listing = codeSearchKind(kind);
    if (listing == nullptr) return false;
    if (Connection == nullptr) throw db::Error(QStringLiteral("The code search has no connection."));
    if (kind == kDoctorListing) return SearchDoctors(*Connection, text, DoctorRecord, nothing);
    CodeSearchRow row;
    // Other revenues are the one listing with a section column; an empty OtherSectionID leaves
    // them unlimited.
    const QString section = kind == kOtherRevenueListing ? ui::Trim(OtherSectionID) : QString();
    if (!SearchCodes(*Connection, *listing, text, section, row, {}, nothing)) return false;
    keep(kind, row);
    return true;
}

// Doctors have no case here because SearchListing returns before reaching this step for them.
void clsCodeSearch::keep(int kind, const CodeSearchRow& row) {
    const QString code = field(row, "ResultCode");
    switch (kind) {
        case kDietListing:
            DietRecord = {code, field(row, "Diet"), field(row, "Remarks")};
            break;
        case kStationListing:
            StationRecord = {code, field(row, "Station")};
            break;
        case kDosageListing:
            DosageRecord = {code, field(row, "Frequency")};
            break;
        case kLabExamListing:
            keepPriced(LabExamRecord, &CodeSearchLabExam::LabExam, row, "LabExam");
            LabExamRecord.LabSectionID = field(row, "LabSectionID");
            break;
        case kOtherRevenueListing:
            keepPriced(OtherRevenueRecord, &CodeSearchOtherRevenue::OtherRevenue, row, "OtherRevenue");
            break;
        case kUltrasoundListing:
            keepPriced(UltrasoundRecord, &CodeSearchUltrasound::UltraExam, row, "UltraExam");
            break;
        case kXrayExamListing:
            keepPriced(XrayExamRecord, &CodeSearchXrayExam::XrayExam, row, "XrayExam");
            break;
        case kCTExamListing:
            keepPriced(CTExamRecord, &CodeSearchCTExam::CTExam, row, "CTExam");
            break;
        case kHSExamListing:
            keepPriced(HSExamRecord, &CodeSearchHSExam::HSExam, row, "HSExam");
            break;
        case kNuclearExamListing:
            keepPriced(NuclearExamRecord, &CodeSearchNuclearExam::NuclearExam, row, "NuclearExam");
            break;
        case kPTExamListing:
            keepPriced(PTExamRecord, &CodeSearchPTExam::PTExam, row, "PTExam");
            break;
        case kRTSExamListing:
            keepPriced(RTSExamRecord, &CodeSearchRTSExam::RTSExam, row, "RTSExam");
            break;
        default:
            break;
    }
}

void ICDCodeSearch::ValidateICDCode() {
    if (ActiveConnection == nullptr)
        throw db::Error(QStringLiteral("The diagnosis search has no connection."));
    // The empty text opens the window on the whole list of diagnoses.
    CodeSearchWindow window(*ActiveConnection, diagnosisCodes(), QString());
    ui::showModal(window);
}

}  // namespace inhouse
