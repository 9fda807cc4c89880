#include "profile_page.h"

#include "page_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace chart {

void ProfilePage::build() {
    auto* profile = pageFrame(this, QStringLiteral("Admiting Information"));
    auto* form = new QGridLayout(profile);
    txtADMDiagnosis = lockedBox(profile, QStringLiteral("txtADMDiagnosis"), 6000);
    txtChiefComplaints = lockedBox(profile, QStringLiteral("txtChiefComplaints"), 6000);
    txtImpression = lockedBox(profile, QStringLiteral("txtImpression"), 6000);
    txtMannerOfAdmission = lockedBox(profile, QStringLiteral("txtMannerOfAdmission"), 3000);
    int row = 0;
    for (const auto& [text, box] : std::initializer_list<std::pair<QString, QLineEdit*>>{
             {QStringLiteral("Adm. Diagnosis:"), txtADMDiagnosis},
             {QStringLiteral("Chief Complaints:"), txtChiefComplaints},
             {QStringLiteral("Impression:"), txtImpression},
             {QStringLiteral("Manner of ADM:"), txtMannerOfAdmission}}) {
        form->addWidget(caption(text, profile, box), row, 0);
        form->addWidget(box, row++, 1);
    }
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);
    applyAdmitting();
}

void ProfilePage::showAdmitting(const AdmittingInformation& admitting) {
    admitting_ = admitting;
    if (built()) applyAdmitting();
}

void ProfilePage::applyAdmitting() {
    txtADMDiagnosis->setText(admitting_.diagnosis);
    txtChiefComplaints->setText(admitting_.chiefComplaints);
    txtImpression->setText(admitting_.impression);
    txtMannerOfAdmission->setText(admitting_.mannerOfAdmission);
}

}  // namespace chart
