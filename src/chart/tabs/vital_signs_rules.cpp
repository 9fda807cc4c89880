/*
 * Holds the checks and texts behind the vital-signs entry as functions without state. A box's text
 * becomes a number through readingValue, and isPlausible holds that number against the bounds
 * plausibleRange gives for the reading. The key rule also serves whole texts, and the frequency
 * list doubles as the source of the saved codes.
 */
#include "vital_signs_rules.h"

#include "platform/vb/vb.h"

namespace chart::vital_signs {

PlausibleRange plausibleRange(Reading reading) {
    switch (reading) {
        case Reading::Systolic:
            return {70, 200};
        case Reading::Diastolic:
            return {50, 150};
        case Reading::Temperature:
            return {37, 42};
        case Reading::RespiratoryRate:
            return {std::nullopt, 100};
        case Reading::PulseRate:
            return {50, 110};
    }
    return {};
}

double readingValue(const QString& text) {
    return ui::Val(text);
}

bool isPlausible(Reading reading, double value) {
    const PlausibleRange range = plausibleRange(reading);
    // An open bound passes everything on its side: an empty respiratory rate reads as 0 and
    // passes, while an empty pulse rate, also 0, falls below 50.
    return (!range.lowest || value >= *range.lowest) && (!range.highest || value <= *range.highest);
}

bool readingKeyPasses(int keyAscii) {
    return keyAscii == 8 || keyAscii == '.' || keyAscii == '/' || (keyAscii >= '0' && keyAscii <= '9');
}

bool readingTextPasses(const QString& text) {
    // Blanks around a reading are trimmed when it is saved.
    for (const QChar c : text.trimmed())
        if (c.unicode() > 127 || !readingKeyPasses(c.unicode())) return false;
    // A text that is empty or all blanks gets here too, since the loop then has nothing to refuse.
    return true;
}

bool pressuresAgree(double systolic, double diastolic) {
    return systolic >= diastolic;
}

QStringList monitoringFrequencies() {
    return {QStringLiteral("Once Every Shift"), QStringLiteral("Every Hour"),
            QStringLiteral("Every 2 hours"),    QStringLiteral("Every 4 hours"),
            QStringLiteral("Every 15 minutes"), QStringLiteral("Every 30 minutes")};
}

std::optional<QString> monitoringCode(const QString& frequency) {
    const qsizetype index = monitoringFrequencies().indexOf(frequency);
    if (index < 0) return std::nullopt;
    // The code is the position in the list counted from 1, so "Every 2 hours" at index 2 gives
    // "3"; reordering the list would change the saved codes.
    return QString::number(index + 1);
}

bool isCompleteReading(const QString& systolic, const QString& temperature) {
    return !systolic.isEmpty() && !temperature.isEmpty();
}

QString bloodPressureText(const QString& systolic, const QString& diastolic) {
    return ui::Trim(systolic) + QLatin1Char('/') + ui::Trim(diastolic);
}

}  // namespace chart::vital_signs
