// A chart open on A0001 (room 301 of this station, TLM) with the discharge
// windows registered, the rooms of this station and of SIC to move to, and
// the helpers the windows' tests share.
#pragma once

#include "../chart/chart_fixture.h"
#include "platform/db/atomically.h"

#include "chart/chart_windows.h"
#include "discharge/discharge_windows.h"
#include "discharge/frm_discharge_menu.h"
#include "discharge/frm_hbps.h"
#include "discharge/frm_maintained_room.h"
#include "discharge/frm_post_diet.h"
#include "discharge/frm_process_notification.h"
#include "platform/db/error.h"
#include "platform/inhouse/search_objects.h"
#include "shared/parameters.h"
#include "shared/settings.h"

#include <QCoreApplication>
#include <functional>

class DischargeTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        for (const auto& [id, name] :
             {std::pair{"TLM", "TOLM - 3RD FLOOR WEST WING"}, std::pair{"SIC", "ST. IGNATIUS - 2ND FLOOR"}})
            hospital.insert("BUILD_FILE..tbCoStation",
                            {{"StationID", id}, {"Station", name}, {"StationCode", id}});
        sql("UPDATE BUILD_FILE..tbCoRoom SET StationID = 'TLM' WHERE RoomID = '301'");
        room("302", "TLM", 1500);
        room("303", "TLM", 2500);
        room("201", "SIC", 1500);
        room("B201", "SIC", 1500.5);
        sql("UPDATE PATIENT_DATA..tbPatient SET StationID = 'TLM'");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = '301', StationID = 'TLM'");
        SelectedPatient.PatientType = QStringLiteral("I");
        discharge::registerDischargeWindows();
        chart = open("A0001", "H0001");
        select("A0001", "H0001");
        connection().clearStatementLog();
    }

    void TearDown() override {
        for (ui::FormBase* form : ui::forms().loaded())
            if (dynamic_cast<frmHBPS*>(form) || dynamic_cast<frmPostDiet*>(form) ||
                dynamic_cast<frmDischargeMenu*>(form) || dynamic_cast<frmProcessNotification*>(form) ||
                dynamic_cast<frmMaintainedRoom*>(form) || dynamic_cast<frmCancelMaintainedRoom*>(form))
                ui::Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto window :
             {chart::ChartWindow::HBPS, chart::ChartWindow::PostDiet, chart::ChartWindow::DischargeMenu})
            chart::setWindowOpener(window, {});
        CodeSearch = nullptr;
        ChartTest::TearDown();
    }

    // Inside a client transaction, as the program sends a procedure that writes.
    void sql(const QString& statement) { db::executeAtomically(connection(), statement); }

    void room(const QString& id, const QString& station, double rate) {
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", id}, {"StationID", station}, {"RoomClassID", "B"}, {"RoomRate", rate}});
    }

    // A station parameter row of STATION..tbNurseSetup, loaded as the program loads them.
    void parameter(const QString& field, const QString& value) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }

    QString value(const QString& table, const QString& column, const QString& where) {
        return hospital.value(table, column, where).toString();
    }

    // The statements sent since the log was last cleared, procedure calls as sent.
    QStringList sent() const { return const_cast<DischargeTest*>(this)->connection().statementLog(); }
    bool wasSent(const QString& statement) { return sent().contains(statement); }

    // A fault armed past the end of a save is spent here, so the next test step starts clean.
    void spendFault() {
        for (int i = 0; i < 200; ++i) {
            try {
                connection().execute("SELECT 1 AS One");
            } catch (const db::Error&) {
                return;
            }
        }
    }

    // How many statements `run` sends through the fault seam (procedure bodies'
    // own included); `run` must succeed.
    int statementsOf(const std::function<void()>& run) {
        constexpr int kFar = 1000;
        connection().failStatement(kFar, db::Error(QStringLiteral("far")));
        run();
        for (int i = 1; i <= kFar; ++i) {
            try {
                connection().execute("SELECT 1 AS One");
            } catch (const db::Error&) {
                return kFar - i;
            }
        }
        return 0;
    }

    static ui::Script::Entry validation(const QString& user = QStringLiteral("N0102")) {
        return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = user.isEmpty() ? QString() : QStringLiteral("SANTOS, MARIA C.");
            return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    frmFinal* chart = nullptr;
    inhouse::clsCodeSearch codeSearch_;
};
