// The records the code search object leaves its chosen row in, one per kind,
// every field as text, named as the callers read them.
#pragma once

#include "code_search_window.h"

#include <QString>

namespace inhouse {

// The prices of a code for room classes A to H ("" where the code has none).
struct CodeRates {
    QString RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH;
    // The rate of a room class letter (trimmed; case as given); "" for another letter.
    QString rateOf(const QString& roomClass) const;
    void readRates(const CodeSearchRow& row);
};

struct CodeSearchDiet {
    QString ResultCode;
    QString Diet;
    QString Remarks;
};

struct CodeSearchStation {
    QString ResultCode;
    QString Station;
};

struct CodeSearchDosage {
    QString ResultCode;
    QString Frequency;  // the line's quantity where the dosage is charged
};

struct CodeSearchLabExam : CodeRates {
    QString ResultCode;
    QString LabExam;
    QString LabSectionID;
};

struct CodeSearchOtherRevenue : CodeRates {
    QString ResultCode;
    QString OtherRevenue;
};

struct CodeSearchUltrasound : CodeRates {
    QString ResultCode;
    QString UltraExam;
};

struct CodeSearchXrayExam : CodeRates {
    QString ResultCode;
    QString XrayExam;
};

// The examinations of the departments the chart reaches through their pickers.
struct CodeSearchCTExam : CodeRates {
    QString ResultCode;
    QString CTExam;
};

struct CodeSearchHSExam : CodeRates {
    QString ResultCode;
    QString HSExam;
};

struct CodeSearchNuclearExam : CodeRates {
    QString ResultCode;
    QString NuclearExam;
};

struct CodeSearchPTExam : CodeRates {
    QString ResultCode;
    QString PTExam;
};

// The pulmonary department's.
struct CodeSearchRTSExam : CodeRates {
    QString ResultCode;
    QString RTSExam;
};

}  // namespace inhouse
