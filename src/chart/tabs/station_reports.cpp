/*
 * Fills a grid with the station's active reports, draws their small pictures in code and prints
 * the report whose type code a row carries. Printing looks the code up in a fixed table, lets that
 * entry's preparation check rights, ask for dates or fill work rows, and only then loads and shows
 * the template. Preparation and printing share global state such as the station, the server date,
 * the date range and ReportParams, so the order of these steps matters. The pictures depend on a
 * row's position and the printing on its code, so the two are independent of each other.
 */
#include "station_reports.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_report.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/user_rights.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace chart {

namespace {

constexpr int kPictureSize = 16;

// What printing one report type takes: its preparation (false: print nothing),
// its template, parameters and viewer.
struct StationReport {
    const char* type;
    const char* templateName;
    const char* caption;
    bool groupTree;
    // Fills params and returns true, or returns false to end the printing quietly; any message has
    // been shown by then. idNum is the chart's admission, which the station-wide reports ignore.
    std::function<bool(ReportParamArray& params, const QString& idNum)> prepare;
};

// False (after the refusal) when the logged-in user lacks the right.
bool granted(const char* right, const char* refusal) {
    if (Check_UserRight(QLatin1String(right))) return true;
    ui::MsgBox(QLatin1String(refusal), ui::vbInformation, QStringLiteral("Message"));
    return false;
}

// Shared by both income reports, which differ in the right they need and the refusal shown. The
// right is checked first, so a refused user is not asked for dates. The date range is read only
// after AskReportDates returns true.
bool incomeReport(ReportParamArray& params, const char* right, const char* refusal) {
    if (!granted(right, refusal)) return false;
    if (!AskReportDates(QStringLiteral("Enter Report Date for Income Report"))) return false;
    params = {ReportDateFrom, ReportDateTo, CurrentStationID, IsShowAmount};
    return true;
}

// Entries are found by their type text, not by their position, so they may be reordered, but a
// second entry with the same type would never be reached. The parameters are a positional list:
// keep their order in step with the template when changing either. Types "4", "5" and "6" use the
// chart's admission; the others leave it unnamed.
const StationReport kReports[] = {
    // The kitchen's list is headed by the hospital's name, as the main menu's is, never by
    // the hospital number of whichever patient the list last had chosen.
    {"0", "Diet_List.Rpt", "Diet List", false,
     [](ReportParamArray& p, const QString&) {
         p = {CurrentStationID, ui::Trim(Company), ui::Trim(Address1),
              ui::Trim(StationTitle) + QStringLiteral(" - Diet List")};
         return true;
     }},
    // The day's census and discharges are of the server's day now, not of a chart opened yesterday.
    {"1", "CensusByStation_DUR.rpt", "Census Report by Station", false,
     [](ReportParamArray& p, const QString&) {
         Get_ServerDate();
         FillReportWorkRows(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation %1,%2")
                                .arg(db::quote(ServerDate.toString(QStringLiteral("yyyy/MM/dd"))),
                                     db::quote(ui::Trim(CurrentStationID))));
         // The same day is written in two forms: year first for the procedure above, month first
         // for the template. The work rows are filled here, before the template is loaded.
         p = {ServerDate.toString(QStringLiteral("MM/dd/yyyy"))};
         return true;
     }},
    {"2", "NurseDischargeReport.rpt", "Discharged List", false,
     [](ReportParamArray& p, const QString&) {
         Get_ServerDate();
         // The arguments stand the other way round from the census call: station first, then the
         // day, and the day is written month first.
         FillReportWorkRows(QStringLiteral("STATION..Nurse_dischargeList %1,%2")
                                .arg(db::quote(ui::Trim(CurrentStationID)),
                                     db::quote(ServerDate.toString(QStringLiteral("MM/dd/yyyy")))));
         p = {ui::Trim(StationTitle), ui::Trim(Company), ui::Trim(Address1)};
         return true;
     }},
    {"3", "List_Of_Proccess_Request_AllPatient.rpt", "List of Request and Orders", true,
     [](ReportParamArray& p, const QString&) {
         if (!AskReportDates(QStringLiteral("ENTER Report Date"))) return false;
         p = {ReportDateFrom, ReportDateTo, CurrentStationID, StationTitle};
         return true;
     }},
    {"4", "Posted Medicines.RPT", "", false,
     [](ReportParamArray& p, const QString& idNum) {
         p = {idNum, IsShowAmount};
         return true;
     }},
    {"5", "Posted Supplies.RPT", "", false,
     [](ReportParamArray& p, const QString& idNum) {
         // Supplies take the same two parameters as medicines; only the template differs. Both
         // have an empty caption.
         p = {idNum, IsShowAmount};
         return true;
     }},
    {"6", "List_Of_Proccess_Request_New.rpt", "List of Processed Request", false,
     [](ReportParamArray& p, const QString& idNum) {
         p = {idNum, CurrentStationID};
         return true;
     }},
    {"7", "PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status", false,
     [](ReportParamArray& p, const QString&) {
         p = {CurrentStationID};
         return true;
     }},
    {"8", "Nurse_Station_Income_Detailed.RPT", "Income Report (Detailed)", false,
     [](ReportParamArray& p, const QString&) {
         return incomeReport(p, "18", "Sorry you don't have access right to view Detailed Income Report.");
     }},
    {"9", "Nurse_Station_Income_Summary.RPT", "Income Report (Summary)", false,
     [](ReportParamArray& p, const QString&) {
         return incomeReport(p, "21", "Sorry you don't have access right to view Summary Income Report.");
     }},
};

// --- the pictures, drawn on white

QPixmap blank() {
    QPixmap picture(kPictureSize, kPictureSize);
    // A new pixmap's content is undefined until it is filled. The fill must be pure white, because
    // ReportListOverlay removes exactly that colour to make the background transparent.
    picture.fill(Qt::white);
    return picture;
}

// x is the left edge of the body, which is 7.5 wide; the 4.5 wide head is inset by 1.5 so that
// both share the centre line x + 3.75.
void person(QPainter& p, qreal x, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(QRectF(x + 1.5, 1.5, 4.5, 4.5));
    QPainterPath body;
    body.addRoundedRect(QRectF(x, 7, 7.5, 8), 3, 3);
    p.drawPath(body);
}

void drawPicture(QPainter& p, int index) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    switch (index) {
        case 1:  // Census: the ward's people
            // The person at the back is drawn first: the two bodies overlap between 7.5 and 8.5,
            // and the later one covers the earlier.
            person(p, 7.5, QColor(120, 160, 220));
            person(p, 1, QColor(40, 90, 170));
            break;
        case 2:  // Diet: a plate with a fork
            p.setBrush(QColor(245, 245, 235));
            p.drawEllipse(QRectF(1.5, 2.5, 11, 11));
            p.setBrush(QColor(110, 180, 90));
            p.drawEllipse(QRectF(4.5, 5.5, 5, 5));
            p.setPen(QPen(QColor(120, 120, 120), 1.4));
            p.drawLine(QPointF(14.5, 2), QPointF(14.5, 14));
            break;
        case 3:  // Home
            p.setBrush(QColor(200, 70, 50));
            p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 1.5), QPointF(15, 8)}));
            p.setBrush(QColor(230, 200, 150));
            p.drawRect(QRectF(3, 8, 10, 6.5));
            p.setBrush(QColor(120, 80, 40));
            p.drawRect(QRectF(6.5, 10, 3, 4.5));
            break;
        case 4:  // Run: going out
            p.setBrush(QColor(40, 150, 60));
            p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(9, 2.5), QPointF(15, 8),
                                     QPointF(9, 13.5), QPointF(9, 10), QPointF(2, 10)}));
            break;
        case 5:  // Cash: a bank note
            p.setBrush(QColor(120, 190, 110));
            p.drawRect(QRectF(0.5, 4, 15, 8));
            p.setBrush(QColor(210, 240, 200));
            p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
            break;
        case 6:  // Document: a page with its lines
            p.setBrush(QColor(250, 250, 250));
            p.drawPolygon(QPolygonF(
                {QPointF(3, 1), QPointF(10, 1), QPointF(13.5, 4.5), QPointF(13.5, 15), QPointF(3, 15)}));
            p.setPen(QPen(QColor(110, 130, 170), 1));
            for (int y : {6, 8, 10, 12}) p.drawLine(QPointF(5, y), QPointF(11.5, y));
            break;
        case 7: {  // Medicine: a capsule
            // The origin moves to the middle of the 16 by 16 picture before the rotation, so the
            // capsule tilts about its own centre and its coordinates run from -7 to 7.
            p.translate(8, 8);
            p.rotate(-45);
            p.setBrush(QColor(220, 50, 50));
            // Qt counts these angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. Starting at 90 and sweeping 180 gives the left half of the circle, from -7
            // to -3.5; the rectangle continues it to 0. The white half mirrors this by starting at
            // -90.
            p.drawChord(QRectF(-7, -3.5, 7, 7), 90 * 16, 180 * 16);
            p.drawRect(QRectF(-3.5, -3.5, 3.5, 7));
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(0, -3.5, 3.5, 7));
            p.drawChord(QRectF(0, -3.5, 7, 7), -90 * 16, 180 * 16);
            p.resetTransform();
            break;
        }
        case 8:  // Orders: a clipboard
            p.setBrush(QColor(170, 120, 70));
            p.drawRoundedRect(QRectF(2, 2, 12, 13.5), 1.5, 1.5);
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(4, 4, 8, 10));
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(5.5, 0.5, 5, 3));
            p.setPen(QPen(QColor(80, 80, 80), 0.8));
            for (int y : {7, 9, 11}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
            break;
        case 9:  // Supplies: a box
            p.setBrush(QColor(210, 170, 110));
            p.drawRect(QRectF(1.5, 5, 13, 10));
            p.setBrush(QColor(230, 195, 140));
            p.drawPolygon(QPolygonF({QPointF(1.5, 5), QPointF(4, 1.5), QPointF(12, 1.5), QPointF(14.5, 5)}));
            p.drawLine(QPointF(8, 5), QPointF(8, 15));
            break;
        case 10:  // Notice
            p.setBrush(QColor(250, 200, 40));
            p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(15.5, 15), QPointF(0.5, 15)}));
            p.setPen(QPen(QColor(40, 40, 40), 1.6));
            p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
            p.drawPoint(QPointF(8, 13));
            break;
        default:
            break;
    }
}

}  // namespace

QPixmap ReportListPicture(int index) {
    if (index < 1 || index > 10) return {};
    QPixmap picture = blank();
    QPainter p(&picture);
    drawPicture(p, index);
    return picture;
}

QPixmap ReportListOverlay(int under, int over) {
    QPixmap picture = ReportListPicture(under);
    QPixmap top = ReportListPicture(over);
    if (picture.isNull() || top.isNull()) return {};
    // Only pixels of exactly Qt::white become transparent. Off-white fills such as (250, 250, 250)
    // stay opaque, so a page or a capsule keeps its body when laid over another picture.
    top.setMask(top.createMaskFromColor(Qt::white));
    QPainter p(&picture);
    p.drawPixmap(0, 0, top);
    return picture;
}

void LoadStationReportList(ui::FlexGrid& grid) {
    grid.Clear();
    grid.setCols(4);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 3, QStringLiteral("Report Name"));
    int col = 0;
    // Column 1 keeps the report type in a column of no width, column 2 is just wide enough for the
    // picture and column 3 shows the name. The query's empty second field holds the picture
    // column's place.
    for (int width : {0, 0, 350, 4800}) grid.setColWidth(col++, width);
    db::Recordset reports = CurrentUser->sqlConnection().execute(
        QStringLiteral("Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList "
                       "Where RecordStatus=1 Order By ReportName"));
    if (!reports.eof()) {
        grid.bindRecordset(reports);
        // Blanked after the binding, so that no field name is left as a heading over the hidden
        // type or the picture.
        grid.setTextMatrix(0, 1, QString());
        grid.setTextMatrix(0, 2, QString());
    }
    // The recordset is asked again after the binding, so this relies on bindRecordset not leaving
    // it at its end. With no reports the grid keeps its heading and one blank row, and is
    // disabled.
    grid.setEnabled(!reports.eof());
    Set_ReportListIcons(grid);
}

void Set_ReportListIcons(ui::FlexGrid& grid) {
    for (int row = 1; row < grid.Rows(); ++row) {
        try {
            grid.setRowHeight(row, 280);
            QPixmap picture;
            // Rows 1, 2 and 5 take the picture of their own number. Row 3 lays 4 over 3, and row 4
            // lays 5 over 6. From row 6 on the number is one higher, since picture 6 is already
            // used in row 4: row 6 takes 7 and row 9 takes 10. Row 10 would ask for 11 and gets a
            // null pixmap.
            if (row == 3)
                picture = ReportListOverlay(3, 4);
            else if (row == 4)
                picture = ReportListOverlay(6, 5);
            else
                picture = ReportListPicture(row <= 5 ? row : row + 1);
            grid.setCellPicture(row, 2, picture);
        } catch (const std::exception&) {
            // A row without its picture is still a row the nurse can print from.
        }
    }
}

void PrintStationReportOfType(const QString& reportTypeCell, const QString& chartIdNum) {
    // Runs before any preparation, as several of them copy shared texts such as Company, Address1
    // and StationTitle into their parameters.
    Load_HospitalSettings();
    const QString type = ui::Trim(reportTypeCell);
    for (const StationReport& report : kReports) {
        // Compared as text, not as a number: " 3 " matches "3" once trimmed, but "03" matches
        // nothing and the loop ends without printing.
        if (type != QLatin1String(report.type)) continue;
        ReportParamArray params;
        if (!report.prepare(params, chartIdNum)) return;
        // The shared parameters are replaced only once the preparation has succeeded, so a refused
        // right or a cancelled date question leaves the previous ones in place.
        ReportParams = params;
        Load_Report(QLatin1String(report.templateName), ReportParams);
        Show_Report(report.groupTree, QLatin1String(report.caption), false, false);
        return;
    }
}

}  // namespace chart
