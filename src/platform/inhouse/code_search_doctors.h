// The doctors' search of the code search object: a typed code or beginning
// of a name settles on one doctor, or the nurse picks one in a list.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

namespace ui {
class FlexGrid;
}

namespace inhouse {

// The doctor a doctors' search settled on.
struct CodeSearchDoctor {
    QString ResultCode;
    QString Lastname;
    QString FirstName;
    bool resident = false;
};

// The pick list of doctors, narrowed by the beginning of a name or code.
class DoctorSearchWindow : public QDialog {
    Q_OBJECT
public:
    DoctorSearchWindow(db::Connection& connection, const QString& searchText, QWidget* parent = nullptr);

    QLineEdit* txtSearch;
    ui::FlexGrid* grdDoctors;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    // Lists the doctors whose code or last name begins with the text.
    void Search(const QString& text);
    // The doctor of the current row; valid after the window was accepted.
    CodeSearchDoctor chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectCurrent();

    db::Connection& connection_;
};

// Kind 1 of SearchListing: the doctors' master list.
inline constexpr int kDoctorListing = 1;

// True with the doctor in `found` when the text is a doctor's code, begins
// exactly one doctor's code or last name, or the nurse picked one in the list
// (an empty text lists every doctor). False when nothing matches or the list
// was left without a pick.
bool SearchDoctors(db::Connection& connection, const QString& text, CodeSearchDoctor& found);

}  // namespace inhouse
