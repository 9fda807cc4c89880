// The decisions of the discharge list, as plain functions over values: when
// the 24-hour PhilHealth stay is asked, whether a discharge date lies in the
// stay, whether a reason is long enough, which reason rows a disposition
// writes, and the station log's remark of a discharge.
#pragma once

#include "platform/db/column_widths.h"

#include <QDateTime>
#include <QString>

namespace discharge {

// What the result and disposition options hold when the save looks at them
// (also in list mode, where they are hidden and hold the codes loaded).
struct StayExemptions {
    bool died = false;
    bool transferred = false;
    bool absconded = false;
    bool dama = false;
};

// The PhilHealth stay is asked only while the station keeps the 24-hour rule,
// no override is granted, and the patient neither died nor left another way
// than an ordinary discharge.
bool IsStayAsked(bool phicOneDay, bool overrideGranted, const StayExemptions& options);

// The admission not later than the discharge, the discharge not later than the
// server's clock, all three taken to the second.
bool IsDischargeDateWithinStay(const QDateTime& admitted, const QDateTime& discharge,
                               const QDateTime& server);

enum class ReasonLength { Fine, Empty, TooShort };
// A reason of fewer than eight characters (trimmed) says too little.
ReasonLength CheckReasonLength(const QString& reason);

// The widths of the columns the discharge list's and the instructions sheet's
// free text is saved to: a box never holds more than its column takes.
inline constexpr int kFinalDiagnosisLength = db::width::kFinalDiagnosis;
inline constexpr int kReferredToLength = db::width::kReferredTo;
inline constexpr int kTransferReasonLength = db::width::kReasonReferredTo;
inline constexpr int kHAMAReasonLength = db::width::kHAMAReason;
inline constexpr int kInstructionsLength = db::width::kDischargeInstructions;
inline constexpr int kCheckUpLength = db::width::kCheckUp;

// The final diagnosis box as the save reads it: line breaks dropped, then trimmed.
QString FinalDiagnosisText(const QString& box);

// The reason rows a disposition writes: DAMA/HAMA (5) keeps its reason and
// clears the transfer; a transfer (2) keeps destination and reason and clears
// the DAMA/HAMA reason; any other clears both.
struct ReasonWrites {
    QString transferReason;
    QString transferredTo;
    QString hamaReason;
    bool transferFirst = true;  // the transfer row is written before the DAMA/HAMA row
};
ReasonWrites ReasonsToWrite(const QString& disposition, const QString& reason, const QString& transferTo);

// The station log's remark of a discharge list save, alike in both modes. It
// says what was stored: a diagnosis no history row took is named as not saved.
QString DischargeLogRemark(const QString& result, const QString& finalDiagnosis, bool diagnosisStored,
                           const QString& disposition, const QString& reason, const QString& transferTo);

}  // namespace discharge
