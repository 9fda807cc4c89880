// The doctors' search of the code search object: a typed code or beginning
// of a name settles on one doctor, or the nurse picks one in a list.
#pragma once

#include "code_search_window.h"

#include <QString>

namespace inhouse {

// The doctor a doctors' search settled on.
struct CodeSearchDoctor {
    QString ResultCode;
    QString Lastname;
    QString FirstName;
    bool resident = false;
    QString MiddleName;
};

// The pick list of doctors, narrowed by the beginning of a name or code.
class DoctorSearchWindow : public CodeSearchWindow {
    Q_OBJECT
public:
    DoctorSearchWindow(db::Connection& connection, const QString& searchText, QWidget* parent = nullptr);

    ui::FlexGrid* const grdDoctors;

    // The doctor of the current row; valid after the window was accepted.
    CodeSearchDoctor chosenDoctor() const;
};

// True with the doctor in `found` when the text is a doctor's code, begins
// exactly one doctor's code or last name, or the nurse picked one in the list
// (an empty text lists every doctor). False when nothing matches or the list
// was left without a pick.
bool SearchDoctors(db::Connection& connection, const QString& text, CodeSearchDoctor& found,
                   WhenNothingBegins nothing = WhenNothingBegins::Fail);

}  // namespace inhouse
