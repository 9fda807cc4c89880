// The print preview: pages, navigation, zoom, a group tree, print and export.
// The viewer windows embed it; its dialogs go through hooks so the window
// seam (and tests) can answer them. A report still being laid out shows its
// first pages at once; the rest of its rows are read, and then its pages laid
// out, in slices of the event loop, and Stop ends it there.
#pragma once

#include "document.h"

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPrinter;
class QSpinBox;
class QSplitter;
class QTimer;
class QTreeWidgetItem;
class QToolButton;
class QTreeWidget;

class QHBoxLayout;

namespace report {

class PageArea;
class PageOutput;

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // A document still being laid out (Report::begin) is laid out to its end
    // from the event loop, unless stopped.
    void setDocument(Document document);
    // Ends the layout at the pages laid out so far.
    void stopLayout();
    const Document& document() const { return *document_; }

    int pageCount() const { return document_->pageCount(); }
    int currentPage() const;  // 1-based; 0 when there are no pages
    void goToPage(int page);  // 1-based, clamped
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();

    int zoom() const;
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    void fitWidth();

    // A button of the window that hosts the preview, at the tool bar's far end
    // and after the tool bar's other Tab stops.
    void addToolBarButton(QWidget* button);

    void setGroupTreeVisible(bool visible);
    bool isGroupTreeVisible() const;
    void setPrintEnabled(bool enabled);
    bool isPrintEnabled() const;
    void setExportEnabled(bool enabled);
    bool isExportEnabled() const;

    // Through the print dialog hook, every page laid out first (Stop still
    // ends the layout there); false when the user cancelled or the window
    // closed meanwhile. Throws db::Error, and refuses a list whose rows
    // failed part way (see checkPrintable). The pages go out in slices of the
    // event loop, the viewer showing how far it is; Stop ends the print with
    // a page saying where, and makes this false.
    bool print();
    // Through the save dialog hook, laid out and written as print is; false
    // when no file was chosen or Stop ended it (no file is left).
    bool exportToPdf();
    // The window thread's time for pages of a print or export between two
    // turns of the event loop; returns the one it replaced.
    static std::chrono::milliseconds setOutputSlice(std::chrono::milliseconds slice);

    // Shows the print dialog for the printer; true to print.
    using PrintDialogHook = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;
    // Asks where to save a PDF; the path, or empty when cancelled.
    using SaveDialogHook = std::function<QString(QWidget* parent, const QString& suggestedName)>;
    static PrintDialogHook setPrintDialogHook(PrintDialogHook hook);  // each returns the hook it replaced
    static SaveDialogHook setSaveDialogHook(SaveDialogHook hook);

    QToolButton* printButton() const { return print_; }
    QToolButton* exportButton() const { return export_; }
    QToolButton* groupTreeButton() const { return groupTreeToggle_; }
    QToolButton* stopButton() const { return stop_; }
    // How far a print or export is; hidden when none runs.
    QLabel* outputProgressLabel() const { return progressLabel_; }
    QProgressBar* outputProgressBar() const { return progressBar_; }
    QTreeWidget* groupTree() const { return groupTree_; }
    PageArea* pageArea() const { return pages_; }

Q_SIGNALS:
    void printClicked();  // before the dialog: the window may stamp the print
    void pageChanged(int page);
    void zoomChanged(int percent);
    void failed(const QString& message);         // a print or export from a button or key failed
    void exportStopped(const QString& message);  // what the nurse is told of an export she stopped
    void layoutFinished();                       // the last page is laid out, or the layout stopped

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QHBoxLayout* toolBar_ = nullptr;
    QWidget* lastToolBarStop_ = nullptr;  // the tool bar's last Tab stop: a button added goes after it
    bool handleKey(QKeyEvent* event);
    void fillGroupTree();
    void refreshNavigation();
    bool runGuarded(const std::function<void()>& action);
    void continueLayout();
    bool finishLayout();
    void layoutEnded();
    void stopClicked();
    // Runs the output to its last page from the event loop; false when it
    // was stopped, or the window closed or went meanwhile.
    bool writeOutput(PageOutput& output, const QString& progress);
    void showOutputProgress(const PageOutput& output, const QString& progress);

    std::shared_ptr<Document> document_;
    PageArea* pages_;
    int paintsSeen_ = 0;  // the page area's paints when the layout last took a slice
    QSplitter* splitter_;
    QTreeWidget* groupTree_;
    QToolButton *first_, *previous_, *next_, *last_;
    QSpinBox* pageNumber_;
    QLabel* pageTotal_;
    QToolButton *zoomOut_, *zoomIn_, *fitWidth_;
    QSpinBox* zoomPercent_;
    QToolButton *groupTreeToggle_, *print_, *export_, *stop_;
    QTimer* layoutTimer_;
    std::vector<QTreeWidgetItem*> treeParents_;
    size_t groupsShown_ = 0;
    bool finishing_ = false;
    QLabel* progressLabel_;
    QProgressBar* progressBar_;
    bool outputting_ = false;
    bool outputStopAsked_ = false;
};

}  // namespace report
