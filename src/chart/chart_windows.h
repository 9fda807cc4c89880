// The windows the chart's action buttons and function keys open that belong
// to the subsystems built on top of the chart (charges, medication,
// discharge, assessments). The chart cannot include them, so each subsystem
// hands the chart its opener when the program starts; a button whose window
// has no opener yet runs its checks and stops there.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

namespace chart {

enum class ChartWindow {
    PharmacyRequest,              // frmPharmacyRequest, modal: IdNum, HospNum, SetRevenue
    PostDiet,                     // frmPostDiet, modal
    DischargeMenu,                // frmDischargeMenu, modal (F8 presets txtADMDate, txtADMTime)
    Charge,                       // frmCharge, modeless: departments, lblDeptCode, caption, the header
    HBPS,                         // frmHBPS, modal
    CashAssessment,               // frmCashAssessment, modeless: as frmCharge
    NotificationForHemodialysis,  // frmNotificationforHemodialysis, modal: IdNum, HospNum
    AdministeredMeds,             // frmAdministeredMeds, modal
    AssessmentClinical,           // frmAssessmentClinical, modeless: as frmCharge
    PHEntry,                      // frmPHEntry, modal: IdNum, HospNum
    CSREntry,                     // frmCSREntry, modal
    Request,                      // frmRequest, modal: caption, lblDeptCode (its txtDept and Department)
    ReprintLabForm,               // frmReprintLabForm, modal: the chart's admission, the patient object on it
};

// What the chart sets on a window before showing it; each window reads the
// members its line above names. The opener makes (and so loads) the window
// first, then sets these, then shows it.
struct WindowHandOver {
    QString IdNum;
    QString HospNum;
    QString SetRevenue;
    QString PName;
    bool SMSMode = false;
    QString txtADMDate;  // "MM/DD/YYYY"
    QString txtADMTime;  // "hh:mm:ss AM/PM"
    // lvwDepartments items: text RevenueID, first sub-item ItemName, in order.
    QVector<QPair<QString, QString>> departments;
    QString lblDeptCode;
    QString caption;  // empty: the window keeps its own
    // The chart's header boxes, by name, text for text (a window takes those it has),
    // the admission they were read for, whole (empty: not read), and what the
    // header's load gave that admission besides.
    QVector<QPair<QString, QString>> headerBoxes;
    QString headerReadFor;
    QString membership;
    QString admType;
};

// Shows the window; a modal one returns when it has closed.
using WindowOpener = std::function<void(const WindowHandOver&)>;

// An empty opener takes the window away again.
void setWindowOpener(ChartWindow window, WindowOpener opener);
bool hasWindowOpener(ChartWindow window);
// Does nothing when the window has no opener.
void openWindow(ChartWindow window, const WindowHandOver& handOver = {});

}  // namespace chart
