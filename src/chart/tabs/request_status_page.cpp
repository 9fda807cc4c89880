#include "request_status_page.h"

#include "page_widgets.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "station_reports.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace chart {

namespace {

const QString kEmptyRequests = QStringLiteral(
    " |<ITEM DESCRIPTION                                     |QTY|DEPT|<DATE/TIME                     "
    "|<Code");

}  // namespace

void RequestStatusPage::build() {
    auto* g = new QGridLayout(this);
    const QStringList titles{QStringLiteral("Processed Requests"), QStringLiteral("Pending Requests"),
                             QStringLiteral("Cancelled Requests")};
    for (int i = 0; i < 3; ++i) {
        mshflexProcessed.append(grid(this, QStringLiteral("mshflexProcessed%1").arg(i)));
        auto* box = framed(titles[i], this);
        (new QVBoxLayout(box))->addWidget(mshflexProcessed[i]);
        g->addWidget(box, i, 0);
    }

    fraList = framed(QStringLiteral("List of Assessment Entered"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    fraList->setFont(bold);
    mshflexList = grid(fraList, QStringLiteral("mshflexList"));
    mshflexList->setFont(font());
    txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered........"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setFrame(false);
    QFont notice = bold;
    notice.setPointSizeF(14.25);
    txtMessage->setFont(notice);
    txtMessage->hide();
    auto* list = new QGridLayout(fraList);
    list->addWidget(mshflexList, 0, 0);
    list->addWidget(txtMessage, 0, 0, Qt::AlignCenter);
    g->addWidget(fraList, 3, 0);

    auto* reports = framed(QStringLiteral("Station Reports"), this);
    mshflexReports = grid(reports, QStringLiteral("mshflexReports"));
    connect(mshflexReports, &ui::FlexGrid::DblClick, this, [this] { mshflexReports_DblClick(); });
    auto* r = new QVBoxLayout(reports);
    r->addWidget(mshflexReports);
    for (const QString& link : {QStringLiteral("Pending Requests Current Station"),
                                QStringLiteral("Pending Requests All Station")}) {
        auto* label = new QLabel(QStringLiteral("<u>%1</u>").arg(link), reports);
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        r->addWidget(label);
    }
    g->addWidget(reports, 0, 1, 4, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);

    layOutLists();
    layOutReports();
}

void RequestStatusPage::Get_CanPenProc() {
    if (built()) layOutLists();
}

void RequestStatusPage::resetReports() {
    if (built()) layOutReports();
}

void RequestStatusPage::layOutLists() {
    for (int i = 0; i < 3; ++i) {
        layOut(mshflexProcessed[i], kEmptyRequests);
        mshflexProcessed[i]->setEnabled(false);
    }
    mshflexList->Clear();
    mshflexList->setRows(2);
    mshflexList->setCols(12);
    const int widths[12] = {1, 0, 0, 1000, 0, IsShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000};
    for (int col = 0; col < 12; ++col) mshflexList->setColWidth(col, widths[col]);
}

void RequestStatusPage::layOutReports() {
    Trapped([this] { LoadStationReportList(*mshflexReports); });
}

void RequestStatusPage::mshflexReports_DblClick() {
    // A disabled (empty) list takes no double-click.
    if (!mshflexReports->isEnabled()) return;
    Trapped([this] {
        PrintStationReportOfType(mshflexReports->TextMatrix(mshflexReports->Row(), 1), chartIdNum_->text());
    });
}

}  // namespace chart
