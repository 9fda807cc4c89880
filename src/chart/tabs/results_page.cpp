#include "results_page.h"

#include "page_widgets.h"
#include "platform/ui/flex_grid.h"
#include "shared/errors.h"
#include "shared/reload_flags.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace chart {

namespace {

const QString kEmptyResults = QStringLiteral(
    " |<EXAM                                        |<REQUEST DATE/TIME   |<RESULT DATE/TIME    |<STATUS");

}  // namespace

void ResultsPage::build() {
    auto* v = new QVBoxLayout(this);
    tabSSTab2 = new QTabWidget(this);
    tabSSTab2->setObjectName(QStringLiteral("tabSSTab2"));
    v->addWidget(tabSSTab2);
    struct Sub {
        QString caption;
        ui::FlexGrid** grid;
        QString name;
    };
    const std::initializer_list<Sub> subs{
        {QStringLiteral("&X-ray"), &mshflexXray, QStringLiteral("mshflexXray")},
        {QStringLiteral("&Ultrasound"), &mshflexUltra, QStringLiteral("mshflexUltra")},
        {QStringLiteral("CT-Scan"), &mshflexCT, QStringLiteral("mshflexCT")},
        {QStringLiteral("&Laboratory"), &mshflexLab, QStringLiteral("mshflexLab")},
        {QStringLiteral("Heart Station"), &mshflexHeart, QStringLiteral("mshflexHeart")},
        {QStringLiteral("Rehab. Medicine"), &mshflexPT, QStringLiteral("mshflexPT")},
        {QStringLiteral("Nuclear"), &mshflexNuclear, QStringLiteral("mshflexNuclear")},
        {QStringLiteral("Pulmonary"), &mshflexPulmo, QStringLiteral("mshflexPulmo")},
        {QStringLiteral("Neurology"), &mshflexNeuro, QStringLiteral("mshflexNeuro")}};
    // The "View" buttons are index 2 of their arrays, as the result tab numbers them.
    const auto viewButtons = [](QWidget* parent) {
        return QVector<QPushButton*>{nullptr, nullptr, new QPushButton(QStringLiteral("View"), parent)};
    };
    int index = 0;
    for (const Sub& sub : subs) {
        auto* tab = new QWidget(tabSSTab2);
        auto* layout = new QVBoxLayout(tab);
        *sub.grid = grid(tab, sub.name);
        layout->addWidget(*sub.grid);
        QVector<QPushButton*>* view = index == kXray         ? &cmdResultX
                                      : index == kUltrasound ? &cmdResultU
                                      : index == kCTScan     ? &cmdCTexit
                                                             : nullptr;
        if (view != nullptr) {
            *view = viewButtons(tab);
            auto* row = new QHBoxLayout;
            row->addStretch();
            row->addWidget((*view)[2]);
            layout->addLayout(row);
        }
        tabSSTab2->addTab(tab, sub.caption);
        ++index;
    }
    // Rehabilitation, nuclear, pulmonary and neurology results are not offered on the ward.
    for (int tab : {kRehab, kNuclear, kPulmonary, kNeurology}) {
        tabSSTab2->setTabEnabled(tab, false);
        tabSSTab2->setTabVisible(tab, false);
    }
    applyViewButtons();
    connect(tabSSTab2, &QTabWidget::currentChanged, this, [this](int) { tabSSTab2_Click(); });
}

void ResultsPage::showViewButtons(bool visible) {
    viewButtonsVisible_ = visible;
    if (built()) applyViewButtons();
}

void ResultsPage::applyViewButtons() {
    for (QPushButton* view : {cmdResultX[2], cmdResultU[2], cmdCTexit[2]})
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
    const int tab = tabSSTab2->currentIndex();
    if (tab <= kXray || tab > kNeurology) return;
    const SubTab& sub = kSubTabs[tab];
    if (!*sub.flag) return;
    Trapped([&] {
        (this->*sub.load)();
        *sub.flag = false;
    });
}

void ResultsPage::emptyResults(ui::FlexGrid* ResultsPage::*grid) {
    ensureBuilt();
    layOut(this->*grid, kEmptyResults);
}

void ResultsPage::Get_XrayResults() {
    emptyResults(&ResultsPage::mshflexXray);
}
void ResultsPage::Get_UltrasoundResults() {
    emptyResults(&ResultsPage::mshflexUltra);
}
void ResultsPage::Get_CTResults() {
    emptyResults(&ResultsPage::mshflexCT);
}
void ResultsPage::Get_LabResults() {
    emptyResults(&ResultsPage::mshflexLab);
}
void ResultsPage::Get_HeartResults() {
    emptyResults(&ResultsPage::mshflexHeart);
}
void ResultsPage::Get_PTResults() {
    emptyResults(&ResultsPage::mshflexPT);
}
void ResultsPage::Get_NuclearResults() {
    emptyResults(&ResultsPage::mshflexNuclear);
}
void ResultsPage::Get_PulmonaryResults() {
    emptyResults(&ResultsPage::mshflexPulmo);
}
void ResultsPage::Get_NeuroResults() {
    emptyResults(&ResultsPage::mshflexNeuro);
}

}  // namespace chart
