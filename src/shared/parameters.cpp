#include "parameters.h"

#include "admission_billed.h"
#include "globals.h"
#include "platform/inhouse/current_user.h"

#include <cmath>
#include <optional>
#include <variant>

// The setup fields, spelt exactly as the rows carry them (matched case-sensitively).
struct ParameterFields {
    struct Field {
        const char* name;
        std::variant<bool clsParameters::*, QString clsParameters::*, qint32 clsParameters::*> property;
    };
    static const Field all[];
};

const ParameterFields::Field ParameterFields::all[] = {
    {"TOLMAllowInternationalRate", &clsParameters::AllowInternationalRate_},
    {"TOLMShowFluidIO", &clsParameters::ShowFluidIO_},
    {"TOLMAllowRevokeCM", &clsParameters::AllowRevokeCM_},
    {"BirCSlipFormat", &clsParameters::BirCSlipFormat_},
    {"FifteenCSlipFormat", &clsParameters::FifteenCSlipFormat_},
    {"TolmHas3rd4thDxFields", &clsParameters::Has3rd4thDxFields_},
    {"CSlipFormat", &clsParameters::NewCSlipFormat_},
    {"NurseAllowDecimalQty", &clsParameters::AllowDecimalQty_},
    {"DefaultDosage", &clsParameters::DefaultDosage_},
    {"RegulatedDrugsClassID", &clsParameters::RegulatedDrugsClassID_},
    {"CheckS2LicenseForRegulatedDrugs", &clsParameters::CheckS2LicenseForRegulatedDrugs_},
    {"PHCreditLimit", &clsParameters::PHCreditLimit_},
    {"TOLMUsePHCreditLimit", &clsParameters::UsePHCreditLimit_},
    {"TOLMCheckZPDFirstPackage", &clsParameters::CheckZPDFirstPackage_},
    {"TOLMHidePHCSSTATCol", &clsParameters::HidePHCSSTATCol_},
    {"TOLMShowZPackage", &clsParameters::ShowZPackage_},
    {"TOLMShowCF4", &clsParameters::ShowCF4_},
    {"DcrOrderValidateCF4", &clsParameters::DcrOrderValidateCF4_},
    {"AskForHAMADetails", &clsParameters::AskForHAMADetails_},
    {"CF4RequireStart", &clsParameters::RequireCF4Start_},
    {"AskForReasonTransfer", &clsParameters::AskForReasonTransfer_},
    {"NoPNFByPass", &clsParameters::NoPNFByPass_},
    {"CheckPNF", &clsParameters::CheckPNF_},
    {"TOLMAllowOpenCloseTank", &clsParameters::AllowOpenCloseTank_},
    {"TestServerIP", &clsParameters::TestServer_},
    {"LiveServerIP", &clsParameters::LiveServer_},
    {"HideServerIP", &clsParameters::HideServerIP_},
    {"PipeOXNoInitialCharge", &clsParameters::PipeOXNoInitialCharge_},
    {"RadioPortableAmount", &clsParameters::PortableAmount_},
    {"TOLMOXTankItemCode", &clsParameters::OXTankItemCode_},
    {"ChkUnpaidAssessDOrder", &clsParameters::ChkUnpaidAssessDOrder_},
    {"EnableTOLMHMORate", &clsParameters::EnableHMORate_},
    {"DisableRoomTransferNotice", &clsParameters::DisableRoomTransferNotice_},
    {"NurseHideCSPHRequestAmt", &clsParameters::HideCSPHRequestAmt_},
    {"TOLMUseICURatePostCharge", &clsParameters::UseICURatePostCharge_},
    {"UseICURatesClinical", &clsParameters::UseICURatesClinical_},
    {"ClinAssessRequireDx", &clsParameters::ClinAssessRequireDx_},
    {"HidePackageItemPrice", &clsParameters::HidePackageItemPrice_},
    {"OnlyShowPackageCSlip", &clsParameters::OnlyShowPackageCSlip_},
    {"DontMixPackages", &clsParameters::DontMixPackages_},
    {"NoDirectReturnSupplies", &clsParameters::NoDirectReturnSupplies_},
    {"NoPackageRevoke", &clsParameters::NoPackageRevoke_},
    {"NoPackageItemExclude", &clsParameters::NoPackageItemExclude_},
    {"DisablePackageIfNotTagged", &clsParameters::DisablePackageIfNotTagged_},
    {"DisableAutoUCaseHBPS", &clsParameters::DisableAutoUCaseHBPS_},
    {"InventoryRoomClassRate", &clsParameters::InventoryRoomClassRate_},
    {"TOLMShowDosagePostMedicines", &clsParameters::ShowDosagePostMedicines_},
};

clsParameters& clsParameters::instance() {
    static clsParameters parameters;
    return parameters;
}

void clsParameters::resetToDefaults() {
    *this = clsParameters();
}

namespace {

// A 32-bit whole number as VB's CLng reads it; nullopt when the text is not one.
std::optional<qint32> wholeNumber(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || number < -2147483648.5 || number >= 2147483647.5) return std::nullopt;
    return qint32(std::nearbyint(number));  // CLng rounds half to even
}

}  // namespace

void clsParameters::LoadParameters() {
    // Read into a fresh set and taken whole: rows that cannot be read leave
    // every parameter as the last load left it, never at a default that would
    // switch a station's check off.
    clsParameters read;
    std::optional<bool> zeroOnHand;
    db::Recordset rows = CurrentUser->sqlConnection().execute(
        QStringLiteral("select * from STATION..tbNurseSetup where status = '1'"));
    for (; !rows.eof(); rows.moveNext()) {
        const QString name = rows[QStringLiteral("Field")].toString();
        const QString value = rows[QStringLiteral("value")].toString();
        if (name == QLatin1String("TOLMAllowZeroOnHand")) {
            if (value == QLatin1String("1")) zeroOnHand = true;
            if (value == QLatin1String("0")) zeroOnHand = false;
            continue;
        }
        for (const ParameterFields::Field& field : ParameterFields::all) {
            if (name != QLatin1String(field.name)) continue;
            std::visit(
                [&read, &value](auto property) {
                    using T = std::remove_reference_t<decltype(read.*property)>;
                    if constexpr (std::is_same_v<T, bool>) {
                        if (value == QLatin1String("1")) read.*property = true;
                    } else if constexpr (std::is_same_v<T, QString>) {
                        if (!value.isEmpty()) read.*property = value;
                    } else if (!value.isEmpty()) {
                        // A number that will not convert leaves its default; later rows still apply.
                        if (auto number = wholeNumber(value)) read.*property = *number;
                    }
                },
                field.property);
            break;
        }
    }
    *this = read;
    if (zeroOnHand) AllowZeroOnHand = *zeroOnHand;
}

bool clsParameters::PatientBilled() {
    return WarnWhenAdmissionBilled(QStringLiteral(
        "The patient's account has already been closed. \n\nIf you have transactions to make, please "
        "notify the Billing staff immediately for further instructions."));
}
