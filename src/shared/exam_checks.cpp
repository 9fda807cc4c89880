#include "exam_checks.h"

#include "globals.h"
#include "hospital_query.h"
#include "platform/db/sql_text.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"

#include <QRadioButton>

using hospital_query::Ask;
using hospital_query::Call;
using hospital_query::NotNull;

QString RequestedMsgHead;
QString RequestedMsgTail;
QString SpecimenCode;
bool MultipleSpecimens = false;

namespace {

const QString kMessageTitle = QStringLiteral("Message ");  // the trailing blank is the program's own

double maxQuantity(const QString& fromFragment, const QString& examID) {
    db::Recordset row = Ask(QStringLiteral("Select Case "
                                           "           When IsNull(Isprocedure,0) = 1 and "
                                           "IsNull(Openquantity,0) = 1 then MaxQty "
                                           "           Else 1 "
                                           "       End As MaxQty ") +
                            fromFragment + db::quote(ui::Trim(examID)) + QLatin1Char(';'));
    if (row.eof()) return 1;
    return NotNull(row[QStringLiteral("MaxQty")]).toDouble();
}

void refuseRevoke(const QString& message) {
    ui::MsgBox(message, ui::vbInformation, QStringLiteral("Message"));
}

QString revokeDateText(const db::Value& when) {
    return ui::Format(when, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

}  // namespace

bool DeclinedToRepeatPostedRow(const QString& probe, const QString& opening) {
    db::Recordset row = Ask(probe);
    if (row.eof()) return false;
    const int answer = ui::MsgBox(opening + ui::Trim(row[QStringLiteral("ProcessDate")].toString()) +
                                      QStringLiteral("! Do you wish to REPEAT it ?"),
                                  ui::vbYesNo + ui::vbCritical, kMessageTitle);
    return answer == ui::vbNo;
}

bool Check_ExamRequested(const QString& idNum, const QString& examCode, const QString& deptCode) {
    db::Recordset row = Ask(Call(QStringLiteral("STATION..Nurse_CheckExamStatus"),
                                 {ui::Trim(idNum), ui::Trim(examCode), ui::Trim(deptCode)}));
    if (row.eof()) return false;
    ui::MsgBox(RequestedMsgHead + ui::Trim(row[QStringLiteral("Requestdate")].toString()) + RequestedMsgTail,
               ui::vbOKOnly, kMessageTitle);
    return true;
}

bool Check_ExamPostedToday(const QString& idNum, const QString& examCode, const QString& deptCode) {
    return DeclinedToRepeatPostedRow(Call(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                          {ui::Trim(idNum), ui::Trim(examCode), ui::Trim(deptCode)}),
                                     QStringLiteral("This Request has been PROCCESSED TODAY AT "));
}

bool Check_DepartmentCleared(const QString& idNum, const QString& deptCode) {
    db::Recordset row = Ask(Call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                                 {ui::Trim(idNum), ui::Trim(deptCode)}));
    return !row.eof() && !row[QStringLiteral("ClearDate")].toString().isEmpty();
}

bool Check_RevokeRefused(const QString& requestNo) {
    db::Recordset row = Ask(Call(QStringLiteral("STATION..sp_Nurse_Check_Request"), {ui::Trim(requestNo)}));
    if (row.eof()) return false;
    const QString station = row[QStringLiteral("StationID")].toString();
    if (ui::Trim(station) != ui::Trim(CurrentStationID)) {
        Load_HospitalSettings();
        if (IsAllowRoomTransferWithPendingRequest) return false;
        refuseRevoke(QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ") + station);
        return true;
    }
    const QString status = row[QStringLiteral("RecordStatus")].toString();
    if (status == QLatin1String("R")) {
        refuseRevoke(QStringLiteral("Item(s)/exam(s) requested has been revoked By: ") +
                     row[QStringLiteral("RevokeBy")].toString() + QStringLiteral(" at ") +
                     revokeDateText(row[QStringLiteral("RevokeDate")]));
        return true;
    }
    if (status == QLatin1String("X")) {
        refuseRevoke(QStringLiteral("Item(s)/exam(s) requested has been processed By: ") +
                     row[QStringLiteral("ProcessBy")].toString() + QStringLiteral(" at ") +
                     revokeDateText(row[QStringLiteral("ProcessDate")]));
        return true;
    }
    return false;
}

QString Get_LabSpecimen(const QString& examID, QString& specimenCode) {
    db::Recordset rows =
        Ask(Call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {ui::Trim(examID)}));
    const int count = rows.recordCount();
    MultipleSpecimens = count > 1;
    QString description;
    if (count > 1) {
        specimenCode.clear();
    } else if (count == 0) {
        specimenCode = QStringLiteral("0");
        description = QStringLiteral("None");
    } else {
        specimenCode = rows[QStringLiteral("Code")].toString();
        description = rows[QStringLiteral("Description")].toString();
    }
    SpecimenCode = specimenCode;
    return description;
}

void SetStatOption(const QString& examID, const QVector<QRadioButton*>& Option1) {
    // The server's clock decides, not the workstation's.
    db::Recordset row =
        Ask(QStringLiteral("Select isnull(stat,'') AS Stat, datepart(dw,GETDATE()) as DayofWeek, "
                           "case "
                           "When convert(varchar(10),getdate(),101) +' 17:00:00' >= GEtDATE() then 'F' "
                           "When convert(varchar(10),getdate(),101) +' 17:00:00' < GEtDATE() then 'T' "
                           "END AS 'AFter5' from BUILD_FILE..tbcoLabExam Where LabexamID =") +
            db::quote(examID));
    if (row.eof()) return;
    const StatPreset preset =
        DecideStatOption(row[QStringLiteral("Stat")].toString(), row[QStringLiteral("DayOfWeek")].toInt(),
                         row[QStringLiteral("After5")].toString() == QLatin1String("T"));
    QRadioButton* routine = Option1.at(0);
    QRadioButton* stat = Option1.at(1);
    (preset.stat ? stat : routine)->setChecked(true);
    routine->setEnabled(preset.routineEnabled);
    stat->setEnabled(preset.statEnabled);
}

StatPreset DecideStatOption(const QString& examStatFlag, int dayOfWeek, bool afterFive) {
    if (examStatFlag == QLatin1String("Y")) return {true, false, true};
    if (examStatFlag == QLatin1String("N")) return {false, true, false};
    return {dayOfWeek == 7 || afterFive, true, true};
}

double Get_LabMaxQty(const QString& examID) {
    return maxQuantity(QStringLiteral("From BUILD_FILE..tbCoLabExam Where LabexamID = "), examID);
}

double Get_XrayMaxQty(const QString& examID) {
    return maxQuantity(QStringLiteral("From BUILD_FILE..tbCoXrayExam Where XrayexamID = "), examID);
}

double Get_UltrasoundMaxQty(const QString& examID) {
    return maxQuantity(QStringLiteral("From BUILD_FILE..tbCoultraExam Where UltraexamID = "), examID);
}
