/*
 * Questions about one admission are put to the database over the current user's connection and
 * answered from whether a row came back or from one column of the first row. The SQL is built
 * here, with its values passed through db::quote, and run by ask; hasRow serves the checks for
 * which a row's existence is the whole answer. The billing checks go another way: they look at the
 * billing date of the shared PatientSearch admission, so they take no id and depend on which
 * patient is loaded there. No answer is kept, so each call reads again.
 */
#include "patient_checks.h"

#include "admission_billed.h"
#include "globals.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"

namespace {

db::Recordset ask(const QString& sql) {
    return CurrentUser->sqlConnection().execute(sql);
}

// "DB..procedure 'value'": the one-argument call the probes make.
QString call(const char* procedure, const QString& value) {
    return QString::fromLatin1(procedure) + QLatin1Char(' ') + db::quote(value);
}

// Looks only at whether a first row exists. A procedure that reported "no" as a row holding 0
// would count as true, so use this only where no row means no.
bool hasRow(const QString& sql) {
    return !ask(sql).eof();
}

// Only a check whose False makes the caller stricter may trap its own error:
// it answers False after the standard message. The checks that let an action
// through pass their error up, so the action stops there, unwritten.
template <class Check>
bool answerFalseOnError(Check check) {
    try {
        return check();
    } catch (const std::exception& error) {
        Show_Error(error);
        return false;
    }
}

}  // namespace

bool AdmissionBilled() {
    // Refreshed before the date is read, so the answer rests on the admission as it stands now,
    // not as it was when last loaded.
    PatientSearch->Admission.Refresh();
    return PatientSearch->Admission.BillingDate.isValid();
}

// True means both that the admission is billed and that the warning has been shown, so the caller
// can stop without a message of its own.
bool WarnWhenAdmissionBilled(const QString& warning) {
    if (!AdmissionBilled()) return false;
    ui::MsgBox(warning, ui::vbExclamation, QStringLiteral("Notification"));
    return true;
}

bool Check_AccountClosed() {
    return WarnWhenAdmissionBilled(QStringLiteral(
        "The patient's account has already been closed. \n\nIf you have transaction to make, please "
        "notify the Billing staff immediately for further instructions."));
}

bool Check_CompanyAccount(const QString& idNum) {
    db::Recordset row =
        ask(QStringLiteral("Select isnull(HospNum,'') as HospNum,isnull(AccountNum,'') as AccountNum "
                           " From PATIENT_DATA..tbpatient  Where Idnum = ") +
            db::quote(idNum));
    if (row.eof()) return false;
    // HospNum 1001 with AccountNum 1001 gives false; with AccountNum 2002 it gives true. Nulls
    // arrive as '', so two nulls compare equal.
    return row[QStringLiteral("AccountNum")].toString() != row[QStringLiteral("HospNum")].toString();
}

bool Check_MaintainedRoom(const QString& idNum) {
    return hasRow(call("STATION..sp_Nurse_Check_Maintained_Room", ui::Trim(idNum)));
}

bool Check_ReceivableUpdate(const QString& idNum) {
    db::Recordset row = ask(call("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate", ui::Trim(idNum)));
    // The eof test must stay on the left: it keeps the column from being read when the procedure
    // returned no row.
    return !row.eof() && row[QStringLiteral("IsReceivableUpdate")].toBool();
}

bool Check_SeniorCitizen(const QString& idNum) {
    return hasRow(call("Station..sp_Nurse_Check_Patient_IsSeniorCitizen", ui::Trim(idNum)));
}

bool Check_StationCashBasis(const QString& idNum) {
    db::Recordset row =
        ask(QStringLiteral("SELECT Isnull(OkeySU,0) as OKeySU FROM Patient_data..tbPatient2 WHERE IDNum =") +
            db::quote(ui::Trim(idNum)));
    // The column is read in reverse: 1 gives false, 0 or null gives true. A missing row gives
    // false too, so it is not taken for cash basis.
    return !row.eof() && !row[QStringLiteral("okeySU")].toBool();
}

bool Get_PatientsMed(const QString& idNum) {
    db::Recordset row =
        ask(QStringLiteral(
                "Select Isnull(PatientsMed,0) as PatientsMed from Patient_data..tbPatient2 where IDNum =") +
            db::quote(ui::Trim(idNum)));
    return !row.eof() && row[QStringLiteral("PatientsMed")].toBool();
}

bool Check_International(const QString& idNum) {
    db::Recordset row = ask(call("STATION..CheckIfInternational", idNum));
    // The text must be exactly Y; a row with anything else answers false, as does no row.
    return !row.eof() && row[QStringLiteral("isInternational")].toString() == QLatin1String("Y");
}

bool Check_ValidPHIC(const QString& idNum) {
    return hasRow(call("STATION..CheckIfValidPHICPatient", idNum));
}

bool Check_StayedOneDay(const QString& idNum) {
    if (hasRow(call("STATION..CheckIfStayedOneDay", idNum))) return true;
    ui::MsgBox(
        QStringLiteral("PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has "
                       "expired."),
        ui::vbInformation, QStringLiteral("Notification"));
    return false;
}

bool Check_CF4Required(const QString& idNum) {
    // A start date in the parameters limits the rule to admissions on or after it. When it is
    // blank the date query is skipped and Check_ValidPHIC alone decides.
    const QString start = clsParameters::instance().RequireCF4Start();
    if (!ui::Trim(start).isEmpty()) {
        // The id's last character picks the table: 12345B is looked up in tbOutPatient, 12345 in
        // tbPatient. The blank ending each name separates it from the WHERE joined on next.
        const QString table =
            idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("tbOutPatient ") : QStringLiteral("tbPatient ");
        // Style 121 cut to ten characters is yyyy-mm-dd, so comparing text follows date order as
        // long as the parameter is written the same way: '2024-03-05' passes a start of
        // '2024-03-01'. An id without a row in the chosen table also ends here with false.
        if (!hasRow(QStringLiteral("SELECT 1 FROM Patient_Data..") + table +
                    QStringLiteral("WHERE IDNum = ") + db::quote(idNum) +
                    QStringLiteral(" AND CONVERT(varchar(10),AdmDate,121) >= ") + db::quote(start)))
            return false;
    }
    return Check_ValidPHIC(idNum);
}

bool Check_HMO(const QString& idNum) {
    return answerFalseOnError([&] {
        // No row is a plain "not an HMO patient", not an error.
        db::Recordset row = ask(call("RADIOLOGY..Radiology_CheckIfHMO", ui::Trim(idNum)));
        return !row.eof() && row[QStringLiteral("Class")].toString() == QLatin1String("P");
    });
}

// A notice counts only while its status is F or P; one in another status is passed over.
bool Check_DischargeNotice(const QString& idNum) {
    return hasRow(QStringLiteral("SELECT TOP 1 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ") +
                  db::quote(ui::Trim(idNum)) +
                  QStringLiteral(" AND (RECORDSTATUS = 'F' OR RECORDSTATUS = 'P') "));
}

QString Get_PatientPackage(const QString& idNum, const QString& patientType) {
    // Any type other than I, an empty one included, reads the out-patient table.
    const QString table = ui::Trim(patientType) == QLatin1String("I")
                              ? QStringLiteral("Patient_data..tbPatient2 A")
                              : QStringLiteral("Patient_data..tbOutPatient A");
    db::Recordset row =
        ask(QStringLiteral("Select A.*,Isnull(B.Package,'') AS Package from ") + table +
            QStringLiteral(" Left Outer Join Build_file..tbCoADmPackage B On A.PackageID = B.PackageID "
                           "Where A.IDnum =") +
            db::quote(ui::Trim(idNum)));
    // The left join keeps the admission's row when its PackageID matches no package, which gives
    // ''. A null QString comes back only when the admission itself is not found; isEmpty() is true
    // for both.
    return row.eof() ? QString() : row[QStringLiteral("Package")].toString();
}
