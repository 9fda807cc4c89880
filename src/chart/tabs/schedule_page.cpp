/*
 * Shows the operating rooms' bookings of the day picked on the calendar and sends a request for a
 * slot for the chart's patient. The loading methods call ensureBuilt() before they touch a widget,
 * so they can run before the page has been opened. Calendar and scheduler events lead to
 * Reset_ORScheduleEntry() and the details panel, while the look-ups fill pairs of boxes, code in
 * slot 0 and name in slot 1, which saveRequest() reads. The global ServerDate must hold the
 * server's time before a reset or a calendar click; a save reads it afresh and then resets the
 * form with it.
 */
#include "schedule_page.h"

#include "page_widgets.h"
#include "schedule_queries.h"
#include "schedule_rules.h"

#include "chart/frm_schedule_request_status.h"
#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/day_scheduler.h"
#include "platform/ui/form.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/exam_checks.h"
#include "shared/globals.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace chart {

using namespace chart::schedule;

namespace {

// Shown by cmdSaveSchedule_Click() in place of the button's own action once the department "OR"
// has cleared the patient.
const QString kClearedByOR = QStringLiteral("Patient is already cleared by (Operating Room Department). ") +
                             QStringLiteral("If you have requests to make, notify the Billing staff") +
                             QStringLiteral(" immediately for further instructions.....");

QLineEdit* box(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* searchButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(QStringLiteral("Search"));
    // Enter in a name box starts a look-up through eventFilter(); as an auto-default button of a
    // dialog this one could be pressed by the same key.
    button->setAutoDefault(false);
    return button;
}

// A locked box of the details panel; the details box wraps and scrolls, the others hold one line.
QPlainTextEdit* detailsBox(QWidget* parent, const QString& name, bool manyLines) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    if (!manyLines) {
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        // One text line plus 12 pixels for the frame and margins: a font 16 pixels high gives a
        // box of 28.
        edit->setFixedHeight(edit->fontMetrics().height() + 12);
    } else {
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return edit;
}

}  // namespace

// Keeps pointers to the header's boxes, not their texts, so each save reads the patient the header
// shows at that moment. The boxes belong to the chart and must outlive this page.
SchedulePage::SchedulePage(QWidget* parent, ChartAdmissionBoxes admission)
    : ChartPage(parent), admission_(admission) {}

void SchedulePage::build() {
    fraMonth = framed(QString(), this);
    fraMonth->setObjectName(QStringLiteral("fraMonth"));
    MonthView1 = new QCalendarWidget(fraMonth);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    (new QVBoxLayout(fraMonth))->addWidget(MonthView1);
    // clicked comes from the user's click alone; setSelectedDate() does not raise it, so code can
    // move the calendar without starting a load.
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate day) { MonthView1_DateClick(day); });

    // Must come before buildDetailsPanel(): it assigns the whole cmdSaveSchedule list, and the
    // panel then puts its Exit button into slot 2. The other way round, the slot would not exist
    // yet and the button would be lost from the list.
    buildRequestForm();

    Frame12 = framed(QStringLiteral("Operating Room Schedule"), this);
    Frame12->setObjectName(QStringLiteral("Frame12"));
    Schedule1 = new ui::DayScheduler(Frame12);
    connect(Schedule1, &ui::DayScheduler::ItemEvent, this,
            [this](qint16 value) { Schedule1_ItemEvent(value); });
    // Needs Frame12, which is the parent of the panel it builds.
    buildDetailsPanel();
    auto* scheduleRow = new QHBoxLayout(Frame12);
    scheduleRow->addWidget(Schedule1, 1);
    scheduleRow->addWidget(pictSchedule);

    auto* left = new QVBoxLayout;
    left->addWidget(fraMonth);
    left->addWidget(fraSchedule, 1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addWidget(Frame12, 1);

    // startDay_ is invalid until startCalendarOn() has been called; the calendar then keeps its
    // own starting day.
    if (startDay_.isValid()) MonthView1->setSelectedDate(startDay_);
    ui::freeTextBoxes(this);
}

void SchedulePage::buildRequestForm() {
    fraSchedule = framed(QStringLiteral("Request for Operation Schedule"), this);
    fraSchedule->setObjectName(QStringLiteral("fraSchedule"));
    QWidget* f = fraSchedule;

    auto* date = new QDateTimeEdit(f);
    date->setObjectName(QStringLiteral("dtpSchedule0"));
    date->setCalendarPopup(true);
    // The box shows and edits the date alone. The hour of the request comes from cboStartTime, and
    // saveRequest() takes only date() from here.
    date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpSchedule = {date};

    cboStartTime = new QComboBox(f);
    cboStartTime->setObjectName(QStringLiteral("cboStartTime"));
    cboStartTime->setEditable(true);
    // The nurse may type a start that is not in the list, and NoInsert keeps it from being added
    // there. saveRequest() checks the typed text before it is used.
    cboStartTime->setInsertPolicy(QComboBox::NoInsert);
    cboStartTime->addItems(StartTimeList());

    txtOperation = {box(f, QStringLiteral("txtOperation0")), box(f, QStringLiteral("txtOperation1"))};
    // The code is never typed: searchProcedure() writes it, and a reset or a save empties it. The
    // box stays hidden, unlike the two doctors' codes, which are shown but locked.
    txtOperation[0]->setReadOnly(true);
    txtOperation[0]->hide();
    txtSurgeon = {box(f, QStringLiteral("txtSurgeon0")), box(f, QStringLiteral("txtSurgeon1"))};
    txtAnesthesiologist = {box(f, QStringLiteral("txtAnesthesiologist0")),
                           box(f, QStringLiteral("txtAnesthesiologist1"))};
    for (QLineEdit* code : {txtSurgeon[0], txtAnesthesiologist[0]}) {
        code->setReadOnly(true);
        code->setFixedWidth(ui::twipsToPixels(900));
    }
    for (QLineEdit* name : {txtOperation[1], txtSurgeon[1], txtAnesthesiologist[1]}) {
        name->setMinimumWidth(ui::twipsToPixels(3000));
        // Sends the key presses of the three name boxes through eventFilter(), where Enter starts
        // the look-up.
        name->installEventFilter(this);
    }
    ui::upperCaseKeys(txtSurgeon[1]);
    ui::upperCaseKeys(txtAnesthesiologist[1]);
    ui::limitLength(txtOperation[1], db::width::kORProcedureName);
    ui::limitLength(txtSurgeon[1], db::width::kORDoctorName);
    ui::limitLength(txtAnesthesiologist[1], db::width::kORDoctorName);

    cmdProcedure = searchButton(f, QStringLiteral("cmdProcedure"));
    Command1 = searchButton(f, QStringLiteral("Command1"));
    Command2 = searchButton(f, QStringLiteral("Command2"));
    connect(cmdProcedure, &QPushButton::clicked, this, [this] { cmdProcedure_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    txtScheduleRemarks = new QPlainTextEdit(f);
    txtScheduleRemarks->setObjectName(QStringLiteral("txtScheduleRemarks"));
    // Tab leaves the remarks for the Save button instead of writing a tab character into the text.
    txtScheduleRemarks->setTabChangesFocus(true);
    ui::limitLength(txtScheduleRemarks, db::width::kORRequestRemarks);

    // The position in the list is the index cmdSaveSchedule_Click() receives. Slot 1 stays null,
    // and slot 2 is null until buildDetailsPanel() fills it, so a loop over the whole list must
    // test for null.
    cmdSaveSchedule = {new QPushButton(QStringLiteral("Save"), f), nullptr, nullptr,
                       new QPushButton(QStringLiteral("List of Request Entered"), f)};
    for (int index : {0, 3}) {
        cmdSaveSchedule[index]->setObjectName(QStringLiteral("cmdSaveSchedule%1").arg(index));
        cmdSaveSchedule[index]->setAutoDefault(false);
        cmdSaveSchedule[index]->setMinimumHeight(ui::twipsToPixels(450));
        connect(cmdSaveSchedule[index], &QPushButton::clicked, this,
                [this, index] { cmdSaveSchedule_Click(index); });
    }

    auto* g = new QGridLayout(f);
    g->addWidget(caption(QStringLiteral("Schedule Date:"), f, date), 0, 0);
    g->addWidget(date, 0, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("Starting Time :"), f, cboStartTime), 1, 0);
    g->addWidget(cboStartTime, 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("Procedure:"), f, txtOperation[1]), 2, 0);
    g->addWidget(txtOperation[1], 2, 1, 1, 2);
    g->addWidget(cmdProcedure, 2, 3);
    g->addWidget(caption(QStringLiteral("Surgeon"), f, txtSurgeon[1]), 3, 0);
    g->addWidget(txtSurgeon[0], 3, 1);
    g->addWidget(txtSurgeon[1], 3, 2);
    g->addWidget(Command1, 3, 3);
    g->addWidget(caption(QStringLiteral("Anesthesiologist"), f, txtAnesthesiologist[1]), 4, 0);
    g->addWidget(txtAnesthesiologist[0], 4, 1);
    g->addWidget(txtAnesthesiologist[1], 4, 2);
    g->addWidget(Command2, 4, 3);
    auto* remarks = caption(QStringLiteral("Remarks"), f, txtScheduleRemarks);
    remarks->setAlignment(Qt::AlignRight | Qt::AlignTop);
    g->addWidget(remarks, 5, 0);
    g->addWidget(txtScheduleRemarks, 5, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSaveSchedule[0], 1);
    buttons->addWidget(cmdSaveSchedule[3], 2);
    g->addLayout(buttons, 6, 0, 1, 4);
    g->setColumnStretch(2, 1);
    g->setRowStretch(5, 1);

    // Each call places the second widget right after the first, so the calls must run in this
    // order to form one chain from the date to Save. The chain passes over the code boxes and
    // search buttons. eventFilter() relies on it too: after a surgeon is chosen, focusNextChild()
    // lands on the anesthesiologist's name.
    setTabOrder(date, cboStartTime);
    setTabOrder(cboStartTime, txtOperation[1]);
    setTabOrder(txtOperation[1], txtSurgeon[1]);
    setTabOrder(txtSurgeon[1], txtAnesthesiologist[1]);
    setTabOrder(txtAnesthesiologist[1], txtScheduleRemarks);
    setTabOrder(txtScheduleRemarks, cmdSaveSchedule[0]);
}

void SchedulePage::buildDetailsPanel() {
    pictSchedule = new QFrame(Frame12);
    pictSchedule->setObjectName(QStringLiteral("pictSchedule"));
    pictSchedule->setFrameShape(QFrame::StyledPanel);
    pictSchedule->setFixedWidth(ui::twipsToPixels(4200));
    pictSchedule->setAutoFillBackground(true);

    auto* heading = new QLabel(QStringLiteral("Scheduled Details"), pictSchedule);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1.5);
    heading->setFont(bold);
    auto* room = lockedBox(pictSchedule, QStringLiteral("txtScheduleRoom2"), 1500);
    txtScheduleRoom = {nullptr, nullptr, room};
    // Two null slots come first so that the four boxes appended next take the indexes 2 to 5, the
    // same numbers as in their object names.
    txtDuration = {nullptr, nullptr};
    txtDuration << detailsBox(pictSchedule, QStringLiteral("txtDuration2"), false)
                << detailsBox(pictSchedule, QStringLiteral("txtDuration3"), false)
                << detailsBox(pictSchedule, QStringLiteral("txtDuration4"), true)
                << detailsBox(pictSchedule, QStringLiteral("txtDuration5"), false);
    auto* exit = new QPushButton(QStringLiteral("Exit"), pictSchedule);
    exit->setObjectName(QStringLiteral("cmdSaveSchedule2"));
    exit->setAutoDefault(false);
    // Writes into the list buildRequestForm() has made with four slots; the button then hides the
    // panel through index 2 of cmdSaveSchedule_Click().
    cmdSaveSchedule[2] = exit;
    connect(exit, &QPushButton::clicked, this, [this] { cmdSaveSchedule_Click(2); });

    auto* g = new QGridLayout(pictSchedule);
    g->addWidget(heading, 0, 0, 1, 2);
    // The order on the screen, not that of the indexes: the date in slot 5 stands above the start
    // in slot 2 and the length in slot 3.
    const std::pair<const char*, QWidget*> rows[] = {{"Room", room},
                                                     {"Schedule Date", txtDuration[5]},
                                                     {"Starting Time", txtDuration[2]},
                                                     {"Length/Duration", txtDuration[3]}};
    int row = 1;
    for (const auto& [text, widget] : rows) {
        g->addWidget(caption(QString::fromLatin1(text), pictSchedule, widget), row, 0);
        g->addWidget(widget, row++, 1);
    }
    auto* details = new QLabel(QStringLiteral("Details"), pictSchedule);
    g->addWidget(details, row++, 0, 1, 2);
    g->addWidget(txtDuration[4], row++, 0, 1, 2);
    g->addWidget(exit, row, 1, Qt::AlignRight);
    // The four pairs take rows 1 to 4, the "Details" label row 5, its box row 6 and Exit row 7.
    // row is 7 here, so row - 1 gives the spare height to the details box.
    g->setRowStretch(row - 1, 1);
    // Stays hidden until Schedule1_ItemEvent() has a booking to show.
    pictSchedule->hide();
}

// The day is stored first, so a page not built yet finds it in build(). Only the calendar moves;
// the day's bookings are read by Load_ORSchedule().
void SchedulePage::startCalendarOn(const QDate& day) {
    startDay_ = day;
    if (built()) MonthView1->setSelectedDate(day);
}

void SchedulePage::Load_ORRooms() {
    ensureBuilt();
    db::Connection& connection = CurrentUser->sqlConnection();
    // The operating room's own set-up may be missing: the schedule then keeps its placeholders.
    try {
        // Read in full before the old rooms are cleared, so a failed query leaves the scheduler's
        // rooms as they were.
        const QStringList rooms = ScheduleQueries::rooms(connection);
        Schedule1->clearRooms();
        for (const QString& room : rooms) Schedule1->addRoom(room);
    } catch (const std::exception&) {
    }
    // A try of its own, so that a failure with the rooms does not keep the day's settings from
    // loading. When the settings have no row, the scheduler keeps its start, length and increment.
    try {
        if (const auto day = ScheduleQueries::settings(connection)) {
            Schedule1->setDayStart(day->start);
            Schedule1->setDayLength(day->lengthHours);
            Schedule1->setScheduleIncrement(day->incrementMinutes);
        }
    } catch (const std::exception&) {
    }
}

void SchedulePage::Load_ORSchedule() {
    ensureBuilt();
    // Cleared before the query: if that throws, the schedule is empty and does not show another
    // day's bookings under the newly chosen date.
    Schedule1->clearBookings();
    const QVector<OrBooking> booked =
        ScheduleQueries::bookings(CurrentUser->sqlConnection(), MonthView1->selectedDate());
    // OrBooking carries no date, as the query is for one day; each booking is given the calendar's
    // selected day.
    for (const OrBooking& b : booked)
        Schedule1->addBooking(
            {QString(), MonthView1->selectedDate(), b.room, b.start, b.lengthMinutes, b.text, b.category});
}

// Puts the request form back to the server's date and hour and reads the bookings again. These are
// for the day selected on the calendar, which is not moved, so they need not be for the date in
// the form.
void SchedulePage::Reset_ORScheduleEntry() {
    ensureBuilt();
    // The range goes first, since the box holds a new value within whatever range is set. With
    // ServerDate at 10 March 14:30 it ends on 16 March 14:30, so seven dates can be chosen.
    dtpSchedule[0]->setDateTimeRange(ServerDate, ServerDate.addDays(6));
    dtpSchedule[0]->setDateTime(ServerDate);
    cboStartTime->setEditText(HourInListForm(ServerDate.time()));
    txtScheduleRemarks->clear();
    // If this load throws, the boxes below are not emptied; saveRequest() therefore empties them
    // itself before it calls this method.
    Load_ORSchedule();
    for (QLineEdit* edit : {txtOperation[1], txtSurgeon[1], txtAnesthesiologist[1], txtOperation[0],
                            txtSurgeon[0], txtAnesthesiologist[0]})
        edit->clear();
}

// Serves three buttons by their index in cmdSaveSchedule. The clearance is asked for first, with
// the id the header holds at the click, and a return inside the lambda ends the whole action.
void SchedulePage::cmdSaveSchedule_Click(int index) {
    Trapped([&] {
        if (Check_DepartmentCleared(admission_.txtId->text(), QStringLiteral("OR"))) {
            ui::MsgBox(kClearedByOR, ui::vbInformation, QStringLiteral("Message"));
            return;
        }
        if (index == 0) {
            saveRequest();
        } else if (index == 2) {
            pictSchedule->hide();
        } else if (index == 3) {
            // A fresh list at every opening: the window keeps nothing between them.
            auto* list = ui::forms().get<frmScheduleRequestStatus>();
            ui::showModal(*list);
            // The window may already have been unloaded while it was open; only one that is still
            // loaded is unloaded here.
            if (ui::isLoaded<frmScheduleRequestStatus>()) ui::Unload(list);
        }
    });
}

// Checks the entries, reads the server's clock, checks the start against it, sends the request,
// and only then empties and reloads the form. Each refusal returns before anything is sent and
// leaves the entries in place.
void SchedulePage::saveRequest() {
    if (txtOperation[0]->text().isEmpty() && txtSurgeon[0]->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't Save Incomplete Data."), ui::vbOKOnly);
        return;
    }
    db::Connection& connection = CurrentUser->sqlConnection();
    // Read at each save, because the form may have stood open for a while: a start of 14:00 is
    // refused once the server's clock says 14:05, whatever the time was when the form was filled.
    // The value replaces the global, so the reset after the save takes its date range from it. If
    // the read throws, nothing has been sent.
    ServerDate = ScheduleQueries::serverClock(connection);
    const QDate day = dtpSchedule[0]->date();
    const QString startTime = cboStartTime->currentText();
    // A typed start that is not a time is no more a time of operation than one already past.
    const std::optional<QDateTime> start = RequestedStart(day, startTime);
    if (!start || !StartIsLaterThanServer(*start, ServerDate)) {
        ui::MsgBox(QStringLiteral("Invalid Time of Operation"), ui::vbCritical, QStringLiteral("Message"));
        return;
    }
    OrRequest request;
    request.scheduledStart = ScheduledStartText(day, startTime);
    // The details are made from the patient's name and the names as they stand in the boxes; the
    // codes travel separately in their own fields below.
    request.details = RequestDetails(admission_.txtPatient->text(), txtOperation[1]->text(),
                                     txtSurgeon[1]->text(), txtAnesthesiologist[1]->text());
    request.idNum = admission_.txtId->text();
    request.requestedBy = CurrentUser->EmployeeCode;
    request.procedureCode = txtOperation[0]->text();
    request.surgeonCode = txtSurgeon[0]->text();
    request.anesthesiologistCode = txtAnesthesiologist[0]->text();
    request.hospNum = admission_.txtPno->text();
    request.stationID = CurrentStationID;
    request.remarks = txtScheduleRemarks->toPlainText();
    // If the save throws, the lines below do not run and the nurse still has her entries.
    db::executeAtomically(connection, ScheduleQueries::saveRequest(request));
    // Emptied before the list is read again, so a failed read leaves nothing to save twice.
    for (QLineEdit* edit : {txtOperation[1], txtSurgeon[1], txtAnesthesiologist[1], txtOperation[0],
                            txtSurgeon[0], txtAnesthesiologist[0]})
        edit->clear();
    txtScheduleRemarks->clear();
    // One box: that it was saved, or that it was and what failed after it.
    if (AfterSave(QStringLiteral("The schedule was saved but the schedules could not be read again"),
                  [this] { Reset_ORScheduleEntry(); }))
        ui::MsgBox(QStringLiteral("Schedule Data Successfully Saved."), ui::vbOKOnly);
}

bool SchedulePage::searchProcedure() {
    // CodeSearch is shared, so the section must be set before the listing opens, and it stays set
    // afterwards. The chosen record must likewise be copied at once, before another search
    // replaces it.
    CodeSearch->OtherSectionID = QStringLiteral("OR");
    if (!CodeSearch->SearchListing(txtOperation[1]->text(), inhouse::kOtherRevenueListing)) return false;
    txtOperation[0]->setText(CodeSearch->OtherRevenueRecord.ResultCode);
    txtOperation[1]->setText(CodeSearch->OtherRevenueRecord.OtherRevenue);
    return true;
}

// Takes either doctor's pair of boxes: the text in slot 1 starts the search, and a chosen record
// replaces both slots together, so code and name stay those of one doctor. A search given up
// changes neither box.
bool SchedulePage::searchDoctor(const QVector<QLineEdit*>& boxes) {
    if (!CodeSearch->SearchListing(boxes[1]->text(), inhouse::kDoctorListing)) return false;
    boxes[0]->setText(CodeSearch->DoctorRecord.ResultCode);
    boxes[1]->setText(DoctorNameInBox(CodeSearch->DoctorRecord.Lastname, CodeSearch->DoctorRecord.FirstName));
    return true;
}

void SchedulePage::cmdProcedure_Click() {
    // The result is not used: after a click on the button the focus is not moved on, even when a
    // record was chosen. The two doctors' buttons work the same way.
    Trapped([this] { searchProcedure(); });
}

void SchedulePage::Command1_Click() {
    Trapped([this] { searchDoctor(txtSurgeon); });
}

void SchedulePage::Command2_Click() {
    Trapped([this] { searchDoctor(txtAnesthesiologist); });
}

bool SchedulePage::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, because only a key press may be cast to QKeyEvent. Everything but
    // Enter goes on to the base class.
    if (event->type() != QEvent::KeyPress || !ui::isEnterKey(static_cast<QKeyEvent*>(event)->key()))
        return ChartPage::eventFilter(watched, event);
    // Declared outside the lambda and false from the start, so an Enter whose search fails is not
    // swallowed. It turns true only for a chosen doctor; after a procedure search the key still
    // goes on to the box.
    bool discard = false;
    Trapped([&] {
        if (watched == txtOperation[1]) {
            searchProcedure();
        } else if (watched == txtSurgeon[1] || watched == txtAnesthesiologist[1]) {
            // A doctor chosen moves the nurse on; a search given up leaves her in the box.
            discard = searchDoctor(watched == txtSurgeon[1] ? txtSurgeon : txtAnesthesiologist);
            if (discard) focusNextChild();
        }
    });
    return discard;
}

void SchedulePage::MonthView1_DateClick(const QDate& day) {
    Trapped([&] {
        // With a server date of 15 March, a click on 2 or 30 March loads that day, while 28
        // February or 1 April brings the message.
        const MonthFromServer month = CompareMonth(day, ServerDate.date());
        if (month == MonthFromServer::Same) {
            // The click has already selected the day, so the reset reads its bookings. It also
            // empties a request that was entered but not saved.
            Reset_ORScheduleEntry();
            return;
        }
        ui::MsgBox(month == MonthFromServer::Earlier ? QStringLiteral("Can't view last month's schedule.")
                                                     : QStringLiteral("Can't view next month's schedule."),
                   ui::vbInformation, QStringLiteral("Notification"));
        // Takes the selection back out of the refused month; as this raises no clicked signal, the
        // handler is not entered again.
        MonthView1->setSelectedDate(ServerDate.date());
    });
}

void SchedulePage::Schedule1_ItemEvent(qint16 value) {
    const ui::ScheduleBooking& booking = Schedule1->currentBooking();
    // A booking without text means there is nothing to show, so the event is left to the
    // scheduler's own handling.
    if (booking.text.isEmpty()) {
        Schedule1->defaultItemEvent(value);
        return;
    }
    txtScheduleRoom[2]->setText(booking.room);
    txtDuration[5]->setPlainText(ui::Format(booking.date, QStringLiteral("Short Date")));
    // 30 December 1899 is day zero of Visual Basic dates, so a value on that day stands for a time
    // alone and is formatted without a date.
    txtDuration[2]->setPlainText(ui::Format(QDateTime(QDate(1899, 12, 30), booking.start), QString()));
    // The length is the number of minutes the booking was loaded with: 90 is shown as "90", not as
    // an hour and a half.
    txtDuration[3]->setPlainText(QString::number(booking.length));
    txtDuration[4]->setPlainText(booking.text);
    pictSchedule->show();
}

}  // namespace chart
