// The chart's window, its load and unload, and the hand-over of an admission.
#include "frm_final.h"

#include "tabs/schedule_page.h"

#include "platform/db/lock_wait.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/workspace.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/patient_checks.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

frmFinal::frmFinal(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("frmFinal"));
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);

    buildHeader();
    buildTabs();
    wireOrders();
    buildActionButtons();
    buildStatusBar();

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(3);
    for (int index : {1, 2, 3, 0, 6, 5, 11, 10, 8, 7, 4, 9}) buttons->addWidget(cmdNextPatient[index]);
    buttons->addStretch();
    buttons->addWidget(cmdExit);

    auto* body = new QHBoxLayout;
    body->addWidget(tabSSTab1, 1);
    body->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 0);
    page->setSpacing(4);
    page->addWidget(frame3);
    page->addLayout(body, 1);
    page->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    Timer1->setSingleShot(false);  // one-shot by its own tick, as the chart switches it off
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(tabSSTab1, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = previousTab_;
        previousTab_ = tabSSTab1->currentIndex();
        tabSSTab1_Click(previous);
    });

    ui::dropApostropheKeys(this);
    installFunctionKeys();
    ui::upperCaseKeys(txtPatient);
    ui::freeTextBoxes(this);
}

frmFinal::~frmFinal() = default;

void frmFinal::Form_Load() {
    // A chart window of its own: nothing is read for it until its own header's load ends whole.
    forgetChartWindow();
    // A failure leaves the chart usable; F5 loads again. The chart's lists and
    // settings are read, nothing written: a lock held elsewhere only keeps them
    // from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    Trapped([&] {
        Form_Initialize();
        // The results page switches off its last four sub-tabs itself, when it is built.
        schedulePage->startCalendarOn(ServerDate.date());
        resultsPage->showViewButtons(IsNursePrint);
        setCaptionFromPackage(SelectedPatient.PatientIdNum);
    });
}

void frmFinal::Form_Unload(int& cancel) {
    (void)cancel;
    Timer1->stop();
    forgetChartWindow();
}

void frmFinal::forgetChartWindow() {
    ChartAdmission.HeaderReadFor.clear();
    ChartAdmission.ChartOpenOn.clear();
}

bool frmFinal::OpenAdmission(const QString& hospNum, const QString& idNum, int tab) {
    const QString previousId = txtId->text();
    const bool anotherAdmission =
        !previousId.isEmpty() && ui::Trim(previousId).compare(ui::Trim(idNum), Qt::CaseInsensitive) != 0;
    if (anotherAdmission && holdsUnsentOrders()) {
        bool leaving = false;
        Trapped([&] {
            // Sending the orders first is an action of its own, no part of the opening's read.
            const db::AtStage sending(db::ActionStage::Writing);
            leaving = confirmLeaving();
        });
        if (!leaving) return false;
    }
    // From here the opening only reads (the lists, the caption, the tab's data).
    const db::AtStage reading(db::ActionStage::Reading);
    txtPno->setText(hospNum);
    txtId->setText(idNum);
    ChartAdmission.ChartOpenOn = ui::Trim(idNum);
    forgetHeaderUnlessOf(idNum);
    if (anotherAdmission) {
        // The orders and the caption of the patient before must not carry over to this one.
        Trapped([&] {
            Form_Initialize();
            setCaptionFromPackage(idNum);
        });
    }
    if (tabSSTab1->currentIndex() == tab) {
        if (!previousId.isEmpty()) tabSSTab1_Click(tab);  // the same tab, for this admission's data
    } else {
        tabSSTab1->setCurrentIndex(tab);
    }
    openingMetLock_ = db::LockMetInRead();
    Timer1->start();

    ui::showInWorkspace(this, ui::mainWorkspace(),
                        Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowIcon(QIcon());
    return true;
}

void frmFinal::setCaptionFromPackage(const QString& idNum) {
    const QString package = Get_PatientPackage(idNum, QStringLiteral("I"));
    setChartCaption(ui::Trim(package).isEmpty() ? QStringLiteral("Clinical Procedure")
                                                : QStringLiteral("Package Type : ") + package);
}

void frmFinal::setChartCaption(const QString& caption) {
    baseCaption_ = caption;
    setWindowTitle(caption);
}
