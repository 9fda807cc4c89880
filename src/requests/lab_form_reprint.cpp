/*
 * Reads the exams posted under one charge slip, turns the rows into form lines, replaces the
 * user's earlier lines with them in one transaction and then prints the form. The variant chooses
 * how the type and account number are sent and which template and caption are used; the flow is
 * the same for both. The open chart window, PatientSearch and CurrentUser supply the rest, so they
 * must describe the same admission when the work starts.
 */
#include "lab_form_reprint.h"

#include "lab_form_queries.h"

#include "chart/frm_final.h"
#include "chart/lab_request_form.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/report_printing.h"

#include <QLineEdit>
#include <vector>

namespace requests {

// Values follow the member order of LabFormVariant: type as a word, account of the admission,
// template, caption.
const LabFormVariant kPrintRequestFormVariant{true, true, QStringLiteral("LabRequestForm.RPT"),
                                              QStringLiteral("REPRINT LABORATORY REQUEST FORM")};
const LabFormVariant kReprintLabFormVariant{false, false, QStringLiteral("LabRequestForm_Reprint.RPT"),
                                            QStringLiteral("RE-PRINT LABORATORY REQUEST FORM")};

namespace {

// Reads the row the recordset stands on, so it must be called before moveNext.
QString field(db::Recordset& rows, const char* name) {
    return ui::Nz(rows[QString::fromLatin1(name)]);
}

// Takes the type as it was read from the slip, even when the variant saved the lines with the word
// instead.
void Print_RequestForm(const LabFormVariant& variant, const QString& type, const QString& sectionID,
                       const QString& referenceNum) {
    // Called once the form's lines are saved: they stand whatever the printing does.
    AfterSave(QStringLiteral("The laboratory request form was saved but could not be printed"), [&] {
        const frmFinal& chart = *ui::forms().get<frmFinal>();
        // ReportParams is shared state and is overwritten here, so it has to be filled just before
        // Load_Report receives it.
        ReportParams =
            chart::LabRequestFormParams({chart.txtPno->text(), chart.txtId->text(), chart.txtPatient->text(),
                                         chart.txtAge->text(), chart.txtSex->text(), chart.txtRoom->text(),
                                         PatientSearch->Admission.Room.Accomodation.Description, referenceNum,
                                         type, chart.txtDoctor2->text(), sectionID});
        Load_Report(ProgramReportPath(variant.templateName), ReportParams);
        Show_Report(false, variant.caption, true, false);
    });
}

}  // namespace

void Reprint_RequestForm(const LabFormVariant& variant, const QString& referenceNum) {
    const QString idNum = ui::forms().get<frmFinal>()->txtId->text();
    db::Recordset rows = hospital_query::Ask(
        LabFormQueries::postedExams(idNum, CurrentStationID, referenceNum, LabFormQueries::Posted::OfSlip));
    // Returning here leaves the user's earlier lines alone and guarantees at least one line for
    // lines.back() below.
    if (rows.eof()) return;

    const QString employee = CurrentUser->EmployeeCode;
    // These three come from the first row, so they are read before the loop moves the recordset to
    // its end.
    const QString type = field(rows, "Type");
    const QString transplantID = field(rows, "TRANSPLANT");
    const QString dialysisID = field(rows, "DIALYSIS");
    const inhouse::clsPatientSearch& patient = *PatientSearch;
    const QString account = variant.accountOfAdmission ? patient.Admission.Account.AccountNumber
                                                       : patient.PatientMaster.Account.AccountNumber;
    // Every row is turned into a line before the transaction opens, so a failure while reading
    // changes nothing.
    std::vector<LabFormLine> lines;
    for (; !rows.eof(); rows.moveNext())
        // Every line carries the first line's type.
        lines.push_back({field(rows, "Code"), field(rows, "Specimen"), field(rows, "Section"),
                         field(rows, "NURSE"), variant.typeAsWord ? chart::LabRequestType(type) : type,
                         account, field(rows, "RequestNum"), patient.Admission.AttendingDoctor1.Code,
                         rows[QStringLiteral("CHARGE DATE")].toDateTime()});

    // A form is printed from whole lines only: the user's earlier lines go
    // with the new ones written, or stay as they were.
    db::Connection& connection = CurrentUser->sqlConnection();
    // The clearing statement is given only the employee and cannot tell old lines from new, so it
    // has to run before the saves.
    db::atomically(connection, [&] {
        connection.execute(LabFormQueries::cleanUp(employee));
        for (const LabFormLine& line : lines) connection.execute(LabFormQueries::saveLine(line, employee));
    });
    // Reached only when the transaction went through; a failure there leaves by exception and
    // nothing is printed.
    chart::SetLabFormStatusTexts(transplantID, dialysisID);
    Print_RequestForm(variant, type, lines.back().section, ui::Trim(referenceNum));
}

}  // namespace requests
