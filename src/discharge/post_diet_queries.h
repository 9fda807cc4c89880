// The statements of the diet change (frmPostDiet): the patient's diet as it
// stands and the new diet order.
#pragma once

#include <QString>

namespace discharge {

QString CurrentDietSql(const QString& idNum);

struct DietOrder {
    QString idNum;    // untrimmed, as the chart's box holds it
    QString hospNum;  // untrimmed
    QString dietCode;
    QString serverDateTime;  // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString remarks;         // as typed: its apostrophes are sent as backquotes
    QString userName;
    QString extraMeal;  // "Y" or ""
};

// Remarks keep the diet kitchen's convention: an apostrophe becomes a backquote.
QString DietRemarks(const QString& remarks);
QString AppendDietSql(const DietOrder& order);

}  // namespace discharge
