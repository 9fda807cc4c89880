// Post Charges opened over the chart in the main window's workspace: while it
// is in front the main window's caption names it, and once it closes the
// caption names the chart again after the main window's own.
#include "charge_fixture.h"

#include "platform/ui/workspace.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

namespace {

const QString kOwnCaption = QStringLiteral("Zerith Pelmar - TOLMTOLM - 3RD FLOOR WEST WING");

}  // namespace

class ChargeWindowCaptionTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        ui::Unload(window);  // opened again below, over the chart
        flush();
        main.setWindowTitle(kOwnCaption);
        main.menuBar()->addMenu(QStringLiteral("&File"));
        main.setCentralWidget(area = new QMdiArea);
        main.resize(1200, 800);
        main.show();
        chart.setWindowTitle(QStringLiteral("Clinical Procedure ( Patient is Senior Citizen )"));
        // The chart's frame has a title bar and no buttons.
        ui::showInWorkspace(&chart, area, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    void TearDown() override {
        ChargeTest::TearDown();
        flush();
    }
    static void flush() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
    QWidget chart;
};

TEST_F(ChargeWindowCaptionTest, ClosingPostChargesGivesTheCaptionBackItsChart) {
    const QString overChart =
        kOwnCaption + QStringLiteral(" - [Clinical Procedure ( Patient is Senior Citizen )]");
    ASSERT_EQ(main.windowTitle(), overChart);
    window = ui::forms().get<frmCharge>();
    chart::WindowHandOver handOver;
    handOver.caption = QStringLiteral("POST CHARGES");
    window->openFromChart(handOver);
    EXPECT_EQ(main.windowTitle(), kOwnCaption + QStringLiteral(" - [POST CHARGES]"));
    window->Command1_Click(2);  // Exit
    flush();
    EXPECT_EQ(main.windowTitle(), overChart);
}
