// The code search windows and the diagnosis code check.
#pragma once

#include "code_search_doctors.h"
#include "code_search_records.h"
#include "create_component.h"

#include <QString>

namespace db {
class Connection;
}

namespace inhouse {

// Codrelis.clsCodeSearch: SearchListing(text, kind) settles on one code of
// the kind or lets the nurse pick one, then leaves it in the kind's record.
class clsCodeSearch : public Component {
public:
    QString MTS_Server;
    bool SearchMode = false;
    void Initialize_Classes() { initialised_ = true; }
    bool isInitialised() const { return initialised_; }
    db::Connection* Connection = nullptr;
    QString CompanyName;
    // The department whose other revenues the next kind-21 search lists.
    QString OtherSectionID;

    // True when a row was chosen; its record then holds it. False leaves
    // every record as it was. A kind the object does not list is False.
    // A typed entry that nothing begins with opens the search on it, so the
    // nurse sees that nothing was found and may look again.
    bool SearchListing(const QString& text, int kind, WhenNothingBegins nothing = WhenNothingBegins::Fail);

    CodeSearchDoctor DoctorRecord;              // kind 1
    CodeSearchDiet DietRecord;                  // kind 6
    CodeSearchStation StationRecord;            // kind 10
    CodeSearchCTExam CTExamRecord;              // kind 14
    CodeSearchDosage DosageRecord;              // kind 16
    CodeSearchHSExam HSExamRecord;              // kind 17
    CodeSearchLabExam LabExamRecord;            // kind 18
    CodeSearchNuclearExam NuclearExamRecord;    // kind 20
    CodeSearchOtherRevenue OtherRevenueRecord;  // kind 21
    CodeSearchPTExam PTExamRecord;              // kind 23
    CodeSearchRTSExam RTSExamRecord;            // kind 25
    CodeSearchUltrasound UltrasoundRecord;      // kind 27
    CodeSearchXrayExam XrayExamRecord;          // kind 29

private:
    void keep(int kind, const CodeSearchRow& row);

    bool initialised_ = false;
};

// Dralmo.ICDCodeSearch
class ICDCodeSearch : public Component {
public:
    db::Connection* ActiveConnection = nullptr;
    // The ICD 10 codes to look a diagnosis up in; nothing is handed back.
    void ValidateICDCode();
};

}  // namespace inhouse
