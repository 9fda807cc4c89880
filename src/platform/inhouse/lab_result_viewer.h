// Lomerin.Labresultviewer: the laboratory's result form of a charge slip, or
// of one request on it, for the patient its caller describes. With ViewMode 0
// the form shows in a window of its own (pages, zoom, print, export); with
// ViewMode 1 and AutoPrint it goes to the default printer without a window.
#pragma once

#include "create_component.h"

#include "platform/report/document.h"
#include "platform/ui/form.h"

#include <QString>

namespace db {
class Connection;
}

namespace report {
class ReportView;
}

namespace inhouse {

class Labresultviewer : public Component {
public:
    QString CSNumber;    // the charge slip
    QString RequestNum;  // "" for every request on the charge slip
    bool AutoPrint = false;
    qint16 ViewMode = 0;
    db::Connection* sqlConnection = nullptr;
    QString HospitalNumber;
    QString IDNumber;
    QString RoomNumber;
    QString PatientName;
    QString Age;
    QString Sex;
    QString Status;
    QString UserID;
    QString StationID;
    bool PrintEnabled = true;  // the window's print button

    // Lays the results out and shows or prints them. Throws db::Error when the
    // form cannot be read, a query fails or no printer takes the direct print.
    virtual void Show_Results();

    // The result form as Show_Results lays it out.
    report::Document ResultPages() const;
};

// The window Show_Results opens.
class frmLabResultViewer : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmLabResultViewer(report::Document pages, bool printEnabled, QWidget* parent = nullptr);
    report::ReportView* view;
};

}  // namespace inhouse
