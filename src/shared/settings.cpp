#include "settings.h"

#include "globals.h"
#include "platform/db/time_out.h"
#include "platform/inhouse/current_user.h"
#include "platform/vb/vb.h"

#include <variant>

namespace {

using Values = HospitalSettingValues;

// One setting: its column and the value it feeds. A reset setting falls back
// to false (or 0) when its table's row says nothing of it; the others keep
// the last value read.
struct Setting {
    const char* column;
    std::variant<QString Values::*, bool Values::*, int Values::*, QDateTime Values::*> variable;
    bool reset;
};

const Setting kHospitalInfo[] = {
    {"Company", &Values::Company, false},
    {"Address1", &Values::Address1, false},
    {"Bygeneric", &Values::Bygeneric, false},
    {"MTSServerName", &Values::MTSServerName, false},
    {"IsNursePrint", &Values::IsNursePrint, true},
    {"PhoneNum", &Values::PhoneNum, false},
    {"ClientName", &Values::ClientName, false},
    {"IsLBDirectCharging", &Values::IsLBDirectCharging, true},
    {"IsXRDirectCharging", &Values::IsXRDirectCharging, true},
    {"IsUSDirectCharging", &Values::IsUSDirectCharging, true},
    {"IsCTDirectCharging", &Values::IsCTDirectCharging, true},
    {"IsHSDirectCharging", &Values::IsHSDirectCharging, true},
    {"IsShowAmount", &Values::IsShowAmount, true},
    {"IsPrintChargeSlip", &Values::IsPrintChargeSlip, true},
    {"IsCutoffClearance", &Values::IsCutoffClearance, true},
    {"CutoffClearanceTime", &Values::CutoffClearanceTime, false},
    {"IsValidateRoomTransfer", &Values::IsValidateRoomTransfer, true},
    {"IsAllowRoomTransferWithPendingRequest", &Values::IsAllowRoomTransferWithPendingRequest, true},
    {"ISAllowNursePostChargesIfCashBasis", &Values::ISAllowNursePostChargesIfCashBasis, true},
    {"IsAllowClinicalAssessmentWithoutValidation", &Values::IsAllowClinicalAssessmentWithoutValidation, true},
    {"IsAllowEntryOfReasonForCancellation", &Values::IsAllowEntryOfReasonForCancellation, true},
    {"IsAllowByPassClinicalDepartmentCashBasis", &Values::IsAllowByPassClinicalDepartmentCashBasis, true},
    {"PSIOxygenComputationType", &Values::PSIOxygenComputationType, true},
    {"isStat", &Values::isStat, true},
    {"IsAllowPostReturnTOLM", &Values::IsAllowPostReturnTOLM, true},
    {"IsAllowSupervisorCodeForCancellationOfCharges", &Values::IsAllowSupervisorCodeForCancellationOfCharges,
     true},
    {"AutoBillingDate", &Values::AutoBillingDate, true},
    {"IsAllowNurseToDischarge", &Values::IsAllowNurseToDischarge, true},
    {"AllowZeroOnHand", &Values::AllowZeroOnHand, true},
    {"PHQtyBaseFrequency", &Values::PHQtyBaseFrequency, true},
    {"IsCompanyPrice", &Values::IsCompanyPrice, true},
    {"HighAlert", &Values::HighAlert, true},
};

const Setting kNursingSettings[] = {
    {"PHICOneDay", &Values::PHICOneDay, true},
    {"NurseResultDispositionOnly", &Values::NurseResultDispositionOnly, true},
    {"NoRequestingAfterFinalNotice", &Values::NoRequestingAfterFinalNotice, true},
    {"ValidateUnusedMedClearance", &Values::ValidateUnusedMedClearance, true},
    {"PrintPHCSRequest", &Values::PrintPHCSRequest, true},
    {"AppendDrugDescCharge", &Values::AppendDrugDescCharge, true},
};

void resetSetting(Values& values, const Setting& setting) {
    if (!setting.reset) return;
    std::visit(
        [&values](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) values.*member = T(0);
        },
        setting.variable);
}

// A NULL is an error here, as reading it into a typed variable is: the value stays.
void readSetting(const db::Recordset& row, const Setting& setting, Values& values) {
    const db::Value& value = row[QString::fromLatin1(setting.column)];
    if (value.isNull()) throw db::Error(QStringLiteral("Invalid use of Null"));
    std::visit(
        [&value, &values](auto member) {
            auto& variable = values.*member;
            using T = std::remove_reference_t<decltype(variable)>;
            if constexpr (std::is_same_v<T, QString>)
                variable = value.toString();
            else if constexpr (std::is_same_v<T, bool>)
                variable = value.toBool();
            else if constexpr (std::is_same_v<T, int>)
                variable = int(qint16(value.toInt()));
            else
                variable = ui::CDate(value);
        },
        setting.variable);
}

// A table's first row into `values`, each column on its own: one that cannot
// be read leaves only its own value. A query that fails leaves every value of
// the table as the last read left it, and says why.
template <std::size_t N>
QString readFirstRow(const QString& sql, const Setting (&settings)[N], Values& values) {
    Values read = values;
    for (const Setting& setting : settings) resetSetting(read, setting);
    try {
        db::Recordset row = CurrentUser->sqlConnection().execute(sql);
        if (!row.eof()) {
            for (const Setting& setting : settings) {
                try {
                    readSetting(row, setting, read);
                } catch (const std::exception&) {
                }
            }
        }
    } catch (const std::exception& error) {
        if (db::IsTimeOut(error)) throw;
        return ErrorDescription(error);
    }
    values = read;
    return {};
}

// Why the settings could not be read whole, or nothing. A read that timed
// out ends the load there, what it had not read as it was, and is passed up.
QString loadSettings() {
    HospitalSettings.readWhole = false;
    Values read = HospitalSettings;
    QString fault =
        readFirstRow(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"), kHospitalInfo, read);
    const QString nursingFault = readFirstRow(
        QStringLiteral("Select PHICOneDay, NurseResultDispositionOnly, NoRequestingAfterFinalNotice, "
                       "ValidateUnusedMedClearance, PrintPHCSRequest, AppendDrugDescCharge "
                       "from STATION..tbNursing_Settings"),
        kNursingSettings, read);
    if (fault.isEmpty()) fault = nursingFault;
    // The station parameters override AllowZeroOnHand: unread, the override
    // last read stands rather than the hospital's own value.
    const bool zeroOnHand = AllowZeroOnHand;
    HospitalSettings = read;
    try {
        clsParameters::instance().LoadParameters();
    } catch (const std::exception& error) {
        AllowZeroOnHand = zeroOnHand;
        if (db::IsTimeOut(error)) throw;
        if (fault.isEmpty()) fault = ErrorDescription(error);
    }
    HospitalSettings.readWhole = fault.isEmpty();
    return fault;
}

}  // namespace

void Load_HospitalSettings() {
    // The values last read stand; only after a commit is a failure told.
    ui::TellPassedOver(loadSettings());
}

void Load_GatingSettings() {
    if (const QString fault = loadSettings(); !fault.isEmpty()) throw db::Error(fault);
}

void Require_GatingSettings() {
    if (!HospitalSettings.readWhole) Load_GatingSettings();
}
