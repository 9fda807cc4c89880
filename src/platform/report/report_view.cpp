#include "report_view.h"

#include "page_area.h"
#include "page_output.h"
#include "platform/db/error.h"
#include "platform/db/lock_wait.h"
#include "platform/ui/modal.h"
#include "renderer.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace report {
namespace {

constexpr int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// A slice of the layout between two turns of the event loop: the window
// answers the nurse's keys and clicks between slices. A slice of reading is
// shorter: the batch begun last in it may sort a whole station's rows.
constexpr std::chrono::milliseconds kLayoutSlice(6);
constexpr std::chrono::milliseconds kReadSlice(2);
// A print or export paints its pages in slices as long as the layout's.
std::chrono::milliseconds outputSlice = kLayoutSlice;

bool showPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, pageCount));
    return ui::showModal(dialog) == QDialog::Accepted;
}

QString showSaveDialog(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, QObject::tr("Export Report"), suggestedName, QObject::tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (ui::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

ReportView::PrintDialogHook& printHook() {
    static ReportView::PrintDialogHook hook = showPrintDialog;
    return hook;
}
ReportView::SaveDialogHook& saveHook() {
    static ReportView::SaveDialogHook hook = showSaveDialog;
    return hook;
}

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // A Tab stop, so a nurse at the keyboard reaches every action; a click leaves the focus on the pages.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

ReportView::ReportView(QWidget* parent) : QWidget(parent), document_(std::make_shared<Document>()) {
    first_ = toolButton(this, QStringLiteral("|<"), tr("First page"));
    previous_ = toolButton(this, QStringLiteral("<"), tr("Previous page (PgUp)"));
    pageNumber_ = new QSpinBox(this);
    pageNumber_->setRange(0, 0);
    pageNumber_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageNumber_->setAlignment(Qt::AlignRight);
    pageNumber_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    pageTotal_ = new QLabel(this);
    next_ = toolButton(this, QStringLiteral(">"), tr("Next page (PgDn)"));
    last_ = toolButton(this, QStringLiteral(">|"), tr("Last page"));
    zoomOut_ = toolButton(this, QStringLiteral("-"), tr("Zoom out (Ctrl+-)"));
    zoomPercent_ = new QSpinBox(this);
    zoomPercent_->setRange(10, 400);
    zoomPercent_->setSuffix(QStringLiteral("%"));
    zoomIn_ = toolButton(this, QStringLiteral("+"), tr("Zoom in (Ctrl++)"));
    fitWidth_ = toolButton(this, tr("Fit Width"), tr("Fit the page width"));
    groupTreeToggle_ = toolButton(this, tr("Group Tree"), tr("Show or hide the group tree"));
    groupTreeToggle_->setCheckable(true);
    print_ = toolButton(this, tr("Print"), tr("Print (Ctrl+P)"));
    export_ = toolButton(this, tr("Export"), tr("Export to PDF (Ctrl+S)"));
    stop_ = toolButton(this, tr("Stop"), tr("Stop laying out, printing or exporting the pages"));
    stop_->hide();
    progressLabel_ = new QLabel(this);
    progressLabel_->hide();
    progressBar_ = new QProgressBar(this);
    progressBar_->setTextVisible(false);
    progressBar_->setMaximumWidth(160);
    progressBar_->hide();
    layoutTimer_ = new QTimer(this);
    layoutTimer_->setInterval(0);

    auto* bar = new QHBoxLayout;
    toolBar_ = bar;
    bar->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{
             print_, export_, groupTreeToggle_, first_, previous_, pageNumber_, pageTotal_, next_, last_,
             stop_, progressLabel_, progressBar_, zoomOut_, zoomPercent_, zoomIn_, fitWidth_})
        bar->addWidget(w);
    bar->addStretch();
    lastToolBarStop_ = fitWidth_;

    splitter_ = new QSplitter(this);
    groupTree_ = new QTreeWidget(splitter_);
    groupTree_->setHeaderHidden(true);
    pages_ = new PageArea(splitter_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({180, 800});
    groupTree_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(splitter_, 1);

    pages_->installEventFilter(this);
    pages_->viewport()->installEventFilter(this);
    pages_->setFocusPolicy(Qt::StrongFocus);
    // Tab goes from the pages along the tool bar as it reads, then to the
    // group tree and back to the pages, and Shift+Tab the same way back. The
    // view hands the focus it is given to the pages (focusInEvent), and a
    // window that opens on no other control opens on them (showEvent), rather
    // than name them its focus proxy: Tab would reach a proxy through the
    // view, ahead of the view's own buttons.
    QWidget* previousStop = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{pages_, print_, export_, groupTreeToggle_, first_,
                                                      previous_, pageNumber_, next_, last_, stop_, zoomOut_,
                                                      zoomPercent_, zoomIn_, fitWidth_, groupTree_}) {
        if (previousStop) setTabOrder(previousStop, w);
        previousStop = w;
    }

    connect(first_, &QToolButton::clicked, this, &ReportView::firstPage);
    connect(previous_, &QToolButton::clicked, this, &ReportView::previousPage);
    connect(next_, &QToolButton::clicked, this, &ReportView::nextPage);
    connect(last_, &QToolButton::clicked, this, &ReportView::lastPage);
    connect(pageNumber_, &QSpinBox::editingFinished, this, [this] { goToPage(pageNumber_->value()); });
    connect(zoomIn_, &QToolButton::clicked, this, &ReportView::zoomIn);
    connect(zoomOut_, &QToolButton::clicked, this, &ReportView::zoomOut);
    connect(fitWidth_, &QToolButton::clicked, this, &ReportView::fitWidth);
    connect(zoomPercent_, &QSpinBox::valueChanged, this, [this](int percent) {
        if (percent != pages_->zoom()) setZoom(percent);
    });
    connect(groupTreeToggle_, &QToolButton::toggled, groupTree_, &QWidget::setVisible);
    connect(print_, &QToolButton::clicked, this, [this] { runGuarded([this] { print(); }); });
    connect(export_, &QToolButton::clicked, this, [this] { runGuarded([this] { exportToPdf(); }); });
    connect(stop_, &QToolButton::clicked, this, &ReportView::stopClicked);
    connect(layoutTimer_, &QTimer::timeout, this, &ReportView::continueLayout);
    connect(pages_, &PageArea::currentPageChanged, this, [this](int) {
        refreshNavigation();
        Q_EMIT pageChanged(currentPage());
    });
    connect(groupTree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { goToPage(item->data(0, Qt::UserRole).toInt() + 1); });
    connect(groupTree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { goToPage(item->data(0, Qt::UserRole).toInt() + 1); });

    setZoom(100);
    refreshNavigation();
}

// The page box loses its focus while the children are destroyed and then
// reports an edit, which must not reach this half-destroyed view.
ReportView::~ReportView() {
    pageNumber_->disconnect(this);
}

void ReportView::setDocument(Document document) {
    document_ = std::make_shared<Document>(std::move(document));
    pages_->setDocument(document_);
    groupTree_->clear();
    treeParents_.clear();
    groupsShown_ = 0;
    fillGroupTree();
    refreshNavigation();
    const bool running = !document_->isComplete();
    stop_->setVisible(running);
    if (running)
        layoutTimer_->start();
    else
        layoutTimer_->stop();
}

void ReportView::continueLayout() {
    // A turn that painted pages (the first, or one the nurse turned to) adds
    // no slice to the paint: the slice waits for the next turn.
    if (pages_->paints() != paintsSeen_) {
        paintsSeen_ = pages_->paints();
        return;
    }
    // Rows that fail end the layout with the pages before them, marked as cut
    // short; the window shows the failure.
    runGuarded([this] {
        // The rows first, in slices of their own, so that the database is let
        // go of within the time reading them takes, never the layout's; the
        // page after the one in view is laid out before more is read.
        if (pageCount() > currentPage() && document_->readAhead(kReadSlice)) return;
        document_->layOutMore(kLayoutSlice,
                              document_->reading() ? currentPage() + 1 : std::numeric_limits<int>::max());
    });
    pages_->pagesAdded();
    fillGroupTree();
    refreshNavigation();
    if (document_->isComplete()) layoutEnded();
}

void ReportView::stopLayout() {
    if (document_->isComplete()) return;
    document_->stopLayout();
    pages_->pagesAdded();
    fillGroupTree();
    refreshNavigation();
    layoutEnded();
}

void ReportView::stopClicked() {
    if (outputting_)
        outputStopAsked_ = true;
    else
        stopLayout();
}

void ReportView::layoutEnded() {
    layoutTimer_->stop();
    // The focus leaves the button that goes, for the pages.
    if (stop_->hasFocus()) pages_->setFocus();
    stop_->hide();
    pages_->viewport()->update();  // the page count is known now
    Q_EMIT layoutFinished();
}

bool ReportView::finishLayout() {
    if (document_->isComplete()) return true;
    if (finishing_) return false;  // a second print asked while the first waits for its pages
    finishing_ = true;
    const QPointer<ReportView> self(this);
    const bool shown = isVisible();
    while (!document_->isComplete()) {
        continueLayout();
        // Stop, and the window's other keys, work meanwhile.
        QCoreApplication::processEvents();
        if (!self) return false;
        if (shown && !isVisible()) break;  // the window was closed
    }
    finishing_ = false;
    return document_->isComplete() && !(shown && !isVisible());
}

int ReportView::currentPage() const {
    return pageCount() == 0 ? 0 : pages_->currentPage() + 1;
}

void ReportView::goToPage(int page) {
    pages_->scrollToPage(page - 1);
    refreshNavigation();
}
void ReportView::firstPage() {
    goToPage(1);
}
void ReportView::previousPage() {
    goToPage(currentPage() - 1);
}
void ReportView::nextPage() {
    goToPage(currentPage() + 1);
}
void ReportView::lastPage() {
    goToPage(pageCount());
}

int ReportView::zoom() const {
    return pages_->zoom();
}

void ReportView::setZoom(int percent) {
    pages_->setZoom(percent);
    const QSignalBlocker quiet(zoomPercent_);
    zoomPercent_->setValue(pages_->zoom());
    Q_EMIT zoomChanged(pages_->zoom());
}

void ReportView::zoomIn() {
    for (int step : kZoomSteps)
        if (step > zoom()) return setZoom(step);
}

void ReportView::zoomOut() {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < zoom()) return setZoom(*it);
}

void ReportView::fitWidth() {
    setZoom(pages_->fitWidthZoom());
}

void ReportView::addToolBarButton(QWidget* button) {
    toolBar_->addWidget(button);
    setTabOrder(lastToolBarStop_, button);  // before the group tree and the pages, as it stands
    lastToolBarStop_ = button;
}

void ReportView::setGroupTreeVisible(bool visible) {
    groupTreeToggle_->setChecked(visible);
    groupTree_->setVisible(visible);
}
bool ReportView::isGroupTreeVisible() const {
    return !groupTree_->isHidden();
}

void ReportView::setPrintEnabled(bool enabled) {
    print_->setEnabled(enabled);
}
bool ReportView::isPrintEnabled() const {
    return print_->isEnabled();
}
void ReportView::setExportEnabled(bool enabled) {
    export_->setEnabled(enabled);
}
bool ReportView::isExportEnabled() const {
    return export_->isEnabled();
}

bool ReportView::print() {
    if (outputting_ || !finishLayout()) return false;
    checkPrintable(*document_);
    Q_EMIT printClicked();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document_->title);
    if (!printHook()(printer, pageCount(), this)) return false;
    const bool range = printer.printRange() == QPrinter::PageRange;
    const std::shared_ptr<const Document> pages = document_;  // kept should the view be given another
    const std::unique_ptr<PageOutput> output =
        PageOutput::toPrinter(*pages, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
    return writeOutput(*output, tr("%1 of %2 pages printed"));
}

bool ReportView::exportToPdf() {
    if (outputting_ || !finishLayout()) return false;
    checkPrintable(*document_);
    const QString path = saveHook()(this, document_->title.section(u'.', 0, 0) + QStringLiteral(".pdf"));
    if (path.isEmpty()) return false;
    const bool olderFile = QFileInfo::exists(path);
    const std::shared_ptr<const Document> pages = document_;
    const std::unique_ptr<PageOutput> output = PageOutput::toPdf(*pages, path);
    const QPointer<ReportView> self(this);
    if (writeOutput(*output, tr("%1 of %2 pages exported"))) return true;
    // A stopped export leaves no file under the name: the nurse must not look for one.
    if (self)
        Q_EMIT exportStopped(
            olderFile ? tr("The export was stopped: no file was written. %1 is as it was before.").arg(path)
                      : tr("The export was stopped: no file was written."));
    return false;
}

bool ReportView::writeOutput(PageOutput& output, const QString& progress) {
    const QPointer<ReportView> self(this);
    const bool shown = isVisible();
    outputting_ = true;
    outputStopAsked_ = false;
    stop_->show();
    progressLabel_->show();
    progressBar_->show();
    showOutputProgress(output, progress);
    int percentShown = 0;
    const auto restore = qScopeGuard([&] {
        if (!self) return;
        outputting_ = false;
        if (stop_->hasFocus()) pages_->setFocus();
        stop_->hide();
        progressLabel_->hide();
        progressBar_->hide();
    });
    // The window paints, and Stop and the window's other keys work, between
    // slices; the progress is shown before the first.
    for (;;) {
        // While only a file's thread has work, the window sleeps until an
        // input or the thread's next page wakes it.
        QCoreApplication::processEvents(output.waitsForFile() ? QEventLoop::WaitForMoreEvents
                                                              : QEventLoop::AllEvents);
        if (!self || outputStopAsked_ || (shown && !isVisible())) {
            // Asked too late, the output is whole and stands.
            output.stop();
            return !output.wasStopped();
        }
        if (!output.writeMore(outputSlice)) return true;
        // Shown as it grows by a hundredth: the repaints of a progress
        // shown after each slice would slow a long print down.
        const int percent = output.pagesDone() * 100 / std::max(1, output.pageTotal());
        if (percent != percentShown) {
            showOutputProgress(output, progress);
            percentShown = percent;
        }
    }
}

void ReportView::showOutputProgress(const PageOutput& output, const QString& progress) {
    progressLabel_->setText(progress.arg(output.pagesDone()).arg(output.pageTotal()));
    progressBar_->setRange(0, output.pageTotal());
    progressBar_->setValue(output.pagesDone());
}

std::chrono::milliseconds ReportView::setOutputSlice(std::chrono::milliseconds slice) {
    return std::exchange(outputSlice, slice);
}

ReportView::PrintDialogHook ReportView::setPrintDialogHook(PrintDialogHook hook) {
    PrintDialogHook previous = std::move(printHook());
    printHook() = hook ? std::move(hook) : PrintDialogHook(showPrintDialog);
    return previous;
}

ReportView::SaveDialogHook ReportView::setSaveDialogHook(SaveDialogHook hook) {
    SaveDialogHook previous = std::move(saveHook());
    saveHook() = hook ? std::move(hook) : SaveDialogHook(showSaveDialog);
    return previous;
}

bool ReportView::runGuarded(const std::function<void()>& action) {
    // A report writes nothing: a lock held elsewhere only keeps its rows from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    // A button's slot has no caller to throw to: the window shows what failed.
    try {
        action();
        return true;
    } catch (const db::Error& e) {
        Q_EMIT failed(e.description());
    } catch (const std::exception& e) {
        Q_EMIT failed(QString::fromUtf8(e.what()));
    }
    return false;
}

// Adds the groups laid out since the last call: a group is listed once its page is known.
void ReportView::fillGroupTree() {
    const std::vector<GroupEntry>& groups = document_->groups;
    for (; groupsShown_ < groups.size(); ++groupsShown_) {
        const GroupEntry& g = groups[groupsShown_];
        if (g.page < 0 || g.page >= pageCount()) break;
        treeParents_.resize(std::min<size_t>(treeParents_.size(), g.level));
        auto* item =
            treeParents_.empty() ? new QTreeWidgetItem(groupTree_) : new QTreeWidgetItem(treeParents_.back());
        item->setText(0, g.title);
        item->setData(0, Qt::UserRole, g.page);
        treeParents_.push_back(item);
    }
}

void ReportView::refreshNavigation() {
    const int pages = pageCount(), page = currentPage();
    const QSignalBlocker quiet(pageNumber_);
    pageNumber_->setRange(pages > 0 ? 1 : 0, pages);
    pageNumber_->setValue(page);
    if (!document_->isComplete())
        pageTotal_->setText(tr("of ?"));
    else if (document_->wasStopped())
        pageTotal_->setText(tr("of %1, not complete").arg(pages));
    else
        pageTotal_->setText(tr("of %1").arg(pages));
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages);
    last_->setEnabled(page < pages);
}

bool ReportView::handleKey(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_PageUp:
            previousPage();
            return true;
        case Qt::Key_PageDown:
            nextPage();
            return true;
        case Qt::Key_Escape:
            window()->close();
            return true;
        case Qt::Key_P:
            if (!ctrl) return false;
            if (isPrintEnabled()) runGuarded([this] { print(); });
            return true;
        case Qt::Key_S:
            if (!ctrl) return false;
            if (isExportEnabled()) runGuarded([this] { exportToPdf(); });
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            if (!ctrl) return false;
            zoomIn();
            return true;
        case Qt::Key_Minus:
            if (!ctrl) return false;
            zoomOut();
            return true;
        default:
            return false;
    }
}

bool ReportView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void ReportView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!window()->focusWidget()) pages_->setFocus();
}

void ReportView::focusInEvent(QFocusEvent* event) {
    pages_->setFocus(event->reason());
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event)) QWidget::keyPressEvent(event);
}

}  // namespace report
