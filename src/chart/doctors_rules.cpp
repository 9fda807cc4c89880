/*
 * Decides how the doctors window looks for a hospital and how its seventeen rows map to labels,
 * log columns and procedure parameters. The admitting and referring doctors sit at rows 5 and 6,
 * in the middle of the attending ones, so both the labels and the log columns step over them. All
 * functions depend on their arguments alone.
 */
#include "doctors_rules.h"

namespace chart::doctors {

namespace {

bool isClient(const QString& clientName, const char* name) {
    return clientName.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

Layout layoutFor(bool smsMode, const QString& clientName) {
    // SMS mode wins over the hospital's own layout.
    if (smsMode) return Layout::Sms;
    if (isClient(clientName, "VARDEK") || isClient(clientName, "ZOLB")) return Layout::Client;
    return Layout::Standard;
}

LayoutSize sizeOf(Layout layout) {
    switch (layout) {
        case Layout::Sms:
            return {11175, 11025, 7770, 9450, true, true};
        case Layout::Client:
            return {8250, 8115, 4890, 6570, true, false};
        case Layout::Standard:
            break;
    }
    // Standard is also the fallback for a Layout value that has no case above.
    return {6300, 6135, 2850, 4530, false, false};
}

QStringList rowLabels(const QString& clientName) {
    QStringList labels;
    for (int row = 0; row < kRows; ++row) {
        if (row == kAdmittingRow)
            labels << QStringLiteral("Admitting Dr.");
        else if (row == kReferringRow)
            labels << QStringLiteral("Referring Dr.");
        else
            labels << QStringLiteral("Attending Dr.%1").arg(row < kAdmittingRow ? row + 1 : row - 1);
    }
    // Here row 0 is the only attending doctor. Rows 1 to 4 become referrals 1 to 4, and row 7
    // continues with 7 - 2 = 5, up to 14 at row 16.
    if (isClient(clientName, "ZOLB")) {
        labels[0] = QStringLiteral("Attending Dr.");
        for (int row = 1; row < kRows; ++row)
            if (row != kAdmittingRow && row != kReferringRow)
                labels[row] = QStringLiteral("Referral %1").arg(row < kAdmittingRow ? row : row - 2);
    } else if (isClient(clientName, "VARDEK")) {
        // Only the last five rows are renamed, as referring doctors 1 to 5.
        for (int row = 12; row < kRows; ++row) labels[row] = QStringLiteral("Referring Dr%1").arg(row - 11);
    }
    return labels;
}

bool showsReferringRow(const QString& clientName) {
    return !isClient(clientName, "ZOLB") && !isClient(clientName, "VARDEK");
}

QString logColumnOf(int row) {
    if (row <= 0 || row >= kRows) return {};
    if (row == kAdmittingRow) return QStringLiteral("DR16");
    if (row == kReferringRow) return QStringLiteral("DR17");
    // The same step as in rowLabels: row 4 gives DR5 and row 7 gives DR6. The admitting and
    // referring rows come after all attending ones, as DR16 and DR17.
    return QStringLiteral("DR%1").arg(row < kAdmittingRow ? row + 1 : row - 1);
}

bool procedureTakesRow(int parameterCount, int row) {
    // The admission id is a parameter too, so taking all seventeen doctors needs at least
    // eighteen. With exactly 17, row 10 is not sent.
    return row < kRowsEveryVersionTakes || parameterCount > kRows;
}

}  // namespace chart::doctors
