// The windows the chart opens for its admission copy its header (the boxes,
// and the values its load gave them: the doctors, the membership, the
// patient object): they work with it only while it was read for their own
// admission, never with what is left of the patient before.
#pragma once

#include <QString>

// Whether the chart window open now last read its header, whole, for the
// admission idNum.
bool ChartHeaderReadFor(const QString& idNum);

// Tells the nurse and answers True when it was not: the window does not open,
// or does not save, until the chart has read the patient again. The words
// name what helps: F5 while the chart is on idNum, the patient's chart opened
// again once it shows another patient or is closed.
bool RefuseUnreadChartHeader(const QString& idNum);
