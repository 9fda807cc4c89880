#include "return_rules.h"

#include "platform/vb/vb.h"
#include "platform/vb/vb_decimal.h"
#include "shared/quantity_rule.h"

#include <cmath>

namespace returns {

namespace {

QString cell(const ReturnLine& line, int column) {
    return column < line.size() ? ui::Trim(line.at(column)) : QString();
}

double value(const ReturnLine& line, int column) {
    return ui::Val(cell(line, column));
}

}  // namespace

bool CompleteLine(const ReturnLine& line) {
    return value(line, kQtyReturned) > 0 && value(line, kAmount) > 0 && !cell(line, kCode).isEmpty() &&
           !cell(line, kChargeSlip).isEmpty();
}

bool EmptyLine(const ReturnLine& line) {
    for (int column = 1; column < kReturnColumns; ++column)
        if (!cell(line, column).isEmpty()) return false;
    return true;
}

QString TotalAmount(const QList<ReturnLine>& lines) {
    double total = 0;
    for (const ReturnLine& line : lines) total += value(line, kAmount);
    return ui::Format(total, QStringLiteral("###0.00"));
}

QString PickedAmount(const QString& unitAmount, const QString& quantityReturned) {
    return ui::Format(ui::Val(unitAmount) * ui::Val(quantityReturned), QStringLiteral("####.##"));
}

QString ReturnedAmount(const QString& unitAmount, const QString& quantityReturned) {
    return ui::Format(ui::Val(unitAmount) * ui::Val(quantityReturned), QStringLiteral("####.00"));
}

QString UnitAmountText(double amount) {
    return ui::Format(amount, QStringLiteral("##########.##"));
}

bool QuantityAllowed(const QString& quantityIssued, const QString& quantityReturned) {
    return !(ui::Val(quantityIssued) < ui::Val(quantityReturned));
}

std::optional<QString> ReturnedQuantityRefusal(const QString& quantityIssued, const QString& typed,
                                               const QString& unitAmount) {
    if (QuantityFaultOf(typed, ui::DecimalVal(unitAmount))) return QStringLiteral("Invalid Quantity.");
    if (!QuantityAllowed(quantityIssued, typed))
        return QStringLiteral("Quantity returned is greater than quantity issued.");
    return std::nullopt;
}

QString UpArrow(const QString& quantity) {
    return QString::number(ui::CInt(ui::Val(quantity)) + 1);
}

QString DownArrow(const QString& quantity) {
    if (ui::CInt(ui::Val(quantity)) <= 0) return quantity;
    return ui::Str(ui::Val(quantity) - 1).trimmed();
}

int FilterKey(int column, int keyAscii) {
    if (column == kCode) return 0;
    if (column == kQtyReturned || column == kAmount) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        return digit || keyAscii == '.' || keyAscii == 8 ? keyAscii : 0;
    }
    return QChar(keyAscii).toUpper().unicode();
}

QString AlreadyInLineMessage(int line) {
    return QStringLiteral("Drug code is already in line ") + ui::Str(line) + QStringLiteral(".");
}

QString CreditMemoDescription(const CreditMemoItem& item) {
    const QString blank = QStringLiteral(" ");
    QString text = item.genericName.isEmpty()
                       ? ui::Trim(item.drugName) + blank + ui::Trim(item.description)
                       : ui::Trim(item.genericName) + blank + ui::Trim(item.description) +
                             QStringLiteral(" (") + ui::Trim(item.drugName) + QStringLiteral(")");
    if (item.classificationCode == QLatin1String("I"))
        text += QStringLiteral(" (") + item.classification + QStringLiteral(")");
    return text;
}

}  // namespace returns
