// The statements of the printing of verified results: the station's lists of
// results waiting to be printed, and the mark that one was printed.
#pragma once

#include <QString>

namespace db {
class Value;
}

namespace results {

// The departments of the print window, in the order of its tabs.
enum class AutoPrintList { Laboratory, Xray, CTScan, Ultrasound };

class AutoPrintQueries {
public:
    static QString list(AutoPrintList department, const QString& stationID);
    // The request leaves the station's lists ("LB", "XR", "CT", "US").
    static QString markPrinted(const QString& requestNumber, const QString& departmentCode);
    // Whether any list has a result waiting: the main window's notice.
    static QString anyWaiting(const QString& stationID);
};

// A list's date as the window shows it, "mm/dd/yyyy hh:mm:ss AM/PM": a date
// is written whole; a text is cut to its first 19 characters (the seconds of
// "yyyy-mm-dd hh:mm:ss.fff") and written as the date it reads as.
QString ListDateText(const db::Value& value);

}  // namespace results
