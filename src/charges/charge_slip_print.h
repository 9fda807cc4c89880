// The charge slip on paper: the sixteen values of the slip templates, in the
// order of their parameter fields, the template of the paper the nurse
// chooses (the hospital's pre-printed form or blank paper), and the print.
#pragma once

#include "shared/report_printing.h"

#include <QString>

namespace charges {

inline const QString kPreprintedSlip = QStringLiteral("Charge_Slip_New.RPT");
inline const QString kBlankPaperSlip = QStringLiteral("Charge_Slip_BlankForm.RPT");

// The patient and admission the slip is for.
struct ChargeSlipPatient {
    QString name;
    QString hospNum;
    QString age;
    QString sex;
    QString membership;
    QString company;
    QString room;
    QString idNum;
    QString doctor;
    QString admType;
};

// One copy of the slip: its number, when it was charged and who prints it.
struct ChargeSlipCopy {
    QString slipNumber;
    QString chargeDate;  // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString userID;
    QString userName;
    bool reprint = false;
};

ReportParamArray ChargeSlipParams(const ChargeSlipPatient& patient, const ChargeSlipCopy& copy);

// The account company of an admission: "PERSONAL" when the patient pays.
QString AdmissionAccountCompany(const QString& idNum);

// Asks which paper ([YES] pre-printed form, [NO] blank paper: either answer
// prints), then shows the slip in the report viewer under the caption.
void PrintChargeSlip(const QString& question, const QString& caption, const ReportParamArray& params);

}  // namespace charges
