/*
 * Shows one patient's numbers, name, admission date and room in a fixed-size window. The
 * constructor builds a coloured name band above four caption and value pairs and leaves the values
 * blank; Form_Load fills them. The text is copied from the patient list's own grid at row
 * SelectedPatient.InfoRow, and the room from PatientSearch, so no query runs here. paintEvent
 * tiles Image1 behind the labels when a picture is set.
 */
#include "shell/menus/frm_info.h"

#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The patient list's grid, found by name so this window needs nothing more of the list.
const ui::FlexGrid* patientListGrid() {
    // allWidgets also returns hidden widgets, so a loaded list that is out of sight is still
    // found.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("mshflexList"))
            if (auto* grid = qobject_cast<const ui::FlexGrid*>(widget)) return grid;
    return nullptr;
}

}  // namespace

frmInfo::frmInfo(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Patient Information"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    lblPatient = new QLabel(this);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    lblPatient->setAlignment(Qt::AlignCenter);
    // A label leaves its background unpainted by default; without this the dark blue of the
    // palette below would not show.
    lblPatient->setAutoFillBackground(true);
    lblPatient->setMinimumHeight(32);
    QFont bold = lblPatient->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    lblPatient->setFont(bold);
    QPalette band = lblPatient->palette();
    band.setColor(QPalette::Window, QColor(0, 0, 128));
    band.setColor(QPalette::WindowText, QColor(128, 255, 255));
    lblPatient->setPalette(band);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(16, 12, 16, 16);
    fields->setHorizontalSpacing(16);
    const QStringList captions{QStringLiteral("Hospital Number"), QStringLiteral("Admission Number"),
                               QStringLiteral("Admission Date "), QStringLiteral("Room Number")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* caption = new QLabel(captions.at(i), this);
        caption->setObjectName(QStringLiteral("lblHopital%1").arg(i));
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("lblInfo%1").arg(i));
        value->setFrameShape(QFrame::StyledPanel);
        value->setMinimumWidth(3000 / 15);
        value->setFont(bold);
        fields->addWidget(caption, i, 0);
        fields->addWidget(value, i, 1);
        // Form_Load relies on this order: 0 hospital number, 1 admission number, 2 admission date,
        // 3 room.
        lblHopital.append(caption);
        lblInfo.append(value);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblPatient);
    layout->addLayout(fields);
    // Holds the window at the layout's size hint, so it cannot be dragged larger but still grows
    // when a long value is filled in.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmInfo::Form_Load() {
    const int row = SelectedPatient.InfoRow;
    // Rows() counts the heading row: with five patients it is 6 and the last usable row is 5.
    // Without a list, or past its end, these labels keep their text.
    if (const ui::FlexGrid* grid = patientListGrid(); grid != nullptr && row < grid->Rows()) {
        lblInfo[0]->setText(grid->TextMatrix(row, 1));
        lblInfo[1]->setText(grid->TextMatrix(row, 2));
        lblPatient->setText(grid->TextMatrix(row, 3));
        const QString admitted = grid->TextMatrix(row, 4);
        lblInfo[2]->setText(
            admitted.trimmed().isEmpty()
                ? QString()
                : ui::Format(ui::CDate(admitted), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    }
    // The list only ever shows in-patients, so the room is always the admission's.
    if (PatientSearch != nullptr) lblInfo[3]->setText(PatientSearch->Admission.Room.text());
}

void frmInfo::paintEvent(QPaintEvent* event) {
    // A null pixmap has zero width and height, so without this test the loops below would never
    // advance.
    if (!Image1.isNull()) {
        QPainter painter(this);
        for (int y = 0; y <= height(); y += Image1.height())
            for (int x = 0; x <= width(); x += Image1.width()) painter.drawPixmap(x, y, Image1);
    }
    ui::DialogForm::paintEvent(event);
}
