// A started main window whose polls the test ticks by hand, with the genie
// loaded and rows to make each poll answer.
#pragma once

#include "startup_helpers.h"

#include "platform/agent/agent_control.h"

#include <QDateTime>

// What the discharge and the discharge-instructions polls ask.
inline const QString kDischargeSql = QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'");
inline const QString kInstructionsSql =
    QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet 'TOLM'");

class PollsTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    agent::Character& genie() { return *window->Agent1.Characters(QStringLiteral("genie")); }
    // An admission of the ward, with its patient's master row.
    void admit(const QString& idNum, const QString& hospNum);
    // Billing printed the processing sheet; the bill holds up to goodUpTo.
    void readyForDischarge(const QString& idNum, const QDateTime& goodUpTo);
    void pendingTransfer(const QString& idNum);
    void claimSlip(const QString& idNum, const QString& status = QString());
    void grantRights(const QString& rights);
    // How many times the text was sent since the last call.
    qsizetype sentSinceLastLook(const QString& sql);

private:
    qsizetype logLooked_ = 0;
};
