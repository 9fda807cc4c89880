// The clinical summary on a fresh demo hospital: whatever the clock's
// milliseconds when the folder was seeded, each patient's own admission is in
// the list of confinements.
#include "signed_in_station.h"

#include "chart/frm_final.h"
#include "chart/tabs/clinical_summary_page.h"
#include "localdb/hospital.h"
#include "platform/db/server_clock.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Holds what must be put back between tests: the globals and the fixed clock outlive a test body,
// and a failed ASSERT leaves that body early.
class ClinicalSummaryOnTheDemo : public ::testing::Test {
protected:
    void TearDown() override {
        // Unload comes before the deferred deletes are delivered, and both before NurseRequests is
        // cleared, so a chart still loaded goes while the request object is there.
        if (ui::isLoaded<frmFinal>()) ui::Unload(ui::forms().get<frmFinal>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NurseRequests = nullptr;
        db::ServerClock::setFixed(QDateTime());
    }

    // Looks for the admission number in column 1. Row 0 holds the column titles, so the search
    // starts at row 1.
    static bool listed(const ui::FlexGrid& grid, const QString& idNum) {
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 1) == idNum) return true;
        return false;
    }

    // The global NurseRequests points at this member during a test, so TearDown must clear it
    // before the fixture dies.
    inhouse::clsRequest requests_;
};

TEST_F(ClinicalSummaryOnTheDemo, EveryPatientsOwnAdmissionIsListedWhateverTheSeedingsMilliseconds) {
    for (const int ms : {1, 4, 124, 457, 664, 998}) {
        SCOPED_TRACE(ms);
        QTemporaryDir folder;
        // The clock is fixed before openHospital because the seeding reads it. The folder is
        // declared before the connection and the station, so it is destroyed after both.
        db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15, ms)));
        const std::unique_ptr<db::Connection> connection = localdb::openHospital(folder.path());
        SignedInStation station(*connection, QStringLiteral("N0101"), QStringLiteral("MACAPAGAL, ROSALINDA"),
                                QStringLiteral("RSM"));
        station.newPatientSearch();
        NurseRequests = &requests_;
        ServerDate = db::ServerClock::now();
        RequestChartReload(true);

        db::Recordset admitted = connection->execute(
            "SELECT IDNum, HospNum FROM PATIENT_DATA..tbPatient WHERE StationID = 'TLM' AND DischDate IS "
            "NULL "
            "ORDER BY IDNum");
        // Without an admitted patient the loop below would pass without checking anything.
        ASSERT_FALSE(admitted.eof());
        // Copied now, because the loop moves the recordset to its end and the chart part still
        // needs the first patient.
        const QString firstId = admitted["IDNum"].toString(), firstHospNum = admitted["HospNum"].toString();
        // Every admission, as the list's question asks it with the date the patient object read.
        for (; !admitted.eof(); admitted.moveNext()) {
            const QString idNum = admitted["IDNum"].toString();
            // Validating first loads the admission into PatientSearch; the question below takes
            // its AdmissionDate from there.
            ASSERT_TRUE(PatientSearch->ValidateAdmission(idNum));
            db::Recordset confinements = NurseConfinement->GetConfinementPeriod(
                CurrentUser->sqlConnection().ConnectionString(), admitted["HospNum"].toString(),
                PatientSearch->Admission.AdmissionDate);
            bool found = false;
            for (; !confinements.eof() && !found; confinements.moveNext())
                found = confinements[0].toString() == idNum;
            EXPECT_TRUE(found) << idNum.toStdString();
        }

        // And as the nurse sees it on the chart's tab.
        SelectedPatient.PatientIdNum = firstId;
        SelectedPatient.PatientHospNum = firstHospNum;
        frmFinal* chart = ui::forms().get<frmFinal>();
        chart->OpenAdmission(firstHospNum, firstId, frmFinal::kClinicalSummary);
        // The chart does its loading on Timer1, so events are pumped until it stops. The limit of
        // 50 turns ends the wait if it never does, and the expectation below then decides.
        for (int i = 0; i < 50 && chart->Timer1->isActive(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(listed(*chart->clinicalSummaryPage->mshflexClin, firstId));
        ui::Unload(chart);
        // Deletes the chart within this round, while the connection and the station it was opened
        // on still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
