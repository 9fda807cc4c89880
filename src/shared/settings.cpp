#include "settings.h"

#include "globals.h"
#include "platform/inhouse/current_user.h"
#include "platform/vb/vb.h"

#include <variant>

namespace {

// One setting: its column and the variable it feeds. A reset setting falls
// back to false (or 0) at each load; the others keep the last value read.
struct Setting {
    const char* column;
    std::variant<QString*, bool*, int*, QDateTime*> variable;
    bool reset;
};

const Setting kHospitalInfo[] = {
    {"Company", &Company, false},
    {"Address1", &Address1, false},
    {"Bygeneric", &Bygeneric, false},
    {"MTSServerName", &MTSServerName, false},
    {"IsNursePrint", &IsNursePrint, true},
    {"PhoneNum", &PhoneNum, false},
    {"ClientName", &ClientName, false},
    {"IsLBDirectCharging", &IsLBDirectCharging, true},
    {"IsXRDirectCharging", &IsXRDirectCharging, true},
    {"IsUSDirectCharging", &IsUSDirectCharging, true},
    {"IsCTDirectCharging", &IsCTDirectCharging, true},
    {"IsHSDirectCharging", &IsHSDirectCharging, true},
    {"IsShowAmount", &IsShowAmount, true},
    {"IsPrintChargeSlip", &IsPrintChargeSlip, true},
    {"IsCutoffClearance", &IsCutoffClearance, true},
    {"CutoffClearanceTime", &CutoffClearanceTime, false},
    {"IsValidateRoomTransfer", &IsValidateRoomTransfer, true},
    {"IsAllowRoomTransferWithPendingRequest", &IsAllowRoomTransferWithPendingRequest, true},
    {"ISAllowNursePostChargesIfCashBasis", &ISAllowNursePostChargesIfCashBasis, true},
    {"IsAllowClinicalAssessmentWithoutValidation", &IsAllowClinicalAssessmentWithoutValidation, true},
    {"IsAllowEntryOfReasonForCancellation", &IsAllowEntryOfReasonForCancellation, true},
    {"IsAllowByPassClinicalDepartmentCashBasis", &IsAllowByPassClinicalDepartmentCashBasis, true},
    {"PSIOxygenComputationType", &PSIOxygenComputationType, true},
    {"isStat", &isStat, true},
    {"IsAllowPostReturnTOLM", &IsAllowPostReturnTOLM, true},
    {"IsAllowSupervisorCodeForCancellationOfCharges", &IsAllowSupervisorCodeForCancellationOfCharges, true},
    {"AutoBillingDate", &AutoBillingDate, true},
    {"IsAllowNurseToDischarge", &IsAllowNurseToDischarge, true},
    {"AllowZeroOnHand", &AllowZeroOnHand, true},
    {"PHQtyBaseFrequency", &PHQtyBaseFrequency, true},
    {"IsCompanyPrice", &IsCompanyPrice, true},
    {"HighAlert", &HighAlert, true},
};

const Setting kNursingSettings[] = {
    {"PHICOneDay", &PHICOneDay, true},
    {"NurseResultDispositionOnly", &NurseResultDispositionOnly, true},
    {"NoRequestingAfterFinalNotice", &NoRequestingAfterFinalNotice, true},
    {"ValidateUnusedMedClearance", &ValidateUnusedMedClearance, true},
    {"PrintPHCSRequest", &PrintPHCSRequest, true},
    {"AppendDrugDescCharge", &AppendDrugDescCharge, true},
};

void resetSetting(const Setting& setting) {
    if (!setting.reset) return;
    std::visit(
        [](auto* variable) {
            using T = std::remove_pointer_t<decltype(variable)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) *variable = T(0);
        },
        setting.variable);
}

// A NULL is an error here, as reading it into a typed variable is: the variable keeps its value.
void readSetting(const db::Recordset& row, const Setting& setting) {
    const db::Value& value = row[QString::fromLatin1(setting.column)];
    if (value.isNull()) throw db::Error(QStringLiteral("Invalid use of Null"));
    std::visit(
        [&value](auto* variable) {
            using T = std::remove_pointer_t<decltype(variable)>;
            if constexpr (std::is_same_v<T, QString>)
                *variable = value.toString();
            else if constexpr (std::is_same_v<T, bool>)
                *variable = value.toBool();
            else if constexpr (std::is_same_v<T, int>)
                *variable = int(qint16(value.toInt()));
            else
                *variable = ui::CDate(value);
        },
        setting.variable);
}

// Each column on its own: one that cannot be read leaves only its own variable.
// Returns why the row could not be read at all, or nothing.
template <std::size_t N>
QString readFirstRow(const QString& sql, const Setting (&settings)[N]) {
    try {
        db::Recordset row = CurrentUser->sqlConnection().execute(sql);
        if (row.eof()) return {};
        for (const Setting& setting : settings) {
            try {
                readSetting(row, setting);
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception& error) {
        return ErrorDescription(error);
    }
    return {};
}

QString loadSettings() {
    for (const Setting& setting : kHospitalInfo) resetSetting(setting);
    for (const Setting& setting : kNursingSettings) resetSetting(setting);

    const QString hospitalFault =
        readFirstRow(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"), kHospitalInfo);
    const QString nursingFault = readFirstRow(
        QStringLiteral("Select PHICOneDay, NurseResultDispositionOnly, NoRequestingAfterFinalNotice, "
                       "ValidateUnusedMedClearance, PrintPHCSRequest, AppendDrugDescCharge "
                       "from STATION..tbNursing_Settings"),
        kNursingSettings);
    try {
        clsParameters::instance().LoadParameters();
    } catch (const std::exception&) {
        // Settings never stop the screen that reloads them.
    }
    return hospitalFault.isEmpty() ? nursingFault : hospitalFault;
}

}  // namespace

void Load_HospitalSettings() {
    (void)loadSettings();
}

void Load_GatingSettings() {
    if (const QString fault = loadSettings(); !fault.isEmpty()) throw db::Error(fault);
}
