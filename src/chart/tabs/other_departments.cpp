/*
 * Looks up what a line of the other-departments list stands for and composes the wording and
 * queries of the gate in front of it. OtherDepartmentOf turns the line into an OtherDepartment,
 * and that record then drives OtherDepartmentPick and OtherCashBasisRefusal, so a department's
 * wording lives in one table row. The query functions only build command text; running it and
 * judging the first row is left to the caller.
 */
#include "other_departments.h"

#include "platform/db/sql_text.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"

namespace chart {

namespace {

const QString kLongTail = QStringLiteral(" immediately for further instructions.....");

// The Picker rows leave the caption empty and bring a ready middle part. With charges "Physical
// Therapy" and credit false it reads "for ( Physical Therapy Charges ) by the Billing Officer. ".
// The credit flag also picks the closing sentence, so officer and closing agree.
OtherDepartment picker(const char* code, const char* name, const char* charges, bool credit) {
    return {QString::fromLatin1(code),
            QString::fromLatin1(name),
            OtherWindow::Picker,
            {},
            QStringLiteral("for ( %1 Charges ) by the %2 Officer. ")
                .arg(QLatin1String(charges),
                     credit ? QStringLiteral("Credit & Collection") : QStringLiteral("Billing")),
            credit};
}

OtherDepartment request(const char* code, const char* name, const char* caption, const char* charges) {
    return {
        QString::fromLatin1(code),
        QString::fromLatin1(name),
        OtherWindow::Request,
        QString::fromLatin1(caption),
        QStringLiteral("for ( %1 Charges ) by the Credit & Collection Officer. ").arg(QLatin1String(charges)),
        true};
}

}  // namespace

OtherDepartment OtherDepartmentOf(const QString& line) {
    // Built on the first call and kept; callers get copies of its rows.
    static const QVector<OtherDepartment> table{
        picker("PT", "Physical Therapy", "Physical Therapy", false),
        picker("CT", "CT-Scan ", "CT Scan", false),
        picker("NU", "Nuclear Medicine", "Nuclear Medicine", false),
        {QStringLiteral("NE"), QStringLiteral("Neurology"), OtherWindow::Neurology, {}, {}, false},
        picker("HS", "Heart Station", "Heart Station/Cardio", false),
        picker("AU", "Audiometry", "Audiometry", true),
        picker("PA", "Pulmonary", "Pulmonary/RTS", false),
        request("MI", "MAGNETIC RESONANCE IMAGING", "MRI Request Entry", "MRI"),
        request("WC", "CENTRE FOR WOMEN", "Centre for Women Request Entry", "Center For Women"),
    };
    // The match is exact, case included, so "pt" would take the unlisted path below.
    const QString code = ui::Right(line, 2);
    for (const OtherDepartment& department : table)
        if (department.code == code) return department;
    // "Dental Clinic   DC" gives code "DC" and name "Dental Clinic". The qMax matters for a line
    // under two characters, because QString::left with a negative count returns the whole string.
    const QString name = ui::Trim(line.left(qMax(0, int(line.size()) - 2)));
    // cashMiddle stays empty here, which tells OtherCashBasisRefusal to build the middle part from
    // the department name it is given.
    return {code, name, OtherWindow::Request, name, {}, true};
}

PickDepartment OtherDepartmentPick(const OtherDepartment& department) {
    PickDepartment pick;
    pick.code = department.code;
    pick.rightRefusal = QStringLiteral("Sorry you don't have access right to Request Exams.");
    pick.clearedHead = QStringLiteral("Patient is already cleared by (") + department.name +
                       QStringLiteral(" Department). ");
    pick.clearedTail = kLongTail;
    return pick;
}

QString OtherCashBasisRefusal(const OtherDepartment& department, const QString& departmentName) {
    const QString head = QStringLiteral("The patient's account has been placed under cash basis ");
    const QString tail =
        department.creditTail
            ? QStringLiteral("Please refer to Credit & Collection Department for further instructions.")
            : QStringLiteral(
                  "Please advise the patient/watcher to see the Billing staff immediately for "
                  "further instructions.");
    // Outside the typed entry the refusal runs on as one paragraph, relying on the spaces that end
    // head and cashMiddle; the typed entry puts each part on its own line.
    if (department.window != OtherWindow::Request) return head + department.cashMiddle + tail;
    const QString middle = department.cashMiddle.isEmpty()
                               ? QStringLiteral("for ( ") + departmentName +
                                     QStringLiteral(" ) by the Credit & Collection Officer. ")
                               : department.cashMiddle;
    return head + QLatin1Char('\r') + middle + QLatin1Char('\r') + tail;
}

QString MriCashBasisQuery(const QString& idNum) {
    return QStringLiteral("Select isnull(okeymri,0) OkeyMRI from patient_data..tbpatient2 where idnum =") +
           db::quote(ui::Trim(idNum));
}

// The column keeps the alias OkeyMRI, so a caller can read this answer and the MRI one by the same
// name.
QString WomensCentreCashBasisQuery(const QString& idNum) {
    return QStringLiteral("Select isnull(okeymammo,0) OkeyMRI from patient_data..tbpatient2 where idnum =") +
           db::quote(ui::Trim(idNum));
}

QString OtherDeptCashBasisQuery(const QString& idNum, const QString& code) {
    return QStringLiteral("STATION..sp_Nurse_Check_OtherDept_If_CashBasis ") + db::quote(ui::Trim(idNum)) +
           QLatin1Char(',') + db::quote(ui::Trim(code));
}

// The header's extern declaration gives this const external linkage; without it the name would be
// private to this source.
const QString kStatByPassOffer = QStringLiteral(
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
    "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
    "Do You want to Proceed?");

}  // namespace chart
