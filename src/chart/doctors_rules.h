// The patient's-doctors window's decisions over values: which layout a
// hospital gets, how its rows are labelled, and which log column dates a row.
#pragma once

#include <QString>
#include <QStringList>

namespace chart::doctors {

inline constexpr int kRows = 17;
inline constexpr int kAdmittingRow = 5;
inline constexpr int kReferringRow = 6;
// Rows 0 to 9 reach every version of the update procedure; the rest only one
// that takes all seventeen doctors.
inline constexpr int kRowsEveryVersionTakes = 10;

enum class Layout { Standard, Client, Sms };

struct LayoutSize {
    int windowWidth, frameWidth, saveLeft, closeLeft;  // twips
    bool showsDates, showsCellphones;
};

Layout layoutFor(bool smsMode, const QString& clientName);
LayoutSize sizeOf(Layout layout);

// The label of each row, by row index, as the hospital names them.
QStringList rowLabels(const QString& clientName);
// False where the hospital has no referring doctor on this window.
bool showsReferringRow(const QString& clientName);

// The column of the doctor-change log whose date a row shows; "" for row 0.
QString logColumnOf(int row);

// Whether an update procedure of that many parameters receives the row.
bool procedureTakesRow(int parameterCount, int row);

}  // namespace chart::doctors
