/*
 * Builds the patient header boxes on a window and fills them from the chart's hand-over.
 * layOutHeader must run first, because the box pointers have no value until it sets them.
 * takeHeader then matches texts to boxes by object name and notes which admission the header was
 * read for, which headerReadForItsAdmission later compares with the admission number on screen.
 */
#include "chart_header.h"

#include "chart/chart_windows.h"
#include "platform/ui/free_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVector>

namespace charges {

// The boxes and labels belong to the window, but the returned grid has no parent yet: the caller
// has to place it in the window's layout.
QGridLayout* ChartHeader::layOutHeader(QWidget* window) {
    auto* header = new QGridLayout;
    const std::pair<const char*, const char*> boxes[] = {{"Patient Name", "txtPatient"},
                                                         {"Admission#", "txtId"},
                                                         {"Birthdate", "txtDob"},
                                                         {"Age", "txtAge"},
                                                         {"Status", "txtStatus"},
                                                         {"Admitting Dr.:", "txtDoctor1"},
                                                         {"Hospital#", "txtPno"},
                                                         {"Room #", "txtRoom"},
                                                         {"Sex", "txtSex"},
                                                         {"Diet", "txtAdiet"},
                                                         {"Attending Dr.:", "txtDoctor2"},
                                                         {"ADM. Date", "txtDateAdmitted"},
                                                         {"DCR. Date", "txtDateDischarged"},
                                                         {"B.T.", "txtBloodType"},
                                                         {"Diag.", "txtDiagnosis"},
                                                         {"Attending Dr.:", "txtDoctor3"}};
    QVector<QLineEdit*> made;
    // The position of "Diag." in the table above; moving that entry means changing this number and
    // the assignments from made below.
    constexpr int kDiagnosisBox = 14;
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        auto* box = new QLineEdit(window);
        box->setObjectName(QLatin1String(boxes[i].second));
        box->setReadOnly(true);
        made << box;
        if (i == kDiagnosisBox) continue;
        // Entries after the diagnosis move up one place to close its gap. The last one, i = 15,
        // gets at = 14, so row 2 and column 8; unshifted it would land on row 3, column 0, where
        // the diagnosis label goes.
        const int at = i < kDiagnosisBox ? i : i - 1;
        const int row = at / 5, col = (at % 5) * 2;
        header->addWidget(new QLabel(QLatin1String(boxes[i].first), window), row, col);
        header->addWidget(box, row, col + 1);
    }
    // The diagnosis is the longest text of the header: it takes a row of its own.
    header->addWidget(new QLabel(QLatin1String(boxes[kDiagnosisBox].first), window), 3, 0);
    header->addWidget(made[kDiagnosisBox], 3, 1, 1, 9);
    // Names (patient, doctors) get the room; ages and blood types need little.
    for (const auto& [col, stretch] : {std::pair{1, 4}, {3, 2}, {5, 2}, {7, 1}, {9, 2}})
        header->setColumnStretch(col, stretch);
    // These indexes follow the order of the table above, so a reordered table would put texts
    // under the wrong labels.
    txtPatient = made[0], txtId = made[1], txtDob = made[2], txtAge = made[3], txtStatus = made[4];
    txtDoctor1 = made[5], txtPno = made[6], txtRoom = made[7], txtSex = made[8], txtAdiet = made[9];
    txtDoctor2 = made[10], txtDateAdmitted = made[11], txtDateDischarged = made[12], txtBloodType = made[13];
    txtDiagnosis = made[14], txtDoctor3 = made[15];
    txtStatus->setReadOnly(false);
    // A read-only box shows its text from the beginning, as the nurse reads
    // it: a long diet or diagnosis is cut at its end, not at its start.
    for (QLineEdit* box : made) {
        // The lock is tested at each change rather than once here, so the cursor does not jump to
        // the start while someone types in the unlocked status box.
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            if (box->isReadOnly()) box->setCursorPosition(0);
        });
        ui::freeText(box);
    }
    return header;
}

void ChartHeader::takeHeader(const chart::WindowHandOver& handOver) {
    // A box whose name is not in the hand-over keeps the text it had.
    for (QLineEdit* box :
         {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob, txtRoom,
          txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet, txtDiagnosis})
        for (const auto& [name, text] : handOver.headerBoxes)
            if (name == box->objectName()) {
                box->setText(text);
                box->setCursorPosition(0);  // a long name shows its beginning
            }
    membership = handOver.membership;
    admType = handOver.admType;
    readFor_ = handOver.headerReadFor.trimmed();
}

bool ChartHeader::headerReadForItsAdmission() const {
    const QString idNum = txtId->text().trimmed();
    // An empty admission number never counts as read, even when readFor_ is empty too.
    return !idNum.isEmpty() && idNum.compare(readFor_, Qt::CaseInsensitive) == 0;
}

}  // namespace charges
