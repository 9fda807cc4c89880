// The chart handed another admission while another station holds the
// patients' data for its header's first read: the header is not read, and
// every window that copies it refuses in these words until F5 reads it.
#pragma once

#include "chart_fixture.h"
#include "held_elsewhere.h"
#include "hospital_in_files.h"
#include "locked_for_one_read.h"

inline ui::Script::Entry UnreadChartHeader() {
    return {QStringLiteral("The patient's details could not be read now. Press F5 on the patient's chart and "
                           "try again."),
            ui::vbInformation, QStringLiteral("Message")};
}

// The same refusal once the chart holds another admission, or none: F5 would not help.
inline ui::Script::Entry ChartNoLongerOnPatient() {
    return {QStringLiteral("The patient's chart is no longer open on this patient. Open this patient's chart "
                           "from the patient list and try again."),
            ui::vbInformation, QStringLiteral("Message")};
}

class UnreadHeaderTest : public HospitalInFiles<ChartTest> {
protected:
    // What the list's double-click on another row does, the lock met by the
    // header's tick: the nurse is told the patient could not be read.
    void openAdmissionUnderALock(frmFinal& chart, const QString& hospNum, const QString& idNum) {
        chart.OpenAdmission(hospNum, idNum, frmFinal::kSendRequests);
        ui::Script told{HeldForReading()};
        {
            const LockedForOneRead lock(connection(), folder.path(), QStringLiteral("PATIENT_DATA"));
            tick(&chart);
            EXPECT_TRUE(lock.waited()) << "the nurse's own read waits for the lock";
        }
        EXPECT_TRUE(told.allShown());
    }
};
