// The chart's orders tab with the typed request entry registered, and the
// nurse's hands on the entry: type into the box and press a key, answer the
// remarks dialog, press a button.
#pragma once

#include "../chart/chart_orders_fixture.h"

#include "chart/chart_windows.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "requests/frm_request.h"
#include "requests/request_windows.h"

#include <QLineEdit>

class RequestEntryTest : public ChartOrdersTest {
protected:
    void SetUp() override {
        ChartOrdersTest::SetUp();
        requests::registerRequestWindows();
        const auto other = [&](const char* id, const char* dept, const char* name, std::optional<int> rateB,
                               int rateG) {
            hospital.insert("BUILD_FILE..tbCoOtherRevenue",
                            {{"OtherRevenueID", id},
                             {"RevenueID", dept},
                             {"OtherRevenue", name},
                             {"Status", "A"},
                             {"RateB", rateB ? db::Value(*rateB) : db::Value()},
                             {"RateG", rateG}});
        };
        other("M01", "MI", "MRI BRAIN PLAIN", 8000, 9500);
        other("M02", "MI", "MRI KNEE", std::nullopt, 7000);
        other("W01", "WC", "PAP SMEAR", 600, 700);
    }

    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::Request, {});
        ChartOrdersTest::TearDown();
    }

    // The nurse at the entry window, while it is shown.
    static ui::Script::Entry entry(std::function<void(frmRequest&)> nurse) {
        return ui::Script::dialog(QStringLiteral("frmRequest"), [nurse](QDialog& dialog) {
            nurse(static_cast<frmRequest&>(dialog));
            return int(QDialog::Accepted);
        });
    }
    // Types the text into the box (replacing what it shows) and presses the key.
    static void type(frmRequest& window, const QString& text, int key = ui::kKeyReturn) {
        window.grid().setBoxText(text);
        window.grid().txtEntry_KeyDown(key);
    }
    static QStringList entryRow(frmRequest& window, int r) {
        QStringList cells;
        for (int col = 1; col <= 12; ++col) cells << window.mshflexEntry->TextMatrix(r, col);
        return cells;
    }
    // Opens the entry as the chart's other-departments list does.
    static void openFromOthers(const QString& caption, const QString& dept) {
        chart::WindowHandOver handOver;
        handOver.caption = caption;
        handOver.lblDeptCode = dept;
        chart::openWindow(chart::ChartWindow::Request, handOver);
    }
    void allowInternational() {
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET isInternational = 'Y'"));
        hospital.insert("STATION..tbNurseSetup",
                        {{"Field", "TOLMAllowInternationalRate"}, {"value", "1"}, {"status", "1"}});
    }
};
