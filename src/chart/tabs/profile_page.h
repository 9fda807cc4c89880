// Tab 5, "Patient Pro&File": the admitting information, which the chart's
// header load fills, and the patient's profile, loaded at every visit.
#pragma once

#include "chart_page.h"

class QLineEdit;

namespace chart {

struct AdmittingInformation {
    QString diagnosis;
    QString chiefComplaints;
    QString impression;
    QString mannerOfAdmission;
};

class ProfilePage : public ChartPage {
public:
    explicit ProfilePage(QWidget* parent) : ChartPage(parent) {}

    QLineEdit* txtADMDiagnosis = nullptr;
    QLineEdit* txtChiefComplaints = nullptr;
    QLineEdit* txtImpression = nullptr;
    QLineEdit* txtMannerOfAdmission = nullptr;

    // What the header load read; shown in the four boxes now or when the page is built.
    void showAdmitting(const AdmittingInformation& admitting);
    // The profile arrives with its own load; until then only the admitting boxes show.
    void Load_PatientProfile() { ensureBuilt(); }

protected:
    void build() override;

private:
    void applyAdmitting();

    AdmittingInformation admitting_;
};

}  // namespace chart
