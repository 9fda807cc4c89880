// The statements of the patient's-doctors window.
#pragma once

#include <QString>
#include <QStringList>

namespace chart::doctors {

QString loadDoctors(const QString& idNum);
// For a database without Nurse_LoadPxDoctors: the third to fifth attending
// doctors, kept in AttendingDr3-5 or, on older sites, AttendingDr5-7.
QString loadDoctorsFallback(const QString& idNum, bool has3rd4thDxFields);
QString changeDates(const QString& idNum);
// The rows' codes as typed; only the rows the procedure of that many parameters takes are sent.
QString updateDoctors(const QString& idNum, const QStringList& codes, int parameterCount);
QString stationLog(const QString& idNum, const QStringList& codes, const QString& userID,
                   const QString& stationID);
QString doctorCellphone(const QString& code);
QString sendSmsNotice(const QString& doctorName, const QString& patient, const QString& idNum,
                      const QString& cellphone, const QString& userID);

}  // namespace chart::doctors
