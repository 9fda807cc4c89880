/*
 * Settles a typed text on one doctor by running the shared search with the doctors' kind and a
 * doctors' window. SearchCodes returns a row either straight from the database or from the
 * window's grid, and doctorOf turns both forms into the same record.
 */
#include "code_search_doctors.h"

#include "platform/vb/vb.h"

namespace inhouse {

namespace {

const CodeSearchKind& doctorKind() {
    return *codeSearchKind(kDoctorListing);
}

CodeSearchDoctor doctorOf(const CodeSearchRow& row) {
    const QString resident = row.value(QStringLiteral("Resident"));
    // The resident flag comes in two forms: "Y" from the grid, where the listing has redrawn it,
    // and a number from a row matched without the window.
    return {row.value(QStringLiteral("ResultCode")), row.value(QStringLiteral("Lastname")),
            row.value(QStringLiteral("FirstName")), resident == QLatin1String("Y") || ui::Val(resident) != 0,
            row.value(QStringLiteral("MiddleName"))};
}

}  // namespace

// The base class is built first and creates grdCodes, so grdDoctors can be a second name for that
// same grid.
DoctorSearchWindow::DoctorSearchWindow(db::Connection& connection, const QString& searchText, QWidget* parent)
    : CodeSearchWindow(connection, doctorKind(), searchText, {}, parent), grdDoctors(grdCodes) {}

CodeSearchDoctor DoctorSearchWindow::chosenDoctor() const {
    return doctorOf(chosen());
}

bool SearchDoctors(db::Connection& connection, const QString& text, CodeSearchDoctor& found,
                   WhenNothingBegins nothing) {
    CodeSearchRow row;
    const auto makeWindow = [&connection](const QString& key) {
        return std::make_unique<DoctorSearchWindow>(connection, key);
    };
    // The caller's record is written after this succeeds, so a failed or cancelled search leaves
    // it unchanged.
    if (!SearchCodes(connection, doctorKind(), text, {}, row, makeWindow, nothing)) return false;
    found = doctorOf(row);
    return true;
}

}  // namespace inhouse
