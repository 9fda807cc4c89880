// A hospital setting held at one value while a benchmark runs, and put back
// after. It is held in the settings row the program reads, not in memory: a
// window that posts reads its settings again when the last read was not whole,
// and an in-memory value would not survive that read.
#pragma once

#include "platform/db/sql_text.h"
#include "support/sized_hospital.h"

namespace bench {

class HeldHospitalSetting {
public:
    HeldHospitalSetting(const QString& column, int value) : column_(column) {
        before_ = sizedHospital().execute(
            QStringLiteral("SELECT TOP 1 %1 FROM PATIENT_DATA..tbHospitalInfo").arg(column_))[0];
        set(QString::number(value));
    }
    ~HeldHospitalSetting() { set(db::sqlLiteral(before_)); }
    HeldHospitalSetting(const HeldHospitalSetting&) = delete;
    HeldHospitalSetting& operator=(const HeldHospitalSetting&) = delete;

private:
    void set(const QString& literal) {
        sizedHospital().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = %2").arg(column_, literal));
    }
    QString column_;
    db::Value before_;
};

}  // namespace bench
