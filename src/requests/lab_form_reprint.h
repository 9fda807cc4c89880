// The save and print of a laboratory request form again, for the exams posted
// under one charge slip of the chart's admission. The follow-up dialog of a
// print and the list of posted exams do it alike but for what the variant
// names.
#pragma once

#include <QString>

namespace requests {

struct LabFormVariant {
    bool typeAsWord;          // the lines carry "STAT"/"ROUTINE" rather than the type as read
    bool accountOfAdmission;  // the admission's account number rather than the patient's
    QString templateName;
    QString caption;
};

extern const LabFormVariant kPrintRequestFormVariant;  // frmPrintRequestForm
extern const LabFormVariant kReprintLabFormVariant;    // frmReprintLabForm

// Writes the slip's exams as the user's form lines (all of them or, on a
// failure, none: the failure then reaches the caller) and prints the form
// straight to the printer. A slip with no posted exam does nothing.
void Reprint_RequestForm(const LabFormVariant& variant, const QString& referenceNum);

}  // namespace requests
