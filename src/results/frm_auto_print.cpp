/*
 * Shows the station's verified results on four tabs, one per department, and prints either the
 * chosen row or a whole list. Loading fills each grid and its flag, and the flags then decide
 * which tabs are open; with no results at all the window unloads itself. Both ways of printing end
 * in printLaboratory or printRadiology, which work on the grid's current row and mark the request
 * as printed afterwards. The lists are then read again, so what was marked can drop off and what
 * failed stays. The value of List doubles as the index of the tab.
 */
#include "results/frm_auto_print.h"

#include "chart/tabs/radiology_result_print.h"
#include "chart/tabs/result_lists.h"
#include "platform/db/atomically.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/lab_result_viewer.h"
#include "platform/report/renderer.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using results::AutoPrintList;
using results::AutoPrintQueries;

// Twips of columns 0 to 10; further columns keep the grid's default.
constexpr int kColumnWidths[] = {300, 3000, 4000, 2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

// The list columns the window reads.
enum Column {
    // Grid columns start at 1, one more than the field's position in the recordset: kDate is 3 and
    // its value is records[2]. The order must match the columns the list procedures return.
    kPatientName = 1,
    kExamination,
    kDate,
    kChargeSlip,
    kRequestNumber,
    kAdmission,
    kHospNum,
    kRoom,
    kSex,
    kAge,
    kAddress,
    kCivilStatus,
    kAttendingDoctor,
    kReadBy
};

// What the radiology departments differ in when printed. printKind uses the same numbers, 1 to 3,
// that the list statements send.
struct RadiologyDepartment {
    int printKind;
    const char* sectionTitle;
    const char* caption;
    const char* code;
};

// Anything other than Xray and CTScan gets the ultrasound entry, so Laboratory must not be passed.
// The entries are static, which keeps the returned reference valid.
const RadiologyDepartment& radiologyOf(AutoPrintList list) {
    static const RadiologyDepartment xray{1, "X-RAY SECTION", "Xray Result", "XR"};
    static const RadiologyDepartment ct{2, "CT-SCAN SECTION", "CT Result", "CT"};
    static const RadiologyDepartment ultrasound{3, "ULTRASOUND SECTION", "Ultrasound Result", "US"};
    return list == AutoPrintList::Xray ? xray : list == AutoPrintList::CTScan ? ct : ultrasound;
}

// The hourglass while the printer is fed, back to the arrow however the print ends.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore; that is why
    // copying is ruled out below.
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

namespace results {

void ShowVerifiedResults() {
    frmAutoPrint* window = ui::forms().get<frmAutoPrint>();
    // Loading the window can already have unloaded it, when no list had a result and the nurse was
    // told so. There is then nothing to show.
    if (window->isUnloading()) return;
    ui::showModal(*window);
    // Escape only hides it: unloaded either way, so the next opening reads the lists anew.
    if (ui::isLoaded<frmAutoPrint>()) ui::Unload(window);
}

}  // namespace results

// Builds the tabs first and then points the named members at their widgets. No list is read here;
// that happens in Form_Load.
frmAutoPrint::frmAutoPrint(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmAutoPrint"));
    setWindowTitle(QStringLiteral("LIST Of VERIFIED RESULTS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    tabViewResults = new QTabWidget(this);
    tabViewResults->setObjectName(QStringLiteral("tabViewResults"));
    // The four calls must stay in the order of the List values. Each appends to tabs_ and to the
    // tab widget, and int(list) is used as the position in the latter.
    buildTab(List::Laboratory, QStringLiteral("Laboratory"), "grdResults", "cmdAll", "cmdPrint", "cmdClose",
             "pbarPrint", "lblStatus");
    buildTab(List::Xray, QStringLiteral("Xray"), "mshflexRadiology(0)", "cmdXrayPrintAll", "cmdPrintTag",
             "cmdXrayExit", "pbarXray", "lblXray");
    buildTab(List::CTScan, QStringLiteral("CT-Scan"), "mshflexRadiology(1)", "cmdPrintAllCT", "cmdPrintCT",
             "cmdCTExit", "pbarCT", "lblCT");
    buildTab(List::Ultrasound, QStringLiteral("Ultrasound"), "mshflexRadiology(2)", "cmdPrintAllUltra",
             "cmdPrintUltra", "cmdUltraExit", "pbarUltra", "lblUltra");

    // The named members are second pointers to the widgets held in tabs_. They are taken after the
    // last buildTab, since a list that grows may move its entries.
    const Tab& lab = tab(List::Laboratory);
    grdResults = lab.grid;
    cmdAll = lab.printAll;
    cmdPrint = lab.printTagged;
    cmdClose = lab.close;
    pbarPrint = lab.progress;
    lblStatus = lab.status;
    // Xray lands at index 0 here, one less than its List value; the click handlers convert between
    // the two.
    for (List list : {List::Xray, List::CTScan, List::Ultrasound}) mshflexRadiology << tab(list).grid;
    cmdXrayPrintAll = tab(List::Xray).printAll;
    cmdPrintTag = tab(List::Xray).printTagged;
    cmdXrayExit = tab(List::Xray).close;
    pbarXray = tab(List::Xray).progress;
    lblXray = tab(List::Xray).status;
    cmdPrintAllCT = tab(List::CTScan).printAll;
    cmdPrintCT = tab(List::CTScan).printTagged;
    cmdCTExit = tab(List::CTScan).close;
    pbarCT = tab(List::CTScan).progress;
    lblCT = tab(List::CTScan).status;
    cmdPrintAllUltra = tab(List::Ultrasound).printAll;
    cmdPrintUltra = tab(List::Ultrasound).printTagged;
    cmdUltraExit = tab(List::Ultrasound).close;
    pbarUltra = tab(List::Ultrasound).progress;
    lblUltra = tab(List::Ultrasound).status;

    (new QVBoxLayout(this))->addWidget(tabViewResults);
    resize(1000, 560);
}

// Creates one page with its grid, status label, progress bar and buttons, wires it up and records
// it in tabs_. The widgets belong to their Qt parents, so Tab holds plain pointers and deletes
// nothing.
void frmAutoPrint::buildTab(List list, const QString& caption, const char* grid, const char* printAllName,
                            const char* printTaggedName, const char* close, const char* progress,
                            const char* status) {
    auto* page = new QWidget(tabViewResults);
    auto* frame = new QGroupBox(QStringLiteral("List of Patients With Results"), page);
    frame->setFont(arial(9.75, true));
    Tab made{};
    // Points at the form's own flag instead of copying it, so loadList can set it through the tab
    // while Show_AvailableTabs reads it by name.
    made.hasResults = list == List::Laboratory ? &HasLabResults
                      : list == List::Xray     ? &HasXrayResults
                      : list == List::CTScan   ? &HasCTResults
                                               : &HasUltrasoundResults;
    made.grid = new ui::FlexGrid(frame);
    made.grid->setObjectName(QString::fromLatin1(grid));
    made.grid->setFont(arial(8.25));
    made.grid->setSelectionByRow(true);
    made.grid->setRows(21);
    made.grid->setCols(11);
    made.status = new QLabel(frame);
    made.status->setObjectName(QString::fromLatin1(status));
    made.status->setFont(arial(9.75));
    made.status->setFrameShape(QFrame::Box);
    // The label and the progress bar stay hidden except while printAll is running.
    made.status->hide();
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(made.grid, 1);
    inside->addWidget(made.status);

    const auto button = [page](const char* name, const QString& text) {
        auto* b = new QPushButton(text, page);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(arial(8.25));
        b->setMinimumWidth(110);
        return b;
    };
    made.printAll = button(printAllName, QStringLiteral("Print &All"));
    made.progress = new QProgressBar(page);
    made.progress->setObjectName(QString::fromLatin1(progress));
    made.progress->hide();
    made.printTagged = button(printTaggedName, QStringLiteral("&Print Tagged"));
    // Stays off until a click on the grid, so that a row has been chosen before a single print can
    // start.
    made.printTagged->setEnabled(false);
    made.close = button(close, QStringLiteral("&Close"));
    auto* row = new QHBoxLayout;
    row->addWidget(made.printAll);
    row->addWidget(made.progress, 1);
    row->addStretch();
    row->addWidget(made.printTagged);
    row->addWidget(made.close);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame, 1);
    layout->addLayout(row);
    tabViewResults->addTab(page, caption);

    // Radiology clicks carry an index counted from Xray: Ultrasound is List value 3, goes out as 2
    // and is turned back into 3 by the handler.
    connect(made.grid, &ui::FlexGrid::Click, this, [this, list] {
        if (list == List::Laboratory)
            grdResults_Click();
        else
            mshflexRadiology_Click(int(list) - 1);
    });
    // The list is captured by value because the parameter is gone by the time a button is clicked.
    connect(made.printAll, &QPushButton::clicked, this, [this, list] { printAll(list); });
    connect(made.printTagged, &QPushButton::clicked, this, [this, list] { printTagged(list); });
    connect(made.close, &QPushButton::clicked, this, &frmAutoPrint::cmdClose_Click);
    // The handlers find their tab through the list value at click time, so copying the local Tab
    // into tabs_ here is enough.
    tabs_ << made;
}

// ---- the lists --------------------------------------------------------------

void frmAutoPrint::Form_Load() {
    HasLabResults = HasXrayResults = HasCTResults = HasUltrasoundResults = false;
    // May end with the window unloading, which is why the focus is set only after isUnloading has
    // been asked.
    Load_AllLists();
    // The window opens on its list, not its tab bar: the arrows choose a result at once.
    if (const int shown = tabViewResults->currentIndex(); shown >= 0 && !isUnloading())
        tabs_[shown].grid->setFocus();
}

// Reads the four lists and then settles the tabs. Show_AvailableTabs has to come last because it
// judges all four flags together, and it may unload the window, so callers must be careful about
// what they touch afterwards.
void frmAutoPrint::Load_AllLists() {
    // A list that cannot be read counts as empty; the nurse is told why.
    Load_LabList();
    Load_XrayList();
    Load_CTList();
    Load_UltrasoundList();
    Show_AvailableTabs();
}

void frmAutoPrint::Load_LabList() {
    loadList(List::Laboratory);
}
void frmAutoPrint::Load_XrayList() {
    loadList(List::Xray);
}
void frmAutoPrint::Load_CTList() {
    loadList(List::CTScan);
}
void frmAutoPrint::Load_UltrasoundList() {
    loadList(List::Ultrasound);
}

// Reads one department's list into its grid and sets its flag. The flag goes down first and comes
// up as the last step inside the trap, so an empty list and a failure at any point both leave it
// false.
void frmAutoPrint::loadList(List list) {
    Tab& t = tab(list);
    // Binding, dates and widths reach the screen as one repaint.
    ui::FlexGridModel::Batch batch(t.grid->grid());
    *t.hasResults = false;
    // Cleared before the statement runs, so a failed read does not leave the previous results
    // standing in the grid.
    t.grid->Clear();
    Trapped([&] {
        db::Recordset records =
            CurrentUser->sqlConnection().execute(AutoPrintQueries::list(list, CurrentStationID));
        // Leaves the lambda only; the widths and the tab's state below are still set for an empty
        // list.
        if (records.eof()) return;
        // The loop that follows walks the same recordset beside the grid rows, so it counts on
        // standing at the first record once the binding is done.
        t.grid->bindRecordset(records);
        // Dates from the values, so no list shows the text of another format.
        for (int row = 1; row < t.grid->Rows() && !records.eof(); ++row, records.moveNext())
            t.grid->setTextMatrix(row, kDate, results::ListDateText(records[kDate - 1]));
        *t.hasResults = true;
    });
    // Goes over the grids of all tabs, not just the one loaded.
    Set_ListColumnWidths();
    tabViewResults->setTabEnabled(int(list), *t.hasResults);
}

// Stops at whichever ends first, the width table or the grid's columns, so a grid with fewer or
// more than eleven columns is handled too.
void frmAutoPrint::Set_ListColumnWidths() {
    for (const Tab& t : tabs_)
        for (int col = 0; col < int(std::size(kColumnWidths)) && col < t.grid->Cols(); ++col)
            t.grid->setColWidth(col, kColumnWidths[col]);
}

void frmAutoPrint::Show_AvailableTabs() {
    // Starts with every tab off; the loop further down opens the ones that have results.
    for (int index = 0; index < tabViewResults->count(); ++index) tabViewResults->setTabEnabled(index, false);
    if (!HasLabResults && !HasXrayResults && !HasCTResults && !HasUltrasoundResults) {
        ui::MsgBox(QStringLiteral("No Results are available for printing."), ui::vbInformation,
                   QStringLiteral("Message"));
        // The window is on its way out after this, so the function returns without choosing a tab.
        ui::Unload(this);
        return;
    }
    // Finds the leftmost tab with results: if only CTScan and Ultrasound have some, it ends as 2.
    // It cannot still be -1 after the loop, because the case without results has returned above.
    int first = -1;
    for (int index = 0; index < tabs_.size(); ++index) {
        tabViewResults->setTabEnabled(index, *tabs_[index].hasResults);
        if (first < 0 && *tabs_[index].hasResults) first = index;
    }
    tabViewResults->setCurrentIndex(first);
}

// ---- the buttons ------------------------------------------------------------

void frmAutoPrint::grdResults_Click() {
    cmdPrint->setEnabled(true);
}

void frmAutoPrint::mshflexRadiology_Click(int index) {
    // The index counts from Xray, so 1 becomes List value 2, CTScan.
    tab(List(index + 1)).printTagged->setEnabled(true);
}

void frmAutoPrint::cmdPrint_Click() {
    printTagged(List::Laboratory);
}
void frmAutoPrint::cmdPrintTag_Click() {
    printTagged(List::Xray);
}
void frmAutoPrint::cmdPrintCT_Click() {
    printTagged(List::CTScan);
}
void frmAutoPrint::cmdPrintUltra_Click() {
    printTagged(List::Ultrasound);
}
void frmAutoPrint::cmdAll_Click() {
    printAll(List::Laboratory);
}
void frmAutoPrint::cmdXrayPrintAll_Click() {
    printAll(List::Xray);
}
void frmAutoPrint::cmdPrintAllCT_Click() {
    printAll(List::CTScan);
}
void frmAutoPrint::cmdPrintAllUltra_Click() {
    printAll(List::Ultrasound);
}

void frmAutoPrint::cmdClose_Click() {
    ui::Unload(this);
}

// Prints the grid's current row, then reads again whichever lists the print may have changed. A
// failed print has been dealt with inside printRow, so its result is not looked at and the reload
// happens either way.
void frmAutoPrint::printTagged(List list) {
    {
        // The inner block ends the hourglass before the reload, which may put up a message box.
        BusyPointer busy;
        printRow(list);
    }
    // The reload replaces the rows, so the nurse has to click one again before the next single
    // print.
    tab(list).printTagged->setEnabled(false);
    // A laboratory print may change what every list holds; a radiology print only its own.
    if (list == List::Laboratory)
        Load_AllLists();
    else
        loadList(list);
}

// Prints the rows from top to bottom. One result's failure is noted and passed over, while a
// printer failure ends the run; in both cases the notes are shown and the lists read again.
void frmAutoPrint::printAll(List list) {
    Tab& t = tab(list);
    const QString prefix =
        list == List::Laboratory ? QStringLiteral("  Printing : ") : QStringLiteral("Printing : ");
    QStringList skipped;
    {
        BusyPointer busy;
        t.status->show();
        t.progress->show();
        // Row 0 holds no result, so a grid of 21 rows counts to 20.
        t.progress->setRange(0, t.grid->Rows() - 1);
        t.progress->setValue(0);
        for (int row = 1; row < t.grid->Rows(); ++row) {
            // The print functions take their data from the grid's current row, so it has to be
            // moved before each print.
            t.grid->setRow(row);
            t.status->setText(prefix + QLatin1Char(' ') + resultName(list, row) + QLatin1Char('.'));
            // Counted before the print, so the bar includes the result now being printed, and a
            // failed one as well.
            t.progress->setValue(t.progress->value() + 1);
            try {
                // Calls the version that lets exceptions through. printRow would catch them
                // itself, and the two handlers below could not tell the printer's failure from
                // that of a single result.
                printResult(list);
            } catch (const report::PrinterError& error) {
                // The printer fails every result alike: one box, and what is left stays listed.
                Show_Error(error);
                // Leaves just the loop: the label and bar are still hidden, results skipped
                // earlier are still reported and the lists are still reloaded.
                break;
            } catch (const std::exception& error) {
                // This result's own failure: the others still print.
                skipped << resultName(list, row) + QStringLiteral(": ") + ErrorDescription(error);
            }
        }
        t.status->hide();
        t.progress->hide();
    }
    // Shown after the block above has closed, so the arrow is back, and as one box for all the
    // skipped results.
    if (!skipped.isEmpty())
        Show_Error(QStringLiteral("These results could not be printed and stay on the list:\n") +
                   skipped.join(QLatin1Char('\n')));
    // Kept as the last step because it may unload the window when nothing is left to print.
    Load_AllLists();
}

// Reads the grid's text, so the name must be taken before the lists are loaded again.
QString frmAutoPrint::resultName(List list, int row) {
    const ui::FlexGrid& grid = *tab(list).grid;
    return grid.TextMatrix(row, kPatientName) + QStringLiteral("'s ") + grid.TextMatrix(row, kExamination) +
           QStringLiteral(" result");
}

// Goes through the trapped prints, which turn a failure into their return value instead of an
// exception; printResult is the counterpart that throws.
bool frmAutoPrint::printRow(List list) {
    switch (list) {
        case List::Laboratory:
            return Print_LabResult();
        case List::Xray:
            return Print_XrayResult();
        case List::CTScan:
            return Print_CTResult();
        case List::Ultrasound:
            return Print_UltrasoundResult();
    }
    return false;
}

void frmAutoPrint::printResult(List list) {
    if (list == List::Laboratory)
        printLaboratory();
    else
        printRadiology(list);
}

// ---- the prints -------------------------------------------------------------

bool frmAutoPrint::Print_LabResult() {
    return Trapped([this] { printLaboratory(); });
}

// Hands the current row to the shared result viewer, prints, and marks the request under LB.
// Exceptions pass to the caller, which is either the trap in Print_LabResult or the loop in
// printAll.
void frmAutoPrint::printLaboratory() {
    const int row = grdResults->Row();
    const auto cell = [&](int col) { return grdResults->TextMatrix(row, col); };
    // The viewer is the chart's and not made for this print, so each value the form depends on is
    // set again for every row.
    inhouse::Labresultviewer& viewer = chart::ResultViewer();
    // The viewer is given the address of the user's connection, not one of its own.
    viewer.sqlConnection = &CurrentUser->sqlConnection();
    viewer.RequestNum = cell(kRequestNumber).trimmed();
    viewer.IDNumber = cell(kAdmission);
    viewer.UserID = CurrentUser->EmployeeCode;
    viewer.CSNumber = cell(kChargeSlip);
    viewer.AutoPrint = true;
    viewer.ViewMode = 1;
    // The form heads with the patient it is given: the row's, not the chart's last.
    viewer.PatientName = cell(kPatientName);
    viewer.HospitalNumber = cell(kHospNum).trimmed();
    viewer.RoomNumber = cell(kRoom).trimmed();
    viewer.Sex = cell(kSex);
    viewer.Age = cell(kAge);
    viewer.Show_Results();
    // Comes after Show_Results so that an exception there skips the mark and the result stays on
    // the list.
    db::executeAtomically(CurrentUser->sqlConnection(),
                          AutoPrintQueries::markPrinted(cell(kRequestNumber), QStringLiteral("LB")));
}

bool frmAutoPrint::Print_XrayResult() {
    return Trapped([this] { printRadiology(List::Xray); });
}
bool frmAutoPrint::Print_CTResult() {
    return Trapped([this] { printRadiology(List::CTScan); });
}
bool frmAutoPrint::Print_UltrasoundResult() {
    return Trapped([this] { printRadiology(List::Ultrasound); });
}

// Does for the three radiology departments what printLaboratory does for the laboratory: the
// current row supplies the patient, and radiologyOf supplies the titles, the print kind and the
// code to mark with.
void frmAutoPrint::printRadiology(List list) {
    const ui::FlexGrid& grid = *tab(list).grid;
    const int row = grid.Row();
    // Trims every cell, whereas the laboratory print trims only some of them.
    const auto cell = [&](int col) { return grid.TextMatrix(row, col).trimmed(); };
    const RadiologyDepartment& department = radiologyOf(list);
    // The row's patient throughout, the form's hospital number included.
    const chart::RadiologyPrintPatient patient{cell(kPatientName), cell(kHospNum),     cell(kAttendingDoctor),
                                               cell(kExamination), cell(kCivilStatus), cell(kAge),
                                               cell(kSex),         cell(kAdmission),   cell(kRoom),
                                               cell(kDate),        cell(kReadBy),      cell(kAddress)};
    chart::PrintRadiologyResult(cell(kRequestNumber), patient,
                                {department.printKind, QString::fromLatin1(department.sectionTitle),
                                 QString::fromLatin1(department.caption), true, true});
    // Marked only once the print call has returned, under the department's own code, such as US
    // for Ultrasound. If the mark itself fails, the exception reaches the caller and the request
    // is reported like a failed print.
    db::executeAtomically(
        CurrentUser->sqlConnection(),
        AutoPrintQueries::markPrinted(cell(kRequestNumber), QString::fromLatin1(department.code)));
}
