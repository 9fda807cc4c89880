// What the benchmarks of the charge-like entry windows (post charges, the
// cash assessment, late charges) share: the station's objects signed in on
// the sized hospital, a window opened from the chart on the newest admission
// in house, and the timing of Enter on an item code.
#pragma once

#include "chart/chart_windows.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include "sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace bench {

// The user, code search, drug object and item list a charge window reads,
// handed to the shared variables for as long as this lives.
struct StationObjects {
    inhouse::clsCurrentuser user;
    inhouse::clsCodeSearch codes;
    inhouse::clsDrug drug;
    inhouse::clsListDrugs items;

    StationObjects() {
        db::Connection& hospital = sizedHospital();
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        codes.Connection = &hospital;
        drug.InitConnect(hospital.ConnectionString());
        CurrentUser = &user;
        CodeSearch = &codes;
        DrugClass = &drug;
        ChargeItemList = &items;
        Get_ServerDate();
    }
    ~StationObjects() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentUser = nullptr;
        CodeSearch = nullptr;
        DrugClass = nullptr;
        ChargeItemList = nullptr;
    }
};

// The box's text entered, as the nurse's Enter does.
inline void enterInBox(ui::EntryGrid& entry, const QString& text) {
    entry.setBoxText(text);
    entry.txtEntry_KeyDown(ui::kKeyReturn);
}

// A chart window (`openFromChart`) open on the station's newest admission in
// house, with the nursing, pharmacy and supply departments; null when none.
template <class Window>
struct OpenFromChart : StationObjects {
    Window* window = nullptr;
    QString idNum;  // the admission's

    OpenFromChart() {
        db::Recordset row = sizedHospital().execute(
            QStringLiteral("SELECT TOP 1 IDNum, HospNum, RoomID FROM PATIENT_DATA..tbPatient WHERE "
                           "DischDate IS NULL AND StationID = 'TLM' ORDER BY AdmDate DESC"));
        if (row.eof()) return;
        idNum = row["IDNum"].toString();
        window = ui::forms().get<Window>();
        chart::WindowHandOver handOver;
        handOver.departments = {{"SU", "NURSING SERVICES"}, {"PH", "PHARMACY"}, {"CS", "CENTRAL SUPPLY"}};
        handOver.lblDeptCode = QStringLiteral("TLM");
        handOver.headerBoxes = {
            {"txtId", idNum}, {"txtPno", row["HospNum"].toString()}, {"txtRoom", row["RoomID"].toString()}};
        // The chart hands its header over once read: Post Charges asks the chart, an assessment its copy.
        ChartAdmission.HeaderReadFor = idNum;
        handOver.headerReadFor = idNum;
        window->openFromChart(handOver);
    }
    ~OpenFromChart() {
        if (window != nullptr) ui::Unload(window);
    }
    void enter(const QString& text) { enterInBox(window->entry(), text); }
};

// Enter on the item cell timed: the item found and checked, the line filled
// and priced. `window` has Ignore, its entry grid and its department and
// amount columns; a line left without its amount means the item was refused.
template <class Window>
void timeItemLookUp(benchmark::State& state, Window& window, const QString& department, const QString& item) {
    qint64 statements = 0;
    for (auto _ : state) {
        window.cmdIgnore_Click();
        window.entry().setCol(Window::kDepartment);
        enterInBox(window.entry(), department);
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        enterInBox(window.entry(), item);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (window.mshflexEntry->TextMatrix(1, Window::kAmount).isEmpty())
            state.SkipWithError("the item was refused");
    }
    state.counters["statements"] = double(statements);
}

}  // namespace bench
