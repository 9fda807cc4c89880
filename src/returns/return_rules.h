// The rules of the return lines, over the texts of their cells: what makes a
// line complete or empty, the amounts, the total and the quantity arrows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace returns {

// The columns of a return line (frmReturn's flexMSEntry).
enum ReturnColumn {
    kChargeSlip = 0,
    kCode = 1,
    kDescription = 2,
    kQtyIssued = 3,
    kQtyReturned = 4,
    kStock = 5,
    kAmount = 6,
    kRemarks = 7,
    kSellingPrice = 8,
    kUnitAmount = 10,
    kReturnColumns = 12
};
constexpr int kReturnLines = 30;

// A line's twelve cells, column by column.
using ReturnLine = QStringList;

// A quantity and an amount above 0, a code and a charge slip.
bool CompleteLine(const ReturnLine& line);
// Columns 1 to 11 blank; the charge slip is not looked at.
bool EmptyLine(const ReturnLine& line);
// The sum of the lines' amounts, "###0.00".
QString TotalAmount(const QList<ReturnLine>& lines);

// The amount of a newly picked line ("####.##") and of a committed quantity ("####.00").
QString PickedAmount(const QString& unitAmount, const QString& quantityReturned);
QString ReturnedAmount(const QString& unitAmount, const QString& quantityReturned);
// An issue's unit amount as the amount query gives it ("##########.##").
QString UnitAmountText(double amount);

// True when the quantity typed may be committed: not above the quantity issued.
bool QuantityAllowed(const QString& quantityIssued, const QString& quantityReturned);
// Why a quantity typed or pasted on a line is not committed: not one number the
// return's quantity columns hold, or above the quantity issued; nullopt when it
// is. Nothing and 0 are committed (such a line never completes).
std::optional<QString> ReturnedQuantityRefusal(const QString& quantityIssued, const QString& typed,
                                               const QString& unitAmount);

// The arrows beside the quantity; the down arrow leaves a quantity that
// rounds to 0 as it is.
QString UpArrow(const QString& quantity);
QString DownArrow(const QString& quantity);

// The key filter of the entry box: the character typed on the column, or 0
// when it is dropped (Enter is handled before it).
int FilterKey(int column, int keyAscii);

// "Drug code is already in line " with the line number written as Str does.
QString AlreadyInLineMessage(int line);

// What a credit memo's line calls its item: the generic first, the brand in
// brackets, and the class of an item filed under class "I" after it.
struct CreditMemoItem {
    QString drugName;
    QString description;
    QString genericName;
    QString classificationCode;
    QString classification;
};
QString CreditMemoDescription(const CreditMemoItem& item);

}  // namespace returns
