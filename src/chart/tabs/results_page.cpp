/*
 * Gathers the departments' result pages as sub-tabs and loads most of them only when they are
 * opened. build() makes the pages, publishes their grids and buttons under the chart's own names
 * and adds the tabs in a fixed order. Changing the tab runs tabSSTab2_Click(), which looks up the
 * tab's reload flag and loader by its index and reads the results only while the flag is set. The
 * Get_ methods build the page on demand, so they can be called before it was ever shown.
 */
#include "results_page.h"

#include "further_results_pages.h"
#include "heart_results_page.h"
#include "laboratory_results_page.h"
#include "page_widgets.h"
#include "radiology_results_page.h"

#include "platform/db/lock_wait.h"
#include "platform/ui/flex_grid.h"
#include "shared/chart_header_read.h"
#include "shared/errors.h"
#include "shared/reload_flags.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace chart {

std::optional<ChartPatient> ResultsPage::patientToPrint() const {
    // The header is copied first because its admission number is what the check below needs. An
    // empty return means the print was refused, so callers must test it before using the patient.
    ChartPatient patient = chartPatient();
    // A header forgotten for the admission handed over would print blanks beside its results.
    if (RefuseUnreadChartHeader(patient.idNum)) return std::nullopt;
    return patient;
}

void ResultsPage::build() {
    auto* v = new QVBoxLayout(this);
    tabSSTab2 = new QTabWidget(this);
    tabSSTab2->setObjectName(QStringLiteral("tabSSTab2"));
    v->addWidget(tabSSTab2);

    xrayPage = new RadiologyResultsPage(RadiologyDepartment::Xray(), *this, tabSSTab2);
    ultrasoundPage = new RadiologyResultsPage(RadiologyDepartment::Ultrasound(), *this, tabSSTab2);
    ctPage = new RadiologyResultsPage(RadiologyDepartment::CTScan(), *this, tabSSTab2);
    laboratoryPage = new LaboratoryResultsPage(*this, tabSSTab2);
    heartPage = new HeartResultsPage(*this, tabSSTab2);
    // These names point at widgets the sub-pages have made, so the sub-pages must exist before
    // this.
    mshflexXray = xrayPage->grid;
    mshflexUltra = ultrasoundPage->grid;
    mshflexCT = ctPage->grid;
    mshflexLab = laboratoryPage->mshflexLab;
    mshflexHeart = heartPage->mshflexHeart;
    cmdResultX = xrayPage->buttons;
    cmdResultU = ultrasoundPage->buttons;
    cmdCTExit = ctPage->buttons;

    // The order of the addTab() calls gives each tab its index, which kSubTabs and the constants
    // from kXray to kNeurology depend on. A new tab in between would shift them all.
    tabSSTab2->addTab(xrayPage, QStringLiteral("&X-ray"));
    tabSSTab2->addTab(ultrasoundPage, QStringLiteral("&Ultrasound"));
    tabSSTab2->addTab(ctPage, QStringLiteral("CT-Scan"));
    tabSSTab2->addTab(laboratoryPage, QStringLiteral("L&aboratory"));
    tabSSTab2->addTab(heartPage, QStringLiteral("Heart Station"));
    rehabPage = new RehabResultsPage(*this, tabSSTab2);
    nuclearPage = new ReadingResultsPage(ReadingResultsPage::kNuclear, *this, tabSSTab2);
    pulmonaryPage = new ReadingResultsPage(ReadingResultsPage::kPulmonary, *this, tabSSTab2);
    neurologyPage = new NeurologyResultsPage(*this, tabSSTab2);
    mshflexPT = rehabPage->mshflexPT;
    mshflexNuclear = nuclearPage->list;
    mshflexPulmo = pulmonaryPage->list;
    mshflexNeuro = neurologyPage->mshflexNeuro;
    tabSSTab2->addTab(rehabPage, QStringLiteral("Rehab. Medicine"));
    tabSSTab2->addTab(nuclearPage, QStringLiteral("Nuclear"));
    tabSSTab2->addTab(pulmonaryPage, QStringLiteral("Pulmonary"));
    tabSSTab2->addTab(neurologyPage, QStringLiteral("Neurology"));
    // Rehabilitation, nuclear, pulmonary and neurology results are not offered on the ward.
    for (int tab : {kRehab, kNuclear, kPulmonary, kNeurology}) {
        // The tabs are hidden, not left out, so the indexes keep matching kSubTabs.
        tabSSTab2->setTabEnabled(tab, false);
        tabSSTab2->setTabVisible(tab, false);
    }
    // showViewButtons() may have been called before the page was built and then only stored its
    // value; it takes effect here.
    applyViewButtons();
    // Connected last: the first addTab() already changes the current tab, and that must not start
    // a load while the page is being built.
    connect(tabSSTab2, &QTabWidget::currentChanged, this, [this](int) { tabSSTab2_Click(); });
}

void ResultsPage::showViewButtons(bool visible) {
    viewButtonsVisible_ = visible;
    if (built()) applyViewButtons();
}

void ResultsPage::applyViewButtons() {
    // The view button is the third in each radiology page's button list.
    for (QPushButton* view : {cmdResultX[2], cmdResultU[2], cmdCTExit[2]})
        view->setVisible(viewButtonsVisible_);
}

void ResultsPage::selectXray() {
    if (built()) tabSSTab2->setCurrentIndex(kXray);
}

void ResultsPage::tabSSTab2_Click() {
    struct SubTab {
        bool* flag;
        void (ResultsPage::*load)();
    };
    static const SubTab kSubTabs[] = {{nullptr, nullptr},
                                      {&ReloadUltrasound, &ResultsPage::Get_UltrasoundResults},
                                      {&ReloadCTScan, &ResultsPage::Get_CTResults},
                                      {&ReloadLaboratory, &ResultsPage::Get_LabResults},
                                      {&ReloadHeart, &ResultsPage::Get_HeartResults},
                                      {&ReloadPT, &ResultsPage::Get_PTResults},
                                      {&ReloadNuclear, &ResultsPage::Get_NuclearResults},
                                      {&ReloadPulmonary, &ResultsPage::Get_PulmonaryResults},
                                      {&ReloadNeuro, &ResultsPage::Get_NeuroResults}};
    // The index picks the row of kSubTabs: tab 3, the laboratory, gives ReloadLaboratory and
    // Get_LabResults().
    const int tab = tabSSTab2->currentIndex();
    // X-ray has no flag or loader in the table, and an index of -1 means no tab is current; both
    // stop here, before the null entry could be used.
    if (tab <= kXray || tab > kNeurology) return;
    const SubTab& sub = kSubTabs[tab];
    if (!*sub.flag) return;
    // The results are read, nothing written: a lock held elsewhere only keeps
    // them from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    // The flag is cleared only after the loader returns. If it throws, the flag stays set and the
    // next visit to the tab tries again.
    Trapped([&] {
        (this->*sub.load)();
        *sub.flag = false;
    });
}

void ResultsPage::clearRadiologyDetails() {
    for (RadiologyResultsPage* page : {xrayPage, ultrasoundPage, ctPage}) page->clearValues(false);
}

void ResultsPage::Get_XrayResults() {
    // The sub-page pointers are set in build(), so this and the loaders below make sure it has run
    // before using them. They do not touch the reload flags; tabSSTab2_Click() clears those
    // itself.
    ensureBuilt();
    xrayPage->loadResults();
}
void ResultsPage::Get_UltrasoundResults() {
    ensureBuilt();
    ultrasoundPage->loadResults();
}
void ResultsPage::Get_CTResults() {
    ensureBuilt();
    ctPage->loadResults();
}
void ResultsPage::Get_LabResults() {
    ensureBuilt();
    laboratoryPage->Get_LabResults();
}
void ResultsPage::Get_HeartResults() {
    ensureBuilt();
    heartPage->Get_HeartResults();
}
void ResultsPage::Get_PTResults() {
    ensureBuilt();
    rehabPage->Get_PTResults();
}
void ResultsPage::Get_NuclearResults() {
    ensureBuilt();
    nuclearPage->loadResults();
}
void ResultsPage::Get_PulmonaryResults() {
    ensureBuilt();
    pulmonaryPage->loadResults();
}
void ResultsPage::Get_NeuroResults() {
    ensureBuilt();
    neurologyPage->Get_NeurologyResults();
}

}  // namespace chart
