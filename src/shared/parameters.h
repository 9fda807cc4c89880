// The station parameters: rows (Field, value) of STATION..tbNurseSetup read
// into flags, texts and numbers. One shared instance, created on first use.
#pragma once

#include <QString>
#include <QtGlobal>

class clsParameters {
public:
    static clsParameters& instance();

    bool AllowInternationalRate() const { return AllowInternationalRate_; }
    bool ShowFluidIO() const { return ShowFluidIO_; }
    bool AllowRevokeCM() const { return AllowRevokeCM_; }
    QString BirCSlipFormat() const { return BirCSlipFormat_; }
    bool FifteenCSlipFormat() const { return FifteenCSlipFormat_; }
    bool Has3rd4thDxFields() const { return Has3rd4thDxFields_; }
    QString NewCSlipFormat() const { return NewCSlipFormat_; }
    bool AllowDecimalQty() const { return AllowDecimalQty_; }
    QString DefaultDosage() const { return DefaultDosage_; }
    QString RegulatedDrugsClassID() const { return RegulatedDrugsClassID_; }
    bool CheckS2LicenseForRegulatedDrugs() const { return CheckS2LicenseForRegulatedDrugs_; }
    qint32 PHCreditLimit() const { return PHCreditLimit_; }
    bool UsePHCreditLimit() const { return UsePHCreditLimit_; }
    bool CheckZPDFirstPackage() const { return CheckZPDFirstPackage_; }
    bool HidePHCSSTATCol() const { return HidePHCSSTATCol_; }
    bool ShowZPackage() const { return ShowZPackage_; }
    bool ShowCF4() const { return ShowCF4_; }
    bool DcrOrderValidateCF4() const { return DcrOrderValidateCF4_; }
    bool AskForHAMADetails() const { return AskForHAMADetails_; }
    QString RequireCF4Start() const { return RequireCF4Start_; }
    bool AskForReasonTransfer() const { return AskForReasonTransfer_; }
    bool NoPNFByPass() const { return NoPNFByPass_; }
    bool CheckPNF() const { return CheckPNF_; }
    bool AllowOpenCloseTank() const { return AllowOpenCloseTank_; }
    QString TestServer() const { return TestServer_; }
    QString LiveServer() const { return LiveServer_; }
    bool HideServerIP() const { return HideServerIP_; }
    bool PipeOXNoInitialCharge() const { return PipeOXNoInitialCharge_; }
    qint32 PortableAmount() const { return PortableAmount_; }
    QString OXTankItemCode() const { return OXTankItemCode_; }
    bool ChkUnpaidAssessDOrder() const { return ChkUnpaidAssessDOrder_; }
    bool EnableHMORate() const { return EnableHMORate_; }
    bool DisableRoomTransferNotice() const { return DisableRoomTransferNotice_; }
    bool HideCSPHRequestAmt() const { return HideCSPHRequestAmt_; }
    bool UseICURatePostCharge() const { return UseICURatePostCharge_; }
    bool UseICURatesClinical() const { return UseICURatesClinical_; }
    bool ClinAssessRequireDx() const { return ClinAssessRequireDx_; }
    bool HidePackageItemPrice() const { return HidePackageItemPrice_; }
    bool OnlyShowPackageCSlip() const { return OnlyShowPackageCSlip_; }
    bool DontMixPackages() const { return DontMixPackages_; }
    bool NoDirectReturnSupplies() const { return NoDirectReturnSupplies_; }
    bool NoPackageRevoke() const { return NoPackageRevoke_; }
    bool NoPackageItemExclude() const { return NoPackageItemExclude_; }
    bool DisablePackageIfNotTagged() const { return DisablePackageIfNotTagged_; }
    bool DisableAutoUCaseHBPS() const { return DisableAutoUCaseHBPS_; }
    bool InventoryRoomClassRate() const { return InventoryRoomClassRate_; }
    bool ShowDosagePostMedicines() const { return ShowDosagePostMedicines_; }

    // Every active row applied in the server's order over the defaults. Throws
    // when the rows cannot be read, and then changes nothing; a row whose
    // number will not convert is skipped and the load goes on.
    void LoadParameters();
    // True (after its warning) when the shared patient object's admission
    // has been billed.
    bool PatientBilled();
    // Every parameter back to its default, as before the first load.
    void resetToDefaults();

private:
    friend struct ParameterFields;

    bool AllowInternationalRate_ = false;
    bool ShowFluidIO_ = false;
    bool AllowRevokeCM_ = false;
    QString BirCSlipFormat_;
    bool FifteenCSlipFormat_ = false;
    bool Has3rd4thDxFields_ = false;
    QString NewCSlipFormat_;
    bool AllowDecimalQty_ = false;
    QString DefaultDosage_;
    QString RegulatedDrugsClassID_;
    bool CheckS2LicenseForRegulatedDrugs_ = false;
    qint32 PHCreditLimit_ = 0;
    bool UsePHCreditLimit_ = false;
    bool CheckZPDFirstPackage_ = false;
    bool HidePHCSSTATCol_ = false;
    bool ShowZPackage_ = false;
    bool ShowCF4_ = false;
    bool DcrOrderValidateCF4_ = false;
    bool AskForHAMADetails_ = false;
    QString RequireCF4Start_;
    bool AskForReasonTransfer_ = false;
    bool NoPNFByPass_ = false;
    bool CheckPNF_ = false;
    bool AllowOpenCloseTank_ = false;
    QString TestServer_;
    QString LiveServer_;
    bool HideServerIP_ = false;
    bool PipeOXNoInitialCharge_ = false;
    qint32 PortableAmount_ = 100;
    QString OXTankItemCode_;
    bool ChkUnpaidAssessDOrder_ = false;
    bool EnableHMORate_ = false;
    bool DisableRoomTransferNotice_ = false;
    bool HideCSPHRequestAmt_ = false;
    bool UseICURatePostCharge_ = false;
    bool UseICURatesClinical_ = false;
    bool ClinAssessRequireDx_ = false;
    bool HidePackageItemPrice_ = false;
    bool OnlyShowPackageCSlip_ = false;
    bool DontMixPackages_ = false;
    bool NoDirectReturnSupplies_ = false;
    bool NoPackageRevoke_ = false;
    bool NoPackageItemExclude_ = false;
    bool DisablePackageIfNotTagged_ = false;
    bool DisableAutoUCaseHBPS_ = false;
    bool InventoryRoomClassRate_ = false;
    bool ShowDosagePostMedicines_ = false;
};
