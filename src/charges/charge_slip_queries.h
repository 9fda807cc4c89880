// The statements of the charge slip counter row, STATION..tbRUVChargeSlip,
// and of the slip's print table.
#pragma once

#include "charge_slip_numbers.h"

#include <QString>
#include <optional>

// What the station is told when its counter row is missing.
inline constexpr const char* NoChargeSlipCounterMessage = "There is no charge slip counter for this station.";

namespace ChargeSlipQueries {

// The counter's ChargeSlip as the counter check shows it; nullopt without a row.
std::optional<qint64> chargeSlip();
// Moves the counter check's ChargeSlip past a used number through the row
// read; false without a row.
bool moveChargeSlip(qint64 number);
// Stores the counter check's number.
void storeChargeSlip(qint64 number);
// Empties the slip's print table for the rows of a new posting.
void emptyPrintTable();

}  // namespace ChargeSlipQueries

// The counter row in the station's database (the charge slips' by default;
// the walk-in assessment slips keep their own). The advance is a
// compare-and-set on the value read, so two stations never leave with the
// same number.
class ChargeSlipCounterRow : public ChargeSlipCounter {
public:
    explicit ChargeSlipCounterRow(QString table = QStringLiteral("STATION..tbRUVChargeSlip"))
        : table_(std::move(table)) {}
    std::optional<qint64> read(const QString& column) override;
    bool advance(const QString& column, qint64 from) override;
    bool used(const QString& number) override;

private:
    QString table_;
};
