// The returns on a hospital-sized database with years of stock cards: the
// posted list of an admission with its history (under 100 ms) and the post of
// a ten-line return under one credit memo (under 100 ms). What the runs add
// goes again at the end.
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_lists.h"
#include "platform/inhouse/patient_search.h"
#include "platform/report/report.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "returns/frm_list_posted.h"
#include "returns/frm_return.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include "support/hospital_setting.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

namespace {

using bench::sizedHospital;

// Marks the stock cards of this benchmark. The clean-up finds them by this number, so seeding and
// return lines must both use it.
const QString kSlip = QStringLiteral("BRT00001");

// A signed-in station, the objects the returns use, and ten items issued on
// one slip to the admission in house with the most stock cards.
struct Returns {
    // The post asks no supervisor's code, as at a hospital that asks none.
    bench::HeldHospitalSetting noSupervisorCode{
        QStringLiteral("IsAllowSupervisorCodeForCancellationOfCharges"), 0};
    // The global pointers are set to these members, so no window that reads the globals may
    // outlive this object. The destructor unloads the windows before it clears the pointers.
    inhouse::clsCurrentuser user;
    inhouse::clsDrug drug;
    inhouse::clsIssuedMedicines issued;
    inhouse::Patient patient;
    inhouse::clsPatientSearch patients;
    // Empty when no admission in house has a stock card. The benchmarks then skip, and the
    // destructor has no rows to remove.
    QString idNum;
    // Set only when the constructor had to insert the credit memo counter, so that a counter
    // already in the database is left alone.
    bool counterAdded = false;

    Returns() {
        db::Connection& hospital = sizedHospital();
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        drug.InitConnect(hospital.ConnectionString());
        issued.InitConnection(hospital.ConnectionString());
        patient.InitConnect(hospital.ConnectionString());
        patients.InitConnection(hospital, QString());
        CurrentUser = &user;
        PatientSearch = &patients;
        DrugClass = &drug;
        IssuedMeds = &issued;
        PatientInfo = &patient;
        // As at sign-in: the post then decides on the settings in hand.
        Load_HospitalSettings();
        // Discharged patients are left out by the join, and the remaining admissions are ranked by
        // their number of cards, so the figures come from the longest history in house.
        db::Recordset row = hospital.execute(QStringLiteral(
            "SELECT TOP 1 S.IdNum FROM INVENTORY..tbInvStockCard S INNER JOIN PATIENT_DATA..tbPatient P ON "
            "P.IDNum = S.IdNum WHERE P.DischDate IS NULL GROUP BY S.IdNum ORDER BY COUNT(*) DESC"));
        // Leaves before anything is seeded. The object is still complete, so its destructor runs
        // and clears the globals set above.
        if (row.eof()) return;
        idNum = row["IdNum"].toString();
        // What a run stopped half-way left goes first.
        removeBenchRows();
        // The counter row is added only to an empty table; a hospital that already has one keeps
        // its own numbering.
        if (hospital.execute(QStringLiteral("SELECT CreditMemo FROM INVENTORY..tbInvCMNumber")).eof()) {
            hospital.execute(
                QStringLiteral("INSERT INTO INVENTORY..tbInvCMNumber (CreditMemo, AdjustmentSlip) "
                               "VALUES (900001, 900001)"));
            counterAdded = true;
        }
        for (int i = 1; i <= 10; ++i) {
            // The number is padded to two digits, giving BENCHRT01 to BENCHRT10. The return lines
            // build the same codes, and the deletes match them by the prefix BENCHRT.
            const QString item = QStringLiteral("BENCHRT%1").arg(i, 2, 10, QLatin1Char('0'));
            hospital.execute(
                QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, UnitPrice, "
                               "SectionID) VALUES (%1, 'BENCH RETURN', 10, '20')")
                    .arg(db::quote(item)));
            // The stock it was issued from, which the return goes back to.
            hospital.execute(
                QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (ItemID, LocationID, OnHand, Inactive) "
                               "VALUES (%1, 'PH', 1000, 0)")
                    .arg(db::quote(item)));
            // The amount is 1000 units at the master's price of 10. No credit memo number is set,
            // which is how forgetReturns() tells this issue from the returns posted against it and
            // leaves it in place.
            hospital.execute(
                QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (Refnum, IdNum, ItemID, RevenueID, "
                               "LocationID, Quantity, Amount, UserID) VALUES (%1, %2, %3, 'PH', 'PH', "
                               "1000, 10000, 'N0103')")
                    .arg(db::quote(kSlip), db::quote(idNum), db::quote(item)));
        }
        Get_ServerDate();
        // The templates the build puts beside the program, one folder up.
        report::Report::setReportsFolder(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Reports")));
    }
    // Needs idNum to be set, since forgetReturns() deletes by admission. The second delete takes
    // the issue cards that forgetReturns() keeps, and then the stock and the items go. With
    // nothing left over, the deletes simply match no rows.
    void removeBenchRows() {
        db::Connection& hospital = sizedHospital();
        forgetReturns();
        hospital.execute(
            QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE Refnum = %1").arg(db::quote(kSlip)));
        hospital.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvOnHand WHERE ItemID LIKE 'BENCHRT%'"));
        hospital.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvMaster WHERE ItemID LIKE 'BENCHRT%'"));
    }
    ~Returns() {
        db::Connection& hospital = sizedHospital();
        if (!idNum.isEmpty()) removeBenchRows();
        // The table was empty before the constructor's insert, so deleting without a condition
        // removes just the added row, whatever number it has reached.
        if (counterAdded) hospital.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvCMNumber"));
        for (ui::FormBase* form : ui::forms().loaded()) ui::Unload(form);
        // Deferred deletions wait for the event loop, which isn't running here. They are carried
        // out now, while the global pointers still lead to live objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        report::Report::setReportsFolder({});
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        DrugClass = nullptr;
        IssuedMeds = nullptr;
        PatientInfo = nullptr;
    }
    // What a post wrote, so that every run posts the same.
    void forgetReturns() {
        db::Connection& hospital = sizedHospital();
        const QString id = db::quote(idNum);
        // Only cards with a credit memo number go; the ten issue cards stay, ready to be returned
        // against again.
        hospital.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE Refnum = %1 AND "
                                        "CreditMemoNum IS NOT NULL")
                             .arg(db::quote(kSlip)));
        hospital.execute(
            QStringLiteral("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNum = %1").arg(id));
        hospital.execute(
            QStringLiteral("DELETE FROM BILLING..tbBillAdjustInfo WHERE IDNum = %1 AND ItemID LIKE "
                           "'BENCHRT%'")
                .arg(id));
        // The item prefix keeps the admission's own charges out of the delete.
        hospital.execute(
            QStringLiteral("DELETE FROM BILLING..tbBillDailyBill WHERE IDNum = %1 AND ItemID LIKE "
                           "'BENCHRT%'")
                .arg(id));
        hospital.execute(QStringLiteral("DELETE FROM INVENTORY..tbCMWork WHERE IdNum = %1").arg(id));
    }
};

void BM_PostedList_HospitalSized(benchmark::State& state) {
    Returns returns;
    if (returns.idNum.isEmpty()) {
        state.SkipWithError("no admission in house");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        // The window is fetched and given its admission before the clock starts, so only
        // Form_Show() is measured.
        frmListPosted& list = *ui::forms().get<frmListPosted>();
        list.isCSRMode = false;
        list.IdNum = returns.idNum;
        QElapsedTimer clock;
        clock.start();
        list.Form_Show();
        // Manual time is given in seconds: 5,000,000 ns becomes 0.005, reported as 5 ms.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // The heading row is not counted.
        rows = list.flexMSHList->Rows() - 1;
        // Unloaded after the clock is read, so closing costs nothing in the figure and the next
        // pass asks for the window again.
        ui::Unload(&list);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PostedList_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TenLineReturn_HospitalSized(benchmark::State& state) {
    Returns returns;
    if (returns.idNum.isEmpty()) {
        state.SkipWithError("no admission in house");
        return;
    }
    frmReturn& window = *ui::forms().get<frmReturn>();
    window.PatientID = returns.idNum;
    window.isCSRMode = false;
    qint64 statements = 0;
    for (auto _ : state) {
        // Without this the returns would pile up against the same slip, two more units an item on
        // each pass. The rows of the last pass are removed by the destructor.
        returns.forgetReturns();
        window.Form_Load();
        for (int line = 1; line <= 10; ++line) {
            // Cells stand in column order, and their text has to agree with the seeded rows: 1000
            // is the quantity issued, and 2 at the price of 10 makes 20.00.
            const QStringList cells{kSlip,
                                    QStringLiteral("BENCHRT%1").arg(line, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("BENCH RETURN"),
                                    QStringLiteral("1000"),
                                    QStringLiteral("2"),
                                    QStringLiteral("0"),
                                    QStringLiteral("20.00"),
                                    QString(),
                                    QStringLiteral("10"),
                                    QString(),
                                    QStringLiteral("10.")};
            // Lines are filled from row 1, the same row that the check after the post looks at.
            for (int column = 0; column < cells.size(); ++column)
                window.flexMSEntry->setTextMatrix(line, column, cells[column]);
        }
        // The answers must be in place before the click, because the post opens these dialogs and
        // no one is there to close them. The validation is accepted and the report dialog is
        // turned down.
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"),
                                            [](QDialog&) {
                                                // The handler stands in for the typed sign-in, so it
                                                // has to leave the user's number in the global
                                                // before it accepts.
                                                ValidatedUserID = QStringLiteral("N0102");
                                                return int(QDialog::Accepted);
                                            }),
                         ui::Script::dialog(QStringLiteral("frmReportMedicationsheet"),
                                            [](QDialog&) { return int(QDialog::Rejected); })};
        // Clearing the log here leaves out the clean-up and the loading of the window, so the
        // count covers the post alone.
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        window.cmdPrintSave_Click();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (!window.EmptyLine(1)) state.SkipWithError("the return was not posted");
    }
    // The number of statements in the last pass, not a sum over all passes.
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_TenLineReturn_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
