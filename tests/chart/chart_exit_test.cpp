// "&Back to Patient List": the unsent-orders prompt frmMessage, the exit
// question, and what is left of the chart afterwards.
#include "chart_fixture.h"

#include "chart/frm_message.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Presses the chart's exit button with different contents in the orders grid and answers the boxes
// that follow. An empty grid leads straight to the exit question; unsent orders bring up
// frmMessage first, whose answer travels back through the global MessageAnswer and decides whether
// Save is pressed. The fixture replaces the Save button's handlers with a counter, so these tests
// see the press without sending anything. The last test checks frmMessage alone, after another use
// has changed its texts and buttons.
class ChartExitTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // A global, so an answer left by an earlier test would otherwise carry over.
        MessageAnswer = false;
        chart = open("A0001", "H0001");
        saves = 0;
        // The send itself is tested with the orders; here only that Save is pressed.
        QObject::disconnect(chart->cmdSave.get(), &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(chart->cmdSave.get(), &QPushButton::clicked, [this] { ++saves; });
    }

    // Orders the nurse picked and did not send.
    void addOrders(int rows, const QString& firstDepartment) {
        // The row count includes the heading, so 2 rows hold a single order line, row 1.
        chart->mshflexOrders->setRows(rows);
        chart->mshflexOrders->setTextMatrix(1, 1, firstDepartment);
    }

    // The dialog's result is Rejected whichever button is used; the answer is read from
    // MessageAnswer instead.
    static ui::Script::Entry prompt(int button) {
        return ui::Script::dialog("frmMessage", [button](QDialog& d) {
            auto& message = static_cast<frmMessage&>(d);
            if (button < 0)
                message.close();  // the close box
            else
                message.cmdOption_Click(button);
            return int(QDialog::Rejected);
        });
    }

    frmFinal* chart = nullptr;
    int saves = 0;
};

TEST_F(ChartExitTest, AnEmptyOrdersGridAsksOnlyWhetherToExit) {
    // One order line with a blank department counts as empty, so frmMessage is not in the script.
    addOrders(2, "");
    {
        ui::Script boxes{{"Do you want to Exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbNo}};
        chart->cmdExit->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(ui::isLoaded<frmFinal>()) << "No keeps the chart open";

    // Attached before the click, because Yes unloads the chart and the signal would be missed
    // afterwards.
    QSignalSpy back(chart, &frmFinal::backToPatientList);
    ui::Script boxes{{"Do you want to Exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbYes}};
    chart->cmdExit->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(ui::isLoaded<frmFinal>());
    EXPECT_EQ(back.count(), 1);
}

TEST_F(ChartExitTest, UnsentOrdersAreSentOnYesAndKeptOnNoOrAClosedPrompt) {
    const struct {
        const char* name;
        int rows;
        const char* department;
        int button;  // -1: the prompt's close box
        int saves;
    } cases[] = {
        {"YES sends them", 2, "LB", 0, 1},
        {"closing the prompt after an earlier YES is No", 2, "XR", -1, 0},
        {"NO keeps them", 3, "", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saves = 0;
        // The last case has a blank first department but 3 rows, and still counts as unsent.
        addOrders(c.rows, c.department);
        chart->tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
        // The exit question follows whatever the prompt's answer, and No keeps the chart for the
        // next round. Its wording has a small e here, unlike the empty grid's.
        ui::Script boxes{prompt(c.button),
                         {"Do you want to exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbNo}};
        chart->cmdExit->click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(saves, c.saves);
        // The first round leaves this true, so the second shows that the close box sets it back to
        // false.
        EXPECT_EQ(MessageAnswer, c.button == 0);
        if (c.saves > 0) EXPECT_EQ(chart->tabSSTab1->currentIndex(), frmFinal::kSendRequests);
        EXPECT_TRUE(ui::isLoaded<frmFinal>());
    }
}

TEST_F(ChartExitTest, ThePromptComesBackInItsDesignStateAfterAReuse) {
    frmMessage* message = ui::forms().get<frmMessage>();
    const QString design = message->lblMessage->text();
    message->cmdOption[1]->setText("OK");
    message->cmdOption[0]->hide();
    message->lblMessage->setText("ITEM IS TAGGED AS HIGH ALERT!");
    message->cmdOption_Click(1);
    // Deferred deletions wait for an event loop, which the test does not run. Processing them here
    // removes the altered form, so the next get builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(MessageAnswer);

    message = ui::forms().get<frmMessage>();
    EXPECT_EQ(message->windowTitle(), "IMPORTANT MESSAGE");
    EXPECT_EQ(message->lblMessage->text(), design);
    EXPECT_EQ(design.split('\n'), (QStringList{"  The request entered were not yet sent to the departments!",
                                               "Press Yes Button to send the request now",
                                               "Press No Button to cancel the request."}));
    EXPECT_EQ(message->cmdOption[0]->text(), "YES");
    EXPECT_EQ(message->cmdOption[1]->text(), "NO");
    EXPECT_FALSE(message->cmdOption[0]->isHidden());
    message->cmdOption_Click(0);
    EXPECT_TRUE(MessageAnswer);
}
