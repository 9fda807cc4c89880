// The chart's orders tab over a few exams of each kind: a laboratory profile
// and its members, exams with one and with several specimens, x-rays and an
// ultrasound, and the answers of the send's dialogs.
#pragma once

#include "chart_fixture.h"

#include "chart/frm_remarks.h"
#include "chart/tabs/orders_page.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/check_list.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/exam_order_results.h"
#include "shared/patient_status.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

class ChartOrdersTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        const auto lab = [&](const char* id, const char* name, const char* section, const char* status,
                             const char* common, int rateA) {
            hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", id},
                                                        {"Description", name},
                                                        {"SectionCode", section},
                                                        {"Status", status},
                                                        {"Common", common},
                                                        {"stat", "N"},
                                                        {"RateA", rateA},
                                                        {"RateB", rateA - 50},
                                                        {"RateC", rateA - 80}});
        };
        lab("L001", "COMPLETE BLOOD COUNT", "HEM", "A", "Y", 350);
        lab("L003", "FASTING BLOOD SUGAR", "CM", "A", "Y", 200);
        lab("L004", "CREATININE", "CM", "A", "Y", 250);
        lab("L008", "LIPID PROFILE", "CM", "A", "Y", 900);
        lab("L009", "BLOOD CULTURE", "MIC", "A", "N", 1200);  // not common: not on the chart's list
        lab("L010", "BLEEDING TIME", "HEM", "I", "Y", 100);   // inactive
        for (const char* member : {"L003", "L004"})
            hospital.insert("BUILD_FILE..tbCoLabProfile", {{"ProfileID", "L008"}, {"ExamID", member}});
        hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                        {{"LabexamID", "L001"}, {"Code", "WB"}, {"Description", "WHOLE BLOOD"}});
        for (const auto& [code, name] : {std::pair{"SE", "SERUM"}, {"PL", "PLASMA"}})
            hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                            {{"LabexamID", "L004"}, {"Code", code}, {"Description", name}});
        const auto xray = [&](const char* id, const char* name, const char* common,
                              std::optional<int> rateA) {
            hospital.insert("BUILD_FILE..tbCoXrayExam",
                            {{"XrayexamID", id},
                             {"Description", name},
                             {"Status", "A"},
                             {"Common", common},
                             {"RateA", rateA ? db::Value(*rateA) : db::Value()},
                             {"RateB", rateA ? db::Value(*rateA - 50) : db::Value()},
                             {"RateC", 380}});
        };
        xray("X001", "CHEST PA", "Y", 450);
        xray("X2", "SKULL APLAT", "Y", std::nullopt);  // a two-letter code, and no price for class B
        xray("X003", "PELVIS AP", "N", 500);
        hospital.insert("BUILD_FILE..tbCoUltraExam", {{"UltraexamID", "U001"},
                                                      {"Description", "WHOLE ABDOMEN"},
                                                      {"Status", "A"},
                                                      {"Common", "Y"},
                                                      {"RateA", 1800}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "CT"}, {"ItemName", "CT-SCAN"}});
        hospital.insert(
            "BUILD_FILE..tbCoOtherExam",
            {{"RevenueID", "CT"}, {"ExamID", "C01"}, {"Description", "CT BRAIN PLAIN"}, {"Status", "A"}});
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}});
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        SupervisorID.clear();
        LastRequestNum.clear();
        LastReferenceNum.clear();
        frmRemarks::DeptID.clear();
        frmRemarks::ExamID.clear();
    }

    void TearDown() override {
        ChartTest::TearDown();
        CodeSearch = nullptr;
    }

    // Direct charging of every department on or off, amounts shown.
    void directCharging(bool on) {
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsLBDirectCharging = %1, "
                           "IsXRDirectCharging = %1, IsUSDirectCharging = %1, "
                           "IsCTDirectCharging = %1, IsHSDirectCharging = %1, IsShowAmount = 1")
                .arg(on ? 1 : 0));
    }

    static int lineOf(ui::CheckList* list, const QString& code) {
        for (int i = 0; i < list->ListCount(); ++i)
            if (ui::Trim(ui::Right(list->List(i), 4)) == code) return i;
        ADD_FAILURE() << "no line for " << code.toStdString();
        return -1;
    }
    static bool ticked(ui::CheckList* list, const QString& code) {
        return list->Selected(lineOf(list, code));
    }
    static void click(ui::CheckList* list, const QString& code) { list->clickLine(lineOf(list, code)); }

    // The remarks dialog as the nurse fills it; Enter closes it.
    static ui::Script::Entry remarks(std::function<void(frmRemarks&)> fill = {}) {
        return ui::Script::dialog(QStringLiteral("frmRemarks"), [fill](QDialog& dialog) {
            auto& window = static_cast<frmRemarks&>(dialog);
            if (fill) fill(window);
            window.Command1_Click();
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry validation(const QString& user) {
        return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
            ValidatedUserID = user;
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    // The requesting doctor; `then` runs as the dialog closes, right before the send.
    static ui::Script::Entry doctor(std::function<void()> then = {}) {
        return ui::Script::dialog(QStringLiteral("frmRequestingDoctor"), [then](QDialog&) {
            RequestingDoctorCode = QStringLiteral("D01");
            RequestingDoctorName = QStringLiteral("REYES, ANA");
            if (then) then();
            return int(QDialog::Accepted);
        });
    }

    static QStringList row(frmFinal* chart, int r) {
        QStringList cells;
        for (int col = 1; col <= 16; ++col) cells << chart->mshflexOrders->TextMatrix(r, col);
        return cells;
    }

private:
    inhouse::clsCodeSearch codeSearch_;
};
