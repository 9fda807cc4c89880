// The decisions of the vital-signs tab, over plain values: which keys a
// reading box takes, which readings are worth a second look before the nurse
// moves on, and the monitoring frequency's code.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace chart::vital_signs {

// The boxes whose readings are checked on Enter.
enum class Reading { Systolic, Diastolic, Temperature, RespiratoryRate, PulseRate };

// Bounds a reading passes without a question; both inclusive, either may be open.
struct PlausibleRange {
    std::optional<double> lowest;
    std::optional<double> highest;
};
PlausibleRange plausibleRange(Reading reading);

// The value of a box: the leading decimal number of its text, 0 when it has none.
double readingValue(const QString& text);

// True when the value lies inside the reading's range (no question asked).
bool isPlausible(Reading reading, double value);

// True when the key (its character code) may go into a reading box:
// Backspace, the digits, "." and "/". Enter is the handlers' own.
bool readingKeyPasses(int keyAscii);
// The same rule over a whole text (a paste, what a save finds in a box):
// every character one the keys let through, blanks around it aside.
bool readingTextPasses(const QString& text);

// A pressure the diastolic exceeds cannot be right.
bool pressuresAgree(double systolic, double diastolic);

// The six monitoring frequencies, in the list's order, and the code each is saved with.
QStringList monitoringFrequencies();
// "1" to "6" for a known frequency, nothing for any other text.
std::optional<QString> monitoringCode(const QString& frequency);

// A reading can be saved only with a systolic pressure and a temperature.
bool isCompleteReading(const QString& systolic, const QString& temperature);

// The pressure as it is saved: "systolic/diastolic", each trimmed.
QString bloodPressureText(const QString& systolic, const QString& diastolic);

}  // namespace chart::vital_signs
