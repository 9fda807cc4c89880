/*
 * Gives a save its charge slip number. The station parameters and the admission number choose a
 * counter series, the taking loop advances that counter until it meets an unused number, and the
 * result is kept in heldNumber while IsSlipNumberTaken is set. Later calls of the same save get
 * the kept text back; once the flag is cleared, the next call takes a new number.
 */
#include "charge_slip_numbers.h"

#include "charge_slip_queries.h"

#include "platform/db/error.h"
#include "platform/vb/vb.h"
#include "shared/parameters.h"

namespace {

// The number the current save holds while IsSlipNumberTaken is set.
QString heldNumber;

}  // namespace

ChargeSlipPictures ChargeSlipPictures::fromParameters() {
    const clsParameters& parameters = clsParameters::instance();
    return {parameters.NewCSlipFormat(), parameters.FifteenCSlipFormat(), parameters.BirCSlipFormat()};
}

QString ChargeSlipSeries::numberOf(qint64 counter) const {
    // Prefix "C", picture "00000" and suffix "B" write counter 42 as "C00042B"; without a picture
    // it is "C42B".
    const QString value = picture.isEmpty() ? QString::number(counter) : ui::Format(counter, picture);
    return prefix + value.trimmed() + suffix;
}

ChargeSlipSeries ChargeSlipSeriesFor(const ChargeSlipPictures& pictures, const QString& idNum) {
    if (pictures.NewCSlipFormat.isEmpty())
        return {QStringLiteral("ChargeSlip"), QStringLiteral("C"), QString(), QStringLiteral("B")};
    if (!pictures.FifteenCSlipFormat)
        return {QStringLiteral("ChargeSlip"), QStringLiteral("C"), pictures.NewCSlipFormat,
                QStringLiteral("B")};
    // Out-patient and emergency registrations have their own series.
    if (idNum.trimmed().endsWith(QLatin1Char('B')))
        return {QStringLiteral("OChargeSlip"), QStringLiteral("SI1"), pictures.BirCSlipFormat, QString()};
    return {QStringLiteral("IChargeSlip"), QStringLiteral("SI2"), pictures.BirCSlipFormat, QString()};
}

std::optional<QString> TakeFreeSlipNumber(ChargeSlipCounter& counter, const ChargeSlipSeries& series) {
    for (;;) {
        const std::optional<qint64> value = counter.read(series.column);
        if (!value) return std::nullopt;
        // Another station took this one between our read and write: read again.
        if (!counter.advance(series.column, *value)) continue;
        // A used number is consumed with the counter and never offered again.
        const QString number = series.numberOf(*value);
        // If 41 is used and 42 is free, the second turn returns 42 and leaves the counter at 43.
        if (!counter.used(number)) return number;
    }
}

void Forget_ChargeSlipNumber() {
    IsSlipNumberTaken = false;
    heldNumber.clear();
}

QString Take_ChargeSlipNumber(const QString& idNum) {
    // A held number wins whatever admission is passed.
    if (IsSlipNumberTaken) return heldNumber;
    return Take_ChargeSlipNumber(ChargeSlipSeriesFor(ChargeSlipPictures::fromParameters(), idNum));
}

QString Take_ChargeSlipNumber(const ChargeSlipSeries& series) {
    if (IsSlipNumberTaken) return heldNumber;
    ChargeSlipCounterRow counter;
    const std::optional<QString> number = TakeFreeSlipNumber(counter, series);
    if (!number) throw db::Error(QString::fromLatin1(NoChargeSlipCounterMessage));
    ChargeSlipQueries::emptyPrintTable();
    // Held only after the steps above: if one of them throws, the flag stays clear and a retry
    // takes another number.
    heldNumber = *number;
    IsSlipNumberTaken = true;
    return heldNumber;
}
