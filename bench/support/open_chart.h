// A signed-in station with the chart open on an admission in house of the
// hospital-sized data set, for the benchmarks of the chart's windows.
#pragma once

#include "chart/frm_final.h"
#include "chart/frm_remarks.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/script.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

#include "sized_hospital.h"

#include <QCoreApplication>
#include <QTimer>

namespace bench {

// The exams the benchmarks order, when the data set has none of its own.
inline void ensureExams(db::Connection& hospital) {
    if (!hospital.execute(QStringLiteral("SELECT TOP 1 XrayexamID FROM BUILD_FILE..tbCoXrayExam")).eof())
        return;
    for (int i = 1; i <= 12; ++i)
        hospital.execute(
            QStringLiteral("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayexamID, Description, Status, "
                           "Common, RateA, RateB, RateC) VALUES ('B%1', 'BENCH VIEW %1', 'A', 'Y', "
                           "400, 350, 300)")
                .arg(i, 3, 10, QLatin1Char('0')));
}

// Opens the chart on the admission's first tab and waits until its loading timer is done.
inline frmFinal* openChartWindow(const QString& hospNum, const QString& idNum) {
    frmFinal* chart = ui::forms().get<frmFinal>();
    chart->OpenAdmission(hospNum, idNum, frmFinal::kSendRequests);
    while (chart->Timer1->isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return chart;
}

// Unloads the chart (when one was opened) and lets its deletion run.
inline void closeChartWindow(frmFinal* chart) {
    if (chart != nullptr) ui::Unload(chart);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A signed-in station with the chart open on an admission in house.
struct OpenChart {
    inhouse::clsCurrentuser user;
    inhouse::clsPatientSearch patients;
    inhouse::clsCodeSearch codes;
    frmFinal* chart = nullptr;

private:
    static void setRights(db::Connection& hospital, const QString& rights) {
        hospital.execute(QStringLiteral("DELETE STATION..tbNurseUserRights WHERE EmployeeID = 'N0102'"));
        hospital.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) "
                                        "VALUES ('N0102', %1)")
                             .arg(db::quote(rights)));
    }
    QString idNum;
    db::Value okeyXray;
    bool hadRights = false;
    QString savedRights;

public:

    explicit OpenChart(int admission) {
        db::Connection& hospital = sizedHospital();
        ensureExams(hospital);
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients.InitConnection(hospital, QString());
        codes.Connection = &hospital;
        CurrentUser = &user;
        PatientSearch = &patients;
        CodeSearch = &codes;
        Get_ServerDate();
        db::Recordset row = hospital.execute(
            QStringLiteral("SELECT TOP %1 P.IDNum, P.HospNum FROM PATIENT_DATA..tbPatient P INNER JOIN "
                           "PATIENT_DATA..tbPatient2 A ON A.IDNum = P.IDNum WHERE P.DischDate IS NULL AND "
                           "P.BillingDate IS NULL ORDER BY P.AdmDate DESC")
                .arg(admission));
        for (int i = 1; i < admission && !row.eof(); ++i) row.moveNext();
        if (row.eof()) return;
        // The x-ray department may charge this account, and the nurse holds
        // the rights of the orders; both put back when the chart closes, so
        // the data set opens in the program as it was generated.
        idNum = row["IDNum"].toString();
        okeyXray = hospital.execute(QStringLiteral("SELECT OkeyXray FROM PATIENT_DATA..tbPatient2 WHERE IDNum = %1")
                                        .arg(db::quote(idNum)))[0];
        db::Recordset rights = hospital.execute(
            QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = 'N0102'"));
        if (!rights.eof()) savedRights = rights[0].toString();
        hadRights = !rights.eof();
        hospital.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 1 WHERE IDNum = %1")
                             .arg(db::quote(idNum)));
        setRights(hospital, QStringLiteral("|1|2|"));
        SelectedPatient.PatientIdNum = row["IDNum"].toString();
        SelectedPatient.PatientHospNum = row["HospNum"].toString();
        RequestChartReload(true);
        chart = openChartWindow(row["HospNum"].toString(), row["IDNum"].toString());
    }
    ~OpenChart() {
        closeChartWindow(chart);
        if (!idNum.isEmpty()) {
            db::Connection& hospital = sizedHospital();
            hospital.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = %1 WHERE IDNum = %2")
                                 .arg(db::sqlLiteral(okeyXray), db::quote(idNum)));
            if (hadRights)
                setRights(hospital, savedRights);
            else
                hospital.execute(QStringLiteral("DELETE STATION..tbNurseUserRights WHERE EmployeeID = 'N0102'"));
        }
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        CodeSearch = nullptr;
    }
};

// The remarks dialog closed with Enter, as the nurse does after a pick.
inline ui::Script::Entry remarksEnter() {
    return ui::Script::dialog(QStringLiteral("frmRemarks"), [](QDialog& dialog) {
        static_cast<frmRemarks&>(dialog).Command1_Click();
        return int(QDialog::Accepted);
    });
}

}  // namespace bench
