// The charge slip number of a posting: which counter of the station's counter
// row it comes from, how the counter's value is written as a number, and the
// taking itself, which skips numbers already used and never hands one number
// to two stations.
#pragma once

#include <QString>
#include <optional>

// The station parameters that choose the number's form.
struct ChargeSlipPictures {
    QString NewCSlipFormat;           // "" keeps the counter's text as it is
    bool FifteenCSlipFormat = false;  // the "SI" series, only with NewCSlipFormat
    QString BirCSlipFormat;           // the picture of the "SI" series

    static ChargeSlipPictures fromParameters();
};

// One counter column of STATION..tbRUVChargeSlip and how its value is written.
struct ChargeSlipSeries {
    QString column;  // ChargeSlip, IChargeSlip or OChargeSlip
    QString prefix;
    QString picture;  // "" writes the value as plain digits
    QString suffix;

    QString numberOf(qint64 counter) const;
};

// The series a posting for the admission takes its number from.
ChargeSlipSeries ChargeSlipSeriesFor(const ChargeSlipPictures& pictures, const QString& idNum);

// The counter row as the taking sees it; the database one is ChargeSlipCounterRow.
class ChargeSlipCounter {
public:
    virtual ~ChargeSlipCounter() = default;
    // The column's value; nullopt when there is no row (or the column is empty).
    virtual std::optional<qint64> read(const QString& column) = 0;
    // Moves the column from `from` to from + 1; false when another station
    // moved it since it was read.
    virtual bool advance(const QString& column, qint64 from) = 0;
    virtual bool used(const QString& number) = 0;
};

// The first number of the series that no posting has used, with the counter
// moved past it and past every used number met on the way; nullopt when the
// counter row is missing.
std::optional<QString> TakeFreeSlipNumber(ChargeSlipCounter& counter, const ChargeSlipSeries& series);

// True while the current save holds its number; the entry windows clear it
// when they load, and a save that is rolled back clears it with
// Forget_ChargeSlipNumber so that its retry takes a number afresh.
inline bool IsSlipNumberTaken = false;
void Forget_ChargeSlipNumber();

// The number of the current save: taken at its first line (the counter row is
// advanced and the slip's print table emptied), the same one for its later
// lines. Throws when the station has no counter row.
QString Take_ChargeSlipNumber(const QString& idNum);
// The same from a series the caller chooses (the late charges keep to "C…B").
QString Take_ChargeSlipNumber(const ChargeSlipSeries& series);
