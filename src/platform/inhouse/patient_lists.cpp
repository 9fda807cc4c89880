/*
 * Shows the items issued to a patient in a modal grid and hands back the code of the one picked,
 * and separately reads the header fields of one admission. Both listing methods go through
 * choose(), which runs the stored procedure, fills an IssuedItemsWindow and copies the picked row
 * into the object's fields before the window is destroyed. Patient::LoadInfo() shares nothing with
 * the lists and fills its fields from a single joined query.
 */
#include "patient_lists.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/units.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace inhouse {

namespace {

// Grid column positions, used both to set widths and to read the picked row, so they must follow
// the order in which the grid shows the procedure's columns.
enum IssuedColumn { kSlip, kCode, kDescription, kIssued };

}  // namespace

IssuedItemsWindow::IssuedItemsWindow(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("IssuedItemsWindow"));
    setWindowTitle(title);
    resize(ui::twipsToPixels(8400), ui::twipsToPixels(4200));
    grdIssued = new ui::FlexGrid(this);
    grdIssued->setSelectionByRow(true);
    grdIssued->setFixedCols(0);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdIssued);
    layout->addLayout(buttons);
    connect(cmdSelect, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdIssued, &ui::FlexGrid::DblClick, this, &QDialog::accept);
    // The filter sees the grid's key presses before the grid does, which lets Enter close the
    // window while the grid has the focus.
    grdIssued->installEventFilter(this);
}

// Row 0 is the heading, so 0 can stand for "nothing picked". A row with a blank code counts as no
// pick too, which covers accepting the window while the list is empty.
int IssuedItemsWindow::chosenRow() const {
    const int row = grdIssued->Row();
    return row >= 1 && !grdIssued->TextMatrix(row, kCode).trimmed().isEmpty() ? row : 0;
}

bool IssuedItemsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdIssued && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true ends the event here, so the grid does not act on the same key press.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString clsIssuedMedicines::ListIssuedbyDrugs(const QString& idNum, const QString& title) {
    return choose(idNum, QString(), title);
}

QString clsIssuedMedicines::ShowList(const QString& idNum, const QString& chargeSlip, QLabel* patientName) {
    // The label may be null; the title then carries no patient name.
    const QString name = patientName != nullptr ? patientName->text().trimmed() : QString();
    return choose(idNum, chargeSlip,
                  QStringLiteral("Items Issued on Charge Slip %1 - %2").arg(chargeSlip.trimmed(), name));
}

// On a cancel or an unusable row the result is empty and ChargeSlip and IssuedQuantity keep their
// earlier values, so a caller must test the returned code before reading them. DrugsOrCSR has to
// be set before the call, because it decides the procedure's second argument.
QString clsIssuedMedicines::choose(const QString& idNum, const QString& chargeSlip, const QString& title) {
    const db::Recordset issued =
        connection().execute(QStringLiteral("INVENTORY..Pharma_ListIssued %1,%2,%3")
                                 .arg(db::quote(idNum.trimmed()),
                                      db::quote(DrugsOrCSR ? QStringLiteral("20") : QStringLiteral("21")),
                                      db::quote(chargeSlip.trimmed())));
    IssuedItemsWindow window(title);
    window.grdIssued->bindRecordset(issued);
    // The widths add up to 7700 twips of the window's 8400, which leaves 700 for margins, frame
    // and scroll bar.
    for (const auto& [column, twips] :
         {std::pair{kSlip, 1300}, {kCode, 1100}, {kDescription, 4400}, std::pair{kIssued, 900}})
        window.grdIssued->setColWidth(column, twips);
    // Starts on the first row below the heading, so Enter alone picks the first item.
    window.grdIssued->setRow(1);
    if (ui::showModal(window) != QDialog::Accepted || window.chosenRow() == 0) return {};
    const int row = window.chosenRow();
    ChargeSlip = window.grdIssued->TextMatrix(row, kSlip).trimmed();
    IssuedQuantity = window.grdIssued->TextMatrix(row, kIssued).toDouble();
    return window.grdIssued->TextMatrix(row, kCode).trimmed();
}

// The left joins keep an admission that has no room, station or doctor; those fields then come
// back empty. When no admission matches, the fields keep what they held before.
bool Patient::LoadInfo(const QString& idNum) {
    db::Recordset rs = connection().execute(
        QStringLiteral(
            "SELECT P.IDNum, isnull(P.HospNum, '') AS HospNum, isnull(M.LastName, '') + ', ' + "
            "isnull(M.FirstName, '') + ' ' + "
            "isnull(M.MiddleName, '') AS PatientName, isnull(M.Sex, '') AS Sex, M.BirthDate, "
            "isnull(P.RoomID, '') AS RoomID, "
            "isnull(R.Description, '') AS Room, isnull(R.StationID, '') AS StationID, isnull(S.Station, '') "
            "AS Station, isnull(D.LastName + ', ' + D.FirstName, '') AS Doctor FROM PATIENT_DATA..tbPatient "
            "P "
            "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
            "LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1 WHERE P.IDNum = %1")
            .arg(db::quote(idNum.trimmed())));
    if (rs.eof()) return false;
    AdmissionNumber = rs["IDNum"].toString().trimmed();
    HospitalNumber = rs["HospNum"].toString().trimmed();
    PatientName = rs["PatientName"].toString().trimmed();
    Sex = rs["Sex"].toString().trimmed();
    RoomNumber = rs["RoomID"].toString().trimmed();
    Room = rs["Room"].toString().trimmed();
    StationID = rs["StationID"].toString().trimmed();
    Station = rs["Station"].toString().trimmed();
    Doctor = rs["Doctor"].toString().trimmed();
    const QDate born = rs["BirthDate"].isNull() ? QDate() : rs["BirthDate"].toDateTime().date();
    // Cleared first, so that a patient without a birth date does not show the age of the one
    // loaded before.
    Age.clear();
    if (born.isValid()) {
        const QDate today = QDate::currentDate();
        int years = today.year() - born.year();
        // One year less while this year's birthday is still ahead: born 20 June 1980, on 19 June
        // 2024 the difference of 44 becomes 43. This age is as of today, not of the admission.
        if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
            --years;
        Age = QString::number(years);
    }
    return true;
}

}  // namespace inhouse
