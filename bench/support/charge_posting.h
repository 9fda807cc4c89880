// What the posting benchmarks of the two charge windows share: ten complete
// lines in the entry grid (five from stock with their dosage, five services)
// and the answers the save asks for (its confirmation and the validation).
#pragma once

#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"
#include "shared/globals.h"

#include <QDialog>
#include <QStringList>

namespace bench {

inline void FillTenChargeLines(ui::FlexGrid& grid) {
    grid.setRows(12);
    for (int row = 1; row <= 10; ++row) {
        const bool stock = row % 2 == 1;
        const QStringList line{QString::number(row),
                               stock ? "PH" : "SU",
                               stock ? "GI00001" : "GS0001",
                               stock ? "MEDICINE ITEM 1" : "NURSING SERVICE 1",
                               "2",
                               "50",
                               "100",
                               stock ? "PH" : "",
                               "",
                               "50"};
        for (int col = 0; col < line.size(); ++col) grid.setTextMatrix(row, col, line[col]);
        // A station that takes dosages takes one with every medicine.
        grid.setTextMatrix(row, 18, stock ? QStringLiteral("TID") : QString());
    }
}

// The save's questions answered Yes, the validation by the user.
inline void AnswerSave(ui::Script& boxes, const QString& user) {
    boxes.expect({QStringLiteral("Please verify that the item(s) entered are true and correct. Especially "
                                 "the Department Code and the Item Code of the Procedure/Item.\n\rDo you "
                                 "want to proceed in saving this charge(s)?"),
                  ui::vbYesNo + ui::vbInformation, QStringLiteral("Important Message"), ui::vbYes});
    boxes.expect(ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
        ValidatedUserID = user;
        return int(QDialog::Accepted);
    }));
}

}  // namespace bench
