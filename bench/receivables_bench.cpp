// The late-charge windows on a hospital-sized database with years of billed
// stays: the receivable list searched by a last name and by an admission
// number (under 100 ms), a late-charge line's look-up and price (under 20 ms,
// a stock item and a service), and a ten-line posting in one transaction
// under one number (under 100 ms). The Search Patient dialog with every box
// empty is also timed as the nurse meets it: Enter in the shown dialog to
// the list painted, the first search of the process ("cold_ms", run it alone
// for that figure) under 100 ms and a repeat under 50 ms.
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"
#include "receivables/frm_recievable.h"
#include "receivables/frm_search_recievable.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include "support/charge_posting.h"
#include "support/entry_window.h"
#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

using bench::sizedHospital;

// A supply and a service of their own, never charged before, and a billed
// account (the latest billed stay of the station) not invoiced.
struct BilledAccount {
    QString idNum, hospNum, lastName;
};

BilledAccount prepare(db::Connection& hospital) {
    if (hospital
            .execute(QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID = 'BENCHCS2'"))
            .eof()) {
        hospital.execute(
            QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, UnitPrice, SectionID) "
                           "VALUES ('BENCHCS2', 'BENCH LATE SUPPLY', 12, '21')"));
        hospital.execute(
            QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (ItemID, LocationID, OnHand) VALUES "
                           "('BENCHCS2', 'CS', 1000000)"));
        hospital.execute(QStringLiteral(
            "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, "
            "Status, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('BENCHS2', "
            "'SU', 'BENCH LATE SERVICE', 'A', 100, 100, 100, 100, 100, 100, 100, 100)"));
    }
    db::Recordset row = hospital.execute(QStringLiteral(
        "SELECT TOP 1 P.IDNum, P.HospNum, M.LastName FROM PATIENT_DATA..tbPatient P INNER JOIN "
        "PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE P.BillingDate IS NOT NULL AND P.StationID = "
        "'TLM' AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillInvoice I WHERE I.IDNum = P.IDNum) "
        "ORDER BY P.BillingDate DESC"));
    if (row.eof()) return {};
    return {row["IDNum"].toString(), row["HospNum"].toString(), row["LastName"].toString()};
}

// A signed-in station with the late-charge window open on a billed account.
struct OpenReceivables {
    inhouse::clsCurrentuser user;
    inhouse::clsPatientSearch patients;
    inhouse::clsCodeSearch codes;
    inhouse::clsDrug drug;
    inhouse::clsListDrugs items;
    frmRecievable* window = nullptr;
    BilledAccount account;

    OpenReceivables() {
        db::Connection& hospital = sizedHospital();
        account = prepare(hospital);
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients.InitConnection(hospital, QString());
        codes.Connection = &hospital;
        drug.InitConnect(hospital.ConnectionString());
        CurrentUser = &user;
        PatientSearch = &patients;
        CodeSearch = &codes;
        DrugClass = &drug;
        ChargeItemList = &items;
        EntryEditMode = true;
        Get_ServerDate();
        if (account.idNum.isEmpty()) return;
        window = ui::forms().get<frmRecievable>();
        receivables::ReceivableHospNum = account.hospNum;
        receivables::ReceivableIdNum = account.idNum;
        window->Load_ReceivableHeader();
    }
    ~OpenReceivables() {
        ui::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        CodeSearch = nullptr;
        DrugClass = nullptr;
        ChargeItemList = nullptr;
    }

    void enter(const QString& text) { bench::enterInBox(window->entry(), text); }
};

// The receivable list searched as the nurse searches it, by the box given
// (its text the account's last name, its number, or nothing at all).
enum class Criterion { LastName, Admission, None };
void searchList(benchmark::State& state, int box, Criterion criterion) {
    OpenReceivables open;
    if (open.window == nullptr) {
        state.SkipWithError("no billed account");
        return;
    }
    frmSearchRecievable& list = *ui::forms().get<frmSearchRecievable>();
    list.txtSearch_GotFocus(box);
    list.txtSearch[box]->setText(criterion == Criterion::LastName    ? open.account.lastName
                                 : criterion == Criterion::Admission ? open.account.idNum
                                                                     : QString());
    int rows = 0;
    for (auto _ : state) {
        // Every billed stay of a hospital five times the size passes the
        // list's limit: the nurse is told so, and the box is answered.
        const ui::Script cut{
            {frmSearchRecievable::cutListMessage(), ui::vbInformation, QStringLiteral("Notification")}};
        QElapsedTimer clock;
        clock.start();
        list.Load_ReceivableList();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        rows = list.mshflexList->Rows() - 1;
    }
    state.counters["rows"] = rows;
}

void BM_ReceivableListByLastName_HospitalSized(benchmark::State& state) {
    searchList(state, 0, Criterion::LastName);
}
BENCHMARK(BM_ReceivableListByLastName_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReceivableListByAdmission_HospitalSized(benchmark::State& state) {
    searchList(state, 2, Criterion::Admission);
}
BENCHMARK(BM_ReceivableListByAdmission_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Enter in the empty boxes of the dialog on screen, to the list painted with
// its rows: what the nurse waits for, from the key to the screen.
void BM_ReceivableDialogOfAll_HospitalSized(benchmark::State& state) {
    OpenReceivables open;
    if (open.window == nullptr) {
        state.SkipWithError("no billed account");
        return;
    }
    frmSearchRecievable& dialog = *ui::forms().get<frmSearchRecievable>();
    dialog.show();
    QCoreApplication::processEvents();
    dialog.txtSearch_GotFocus(0);
    dialog.txtSearch[0]->clear();
    PaintCounter painted(dialog.mshflexList->viewport());
    bench::timeWaitsOf(
        state, "receivable dialog, every box empty", sizedHospital(),
        [&] {
            const ui::Script cut{
                {frmSearchRecievable::cutListMessage(), ui::vbInformation, QStringLiteral("Notification")}};
            const int before = painted.paints;
            QTest::keyClick(dialog.txtSearch[0], Qt::Key_Return);
            for (int round = 0; painted.paints == before && round < 100; ++round)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        },
        [&] {
            // The next Enter comes from the box again, as the nurse searches anew.
            dialog.txtSearch[0]->setFocus();
            QCoreApplication::processEvents();
        });
    state.counters["rows"] = dialog.mshflexList->Rows() - 1;
}
BENCHMARK(BM_ReceivableDialogOfAll_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Enter in the empty boxes: every billed account of the hospital.
void BM_ReceivableListOfAll_HospitalSized(benchmark::State& state) {
    searchList(state, 0, Criterion::None);
}
BENCHMARK(BM_ReceivableListOfAll_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Enter on the item cell: the item found and checked, the line filled and priced.
void lookUpAndPrice(benchmark::State& state, const QString& department, const QString& item) {
    OpenReceivables open;
    if (open.window == nullptr) {
        state.SkipWithError("no billed account");
        return;
    }
    bench::timeItemLookUp(state, *open.window, department, item);
}

void BM_LateStockLineLookUp_HospitalSized(benchmark::State& state) {
    lookUpAndPrice(state, QStringLiteral("CS"), QStringLiteral("BENCHCS2"));
}
BENCHMARK(BM_LateStockLineLookUp_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LateServiceLineLookUp_HospitalSized(benchmark::State& state) {
    lookUpAndPrice(state, QStringLiteral("SU"), QStringLiteral("BENCHS2"));
}
BENCHMARK(BM_LateServiceLineLookUp_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten complete lines, five from stock and five services, posted as one slip.
void BM_TenLineLatePosting_HospitalSized(benchmark::State& state) {
    OpenReceivables open;
    if (open.window == nullptr) {
        state.SkipWithError("no billed account");
        return;
    }
    const db::Value printing = sizedHospital().execute(
        QStringLiteral("SELECT TOP 1 IsPrintChargeSlip FROM PATIENT_DATA..tbHospitalInfo"))[0];
    sizedHospital().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsPrintChargeSlip = 0"));
    // What earlier runs posted goes, so every run posts to an account of the same size.
    const QString idNum = db::quote(open.account.idNum);
    sizedHospital().execute(
        QStringLiteral("DELETE BILLING..tbBillDailyBill WHERE IDNum = %1 AND UserID = 'N0102'").arg(idNum));
    sizedHospital().execute(
        QStringLiteral("DELETE INVENTORY..tbInvStockCard WHERE IdNum = %1 AND UserID = 'N0102'").arg(idNum));
    sizedHospital().execute(
        QStringLiteral("DELETE STATION..tbNurseLogBook WHERE IdNum = %1 AND RequestBy = 'N0102'").arg(idNum));
    open.window->Load_EntryList();
    ui::FlexGrid& grid = *open.window->mshflexEntry;
    qint64 statements = 0;
    for (auto _ : state) {
        bench::FillTenChargeLines(grid);
        ui::Script boxes;
        bench::AnswerSave(boxes, QStringLiteral("N0102"));
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        open.window->Command1_Click(0);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (grid.Rows() != 2) state.SkipWithError("the slip was not posted");
    }
    state.counters["statements"] = double(statements);
    sizedHospital().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsPrintChargeSlip = %1")
                                .arg(db::sqlLiteral(printing)));
}
BENCHMARK(BM_TenLineLatePosting_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
