// The medication windows on a hospital-sized database with years of
// pharmacy requests and doses: a medicine's look-up from its code to its
// checked row (under 20 ms), the save of a ten-line medicine request (under
// 100 ms), and the administered-medicines record's load with a medicine
// chosen, all four grids filled (under 100 ms). The chart's admission is
// given a long stay's medicines on top of the generated history.
#include "chart/frm_final.h"
#include "medication/administered_meds_queries.h"
#include "medication/frm_administered_meds.h"
#include "medication/frm_ph_entry.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid_config.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/script.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include "support/open_chart.h"
#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

using bench::sizedHospital;

constexpr int kStayMedicines = 60;  // processed requests of the chart's admission, three doses each

// The items and the stay below taken away again (and what a run stopped
// half-way left), so the admission's requests, which the request-status
// benchmark reads, stay as the data set was made.
void takeTheStayAway(db::Connection& hospital, const QString& idNum) {
    hospital.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvMaster WHERE ItemID LIKE 'BENCHMED%'"));
    const QString own = QStringLiteral("IdNum = '%1' AND RequestNum LIKE 'BM%'").arg(idNum);
    hospital.execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE ") + own);
    hospital.execute(QStringLiteral("DELETE FROM STATION..tbNursePatientMedicines WHERE ") + own);
    hospital.execute(QStringLiteral("DELETE FROM STATION..tbNurseAdministeredMeds WHERE IDNum = '%1' AND "
                                    "RequestNum LIKE 'BM%'")
                         .arg(idNum));
}

// Items the benchmarks request, and the admission's long stay of medicines;
// made for each benchmark and taken away after it.
void giveTheAdmissionAStay(db::Connection& hospital, const QString& idNum) {
    takeTheStayAway(hospital, idNum);
    for (int i = 1; i <= 20; ++i)
        hospital.execute(
            QStringLiteral(
                "INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, UnitPrice, OnHand, SectionID, "
                "Inactive) VALUES ('BENCHMED%1', 'BENCH MEDICINE %1 TAB', 12, 5000, '20', 0)")
                .arg(i, 2, 10, QLatin1Char('0')));
    const QDateTime first = QDateTime::currentDateTime().addDays(-30);
    hospital.BeginTrans();
    for (int n = 0; n < kStayMedicines; ++n) {
        const QString item = QStringLiteral("BENCHMED%1").arg(1 + n % 20, 2, 10, QLatin1Char('0'));
        const QString when = first.addSecs(qint64(n) * 8 * 3600).toString(Qt::ISODate);
        hospital.execute(
            QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, IdNum, ItemID, RevenueID, "
                           "Description, Dosage, Quantity, Amount, RequestDate, ProcessDate, StationID, "
                           "RecordStatus) VALUES ('BM%1', '%2', '%3', 'PH', 'BENCH MEDICINE TAB', 'TID', 4, "
                           "48, '%4', '%4', 'TLM', 'X')")
                .arg(n)
                .arg(idNum, item, when));
        for (int dose = 1; dose <= 3; ++dose)
            hospital.execute(
                QStringLiteral("INSERT INTO STATION..tbNurseAdministeredMeds (IDNum, ItemID, RequestNum, "
                               "Quantity, AdministeredDate, AdministeredBy, EnteredDate, EnteredBy) VALUES "
                               "('%1', '%2', 'BM%3', 1, '%4', 'N0103', '%4', 'N0103')")
                    .arg(idNum, item)
                    .arg(n)
                    .arg(first.addSecs(qint64(n) * 8 * 3600 + dose * 3600).toString(Qt::ISODate)));
    }
    hospital.CommitTrans();
}

// A signed-in station with the chart open on an admission in house, and the
// drug object, its pick list and the code search the medicine window uses.
struct OpenChart {
    inhouse::clsCurrentuser user;
    inhouse::clsPatientSearch patients;
    inhouse::clsCodeSearch codes;
    inhouse::clsDrug drug;
    inhouse::clsListDrugs drugList;
    frmFinal* chart = nullptr;
    QString idNum;

    OpenChart() {
        db::Connection& hospital = sizedHospital();
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients.InitConnection(hospital, QString());
        codes.Connection = &hospital;
        drug.InitConnect(hospital.ConnectionString());
        drugList.InitConnection(hospital.ConnectionString());
        CurrentUser = &user;
        PatientSearch = &patients;
        CodeSearch = &codes;
        DrugClass = &drug;
        DrugList = &drugList;
        Get_ServerDate();
        db::Recordset row = hospital.execute(
            QStringLiteral("SELECT TOP 1 P.IDNum, P.HospNum FROM PATIENT_DATA..tbPatient P INNER JOIN "
                           "PATIENT_DATA..tbPatient2 A ON A.IDNum = P.IDNum WHERE P.DischDate IS NULL AND "
                           "P.BillingDate IS NULL AND A.OkeyPH = 1 ORDER BY P.AdmDate"));
        if (row.eof()) return;
        idNum = row["IDNum"].toString();
        giveTheAdmissionAStay(hospital, idNum);
        SelectedPatient.PatientIdNum = idNum;
        SelectedPatient.PatientHospNum = row["HospNum"].toString();
        RequestChartReload(true);
        chart = bench::openChartWindow(row["HospNum"].toString(), idNum);
    }
    ~OpenChart() {
        bench::closeChartWindow(chart);
        if (!idNum.isEmpty()) takeTheStayAway(sizedHospital(), idNum);
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        CodeSearch = nullptr;
        DrugClass = nullptr;
        DrugList = nullptr;
    }

    frmPHEntry& medicineWindow() {
        frmPHEntry& entry = *ui::forms().get<frmPHEntry>();
        entry.IdNum = idNum;
        entry.HospNum = SelectedPatient.PatientHospNum;
        entry.Form_Show();
        PrintPHCSRequest = false;  // the slip waits in its viewer for the nurse
        return entry;
    }
};

template <class Form>
void unload() {
    if (ui::isLoaded<Form>()) ui::Unload(ui::forms().get<Form>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_MedicineItemLookUp_HospitalSized(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission in house");
    frmPHEntry* entry = &open.medicineWindow();
    bench::timeWaits(
        state, sizedHospital(),
        [&] {
            entry->typeIntoBox(QStringLiteral("BENCHMED01"));
            entry->txtEntry_KeyDown(ui::kKeyReturn);
            if (entry->mshflexEntry->TextMatrix(1, 2).isEmpty()) state.SkipWithError("the item was refused");
        },
        [&] {
            unload<frmPHEntry>();
            entry = &open.medicineWindow();
        });
    unload<frmPHEntry>();
}
BENCHMARK(BM_MedicineItemLookUp_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TenLineMedicineRequestSave_HospitalSized(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission in house");
    const QString own =
        QStringLiteral("IdNum = '%1' AND ItemID LIKE 'BENCHMED%' AND RequestNum LIKE 'N%'").arg(open.idNum);
    qint64 statements = 0;
    for (auto _ : state) {
        frmPHEntry& entry = open.medicineWindow();
        ui::FlexGrid& grid = *entry.mshflexEntry;
        grid.setRows(11);
        for (int row = 1; row <= 10; ++row) {
            const QStringList line{QStringLiteral("BENCHMED%1").arg(row, 2, 10, QLatin1Char('0')),
                                   "BENCH MEDICINE TAB",
                                   "TID",
                                   "3",
                                   "36",
                                   "",
                                   "0",
                                   "12",
                                   "N"};
            for (int col = 1; col <= 9; ++col) grid.setTextMatrix(row, col, line[col - 1]);
        }
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmRequestingDoctor"),
                                            [](QDialog&) {
                                                RequestingDoctorCode = QStringLiteral("D01");
                                                RequestingDoctorName = QStringLiteral("BENCH");
                                                return int(QDialog::Accepted);
                                            }),
                         ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog&) {
                             ValidatedUserID = QStringLiteral("N0102");
                             return int(QDialog::Accepted);
                         })};
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        entry.cmdMedOption_Click(0);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (ui::isLoaded<frmPHEntry>()) state.SkipWithError("the save was refused");
        unload<frmPHEntry>();
        // The next save finds no pending request of its items.
        sizedHospital().execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile WHERE ") + own);
        sizedHospital().execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE ") + own);
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_TenLineMedicineRequestSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// The record opened and a medicine chosen: the list, the transactions, the
// transaction's details and the doses.
void BM_AdministeredMedsGrids_HospitalSized(benchmark::State& state) {
    OpenChart open;
    if (open.chart == nullptr) return state.SkipWithError("no admission in house");
    bench::timeWaits(
        state, sizedHospital(),
        [&] {
            frmAdministeredMeds& record = *ui::forms().get<frmAdministeredMeds>();
            // A medicine of the stay given above, with its doses: the data
            // set's own requests of the admission may come first in the list.
            int row = 1;
            while (row + 1 < record.mshflexList->Rows() &&
                   !record.mshflexList->TextMatrix(row, medication::kMedRequestNum)
                        .startsWith(QLatin1String("BM")))
                ++row;
            record.mshflexList->setRow(row);
            record.mshflexList_Click();
            if (record.mshflexList->Rows() <= kStayMedicines ||
                record.mshflexDetails->TextMatrix(1, 1).isEmpty())
                state.SkipWithError("the stay's medicines are not listed");
        },
        [] { unload<frmAdministeredMeds>(); });
}
BENCHMARK(BM_AdministeredMedsGrids_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
