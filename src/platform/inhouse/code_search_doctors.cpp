#include "code_search_doctors.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "search_objects.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace inhouse {

namespace {

const QString kDoctorColumns = QStringLiteral(
    "SELECT DoctorID AS Code, LastName, FirstName, isnull(Resident, 0) AS Resident "
    "FROM BUILD_FILE..tbCoDoctor ");

QString beginningWith(const QString& text) {
    return QStringLiteral(
               "WHERE isnull(Status, 'A') = 'A' AND (DoctorID like %1 OR LastName like %1) "
               "ORDER BY LastName, FirstName")
        .arg(db::quote(text + QLatin1Char('%')));
}

const QString kYes = QStringLiteral("Y");

CodeSearchDoctor doctorOf(const db::Recordset& row) {
    return {ui::Nz(row[QStringLiteral("Code")]), ui::Nz(row[QStringLiteral("LastName")]),
            ui::Nz(row[QStringLiteral("FirstName")]), row[QStringLiteral("Resident")].toBool()};
}

}  // namespace

DoctorSearchWindow::DoctorSearchWindow(db::Connection& connection, const QString& searchText, QWidget* parent)
    : QDialog(parent), connection_(connection) {
    setObjectName(QStringLiteral("DoctorSearchWindow"));
    setWindowTitle(QStringLiteral("Doctors"));
    resize(ui::twipsToPixels(7200), ui::twipsToPixels(5400));

    txtSearch = new QLineEdit(searchText, this);
    ui::upperCaseKeys(txtSearch);
    grdDoctors = new ui::FlexGrid(this);
    grdDoctors->setSelectionByRow(true);
    cmdSelect = new QPushButton(QStringLiteral("SELECT"), this);
    cmdCancel = new QPushButton(QStringLiteral("CANCEL"), this);
    for (QPushButton* button : {cmdSelect, cmdCancel}) button->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Code or last name"), this));
    search->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdDoctors, 1);
    layout->addLayout(buttons);

    txtSearch->installEventFilter(this);
    connect(grdDoctors, &ui::FlexGrid::DblClick, this, [this] { selectCurrent(); });
    connect(grdDoctors, &ui::FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13) selectCurrent();
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Search(searchText);
}

void DoctorSearchWindow::Search(const QString& text) {
    db::Recordset doctors = connection_.execute(kDoctorColumns + beginningWith(ui::Trim(text)));
    grdDoctors->bindRecordset(doctors);
    grdDoctors->setFormatString(QStringLiteral(" |<Code |<Last Name |<First Name |^Resident"));
    const int widths[] = {200, 1000, 2000, 2000, 900};
    for (int col = 0; col < 5; ++col) grdDoctors->setColWidth(col, widths[col]);
    for (int row = 1; row < grdDoctors->Rows(); ++row)
        if (!grdDoctors->TextMatrix(row, 1).isEmpty())
            grdDoctors->setTextMatrix(row, 4,
                                      ui::Val(grdDoctors->TextMatrix(row, 4)) != 0 ? kYes : QString());
    cmdSelect->setEnabled(!doctors.eof());
}

CodeSearchDoctor DoctorSearchWindow::chosen() const {
    const int row = grdDoctors->Row();
    return {grdDoctors->TextMatrix(row, 1), grdDoctors->TextMatrix(row, 2), grdDoctors->TextMatrix(row, 3),
            grdDoctors->TextMatrix(row, 4) == kYes};
}

void DoctorSearchWindow::selectCurrent() {
    if (cmdSelect->isEnabled() && !grdDoctors->TextMatrix(grdDoctors->Row(), 1).isEmpty()) accept();
}

bool DoctorSearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Search(txtSearch->text());
            grdDoctors->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool SearchDoctors(db::Connection& connection, const QString& text, CodeSearchDoctor& found) {
    const QString key = ui::Trim(text);
    if (!key.isEmpty()) {
        db::Recordset exact =
            connection.execute(kDoctorColumns + QStringLiteral("WHERE DoctorID = ") + db::quote(key));
        if (!exact.eof()) {
            found = doctorOf(exact);
            return true;
        }
        db::Recordset matches = connection.execute(kDoctorColumns + beginningWith(key));
        if (matches.eof()) return false;
        if (matches.recordCount() == 1) {
            found = doctorOf(matches);
            return true;
        }
    }
    DoctorSearchWindow window(connection, key);
    if (ui::showModal(window) != QDialog::Accepted) return false;
    found = window.chosen();
    return true;
}

bool clsCodeSearch::SearchListing(const QString& text, int kind) {
    if (kind != kDoctorListing) return false;
    if (Connection == nullptr) throw db::Error(QStringLiteral("The code search has no connection."));
    return SearchDoctors(*Connection, text, DoctorRecord);
}

}  // namespace inhouse
