// The shared variables, grouped by who writes them into a few owned values;
// each keeps its old name as a reference into its group, so the screens read
// and write them as before. ResetSharedState puts every group back to where
// the program starts, which the test fixtures call before each test.
#pragma once

#include <QDateTime>
#include <QString>

// The station's title and the server's clock (Get_ServerDate).
struct StationValues {
    QString StationTitle;
    QDateTime ServerDate;
    bool EntryEditMode = false;
};

// What the validation and supervisor dialogs leave for their callers.
struct ValidationResults {
    QString ValidatedUserID;    // "" when refused or given up
    QString ValidatedUserName;  // "Last, First Middle"
    QString ValidationRemarks;  // the reason of a cancellation or return
    // The accepted supervisor's user ID; "" when closed, refused or not a supervisor.
    QString SupervisorID;
    // The requesting doctor, confirmed with OK; both emptied when that dialog loads.
    QString RequestingDoctorCode;
    QString RequestingDoctorName;
};

// What the chart's header load keeps of its admission for the other screens.
struct ChartAdmissionHeader {
    // The first attending doctor; presets the requesting doctor's code.
    QString AttendingDoctor1Code;
    QString TransplantID;           // "0" none, "1" transplant
    QString DialysisID;             // "0" none, "1" pre-dialysis, "2" post-dialysis
    QString TransplantDescription;  // "Non_Transplant" or "Transplant"
    QString DialysisDescription;    // "None", "Pre-Dialysis" or "Post-Dialysis"
    // The admission the header's values were last read for, whole, by the
    // chart window open now; empty from the moment the chart is handed another
    // admission until its header is read, and whenever no chart is open
    // (shared/chart_header_read.h).
    QString HeaderReadFor;
    // The admission the chart window open now was handed; empty without one.
    QString ChartOpenOn;
};

inline StationValues Station;
inline ValidationResults Validation;
inline ChartAdmissionHeader ChartAdmission;

inline QString& StationTitle = Station.StationTitle;
inline QDateTime& ServerDate = Station.ServerDate;
inline bool& EntryEditMode = Station.EntryEditMode;

inline QString& ValidatedUserID = Validation.ValidatedUserID;
inline QString& ValidatedUserName = Validation.ValidatedUserName;
inline QString& ValidationRemarks = Validation.ValidationRemarks;
inline QString& SupervisorID = Validation.SupervisorID;
inline QString& RequestingDoctorCode = Validation.RequestingDoctorCode;
inline QString& RequestingDoctorName = Validation.RequestingDoctorName;

inline QString& AttendingDoctor1Code = ChartAdmission.AttendingDoctor1Code;
inline QString& TransplantID = ChartAdmission.TransplantID;
inline QString& DialysisID = ChartAdmission.DialysisID;
inline QString& TransplantDescription = ChartAdmission.TransplantDescription;
inline QString& DialysisDescription = ChartAdmission.DialysisDescription;

// The hospital settings, the station parameters, the groups above, the
// selected patient and its selection, and the chart's reload requests, all
// back to their start.
void ResetSharedState();
