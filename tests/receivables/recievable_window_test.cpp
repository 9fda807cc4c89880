// The late-charge window itself: its grid's layout by the station's
// settings, the header of each patient chosen, and what closing it gives back.
#include "keyboard.h"
#include "receivable_fixture.h"

#include "chart/chart_header_values.h"
#include "platform/inhouse/patient_search.h"
#include "shared/selected_patient.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using RecievableWindowTest = ReceivableTest;

TEST_F(RecievableWindowTest, TheGridIsLaidOutByTheStationsSettings) {
    struct Case {
        bool showAmount;
        const char* dosages;
        int amountWidth, descriptionWidth, dosageWidth;
    };
    for (const Case& c : {Case{true, "0", 1000, 4000, -1}, Case{false, "0", 0, 4000, -1},
                          Case{true, "1", 1000, 3000, 1000}}) {
        settings(c.showAmount, false);
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        setParameter("TOLMShowDosagePostMedicines", c.dosages);
        ui::Unload(window);
        window = ui::forms().get<frmRecievable>();
        EXPECT_EQ(window->mshflexEntry->Cols(), 19);
        EXPECT_EQ(window->mshflexEntry->ColWidth(frmRecievable::kUnitPrice), c.amountWidth);
        EXPECT_EQ(window->mshflexEntry->ColWidth(frmRecievable::kAmount), c.amountWidth);
        EXPECT_EQ(window->mshflexEntry->ColWidth(frmRecievable::kDescription), c.descriptionWidth);
        if (c.dosageWidth >= 0)
            EXPECT_EQ(window->mshflexEntry->ColWidth(frmRecievable::kDosage), c.dosageWidth);
        EXPECT_EQ(window->mshflexEntry->TextMatrix(1, 0), " 1");
        EXPECT_FALSE(window->Command1[0]->isEnabled());
        EXPECT_FALSE(window->cmdOption[1]->isEnabled());
    }
}

// Each patient gets a header of its own: the diet of the one before never stays.
TEST_F(RecievableWindowTest, TheHeaderIsThePatientChosen) {
    choose("A0001");
    EXPECT_EQ(window->txtAdiet->text(), "SOFT DIET");
    EXPECT_EQ(window->txtDateAdmitted->text(), "11/20/2026 08:15:00 AM");
    EXPECT_EQ(window->txtDateDischarged->text(), "11/25/2026 10:00:00 AM");
    EXPECT_EQ(receivables::ReceivableCompany, "PERSONAL");
    choose("A0002");
    EXPECT_EQ(window->txtPatient->text(), "SANTOS ,MARIA SANTOS");
    EXPECT_EQ(window->txtAdiet->text(), "");
    EXPECT_EQ(receivables::ReceivableCompany, "PHILAM LIFE");
    // The header takes the account number the patient record gives.
    EXPECT_EQ(SelectedPatient.AccountNumber, "H0002");
    EXPECT_EQ(DaysAdmitted, 22);  // 20 Nov to the server's 12 Dec
    EXPECT_TRUE(window->Command1[0]->isEnabled());
}

// What the header shows is read from its beginning, and the dates with their
// time are whole, on the window at the size the program opens it.
TEST_F(RecievableWindowTest, TheHeaderShowsEachTextFromItsBeginningAndTheDatesWhole) {
    window->resize(1280, 700);
    window->show();
    connection().execute(
        "UPDATE BUILD_FILE..tbCoDiet SET Diet = 'DIABETIC DIET 1800 KCAL LOW SALT LOW FAT' WHERE DietID = "
        "'D1'");
    choose("A0001");
    QApplication::processEvents();
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly() || box->text().isEmpty()) continue;
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->cursorPosition(), 0);
    }
    for (QLineEdit* date : {window->txtDateAdmitted, window->txtDateDischarged}) {
        SCOPED_TRACE(date->objectName().toStdString());
        EXPECT_GE(date->contentsRect().width(), date->fontMetrics().horizontalAdvance(date->text()));
    }
}

// Closing gives the other screens back the main list's patient: the shared
// values the choice rewrote and the patient object's admission.
TEST_F(RecievableWindowTest, ClosingGivesBackTheMainListsPatient) {
    ui::Unload(window);
    SelectedPatient.PatientHospNum = QStringLiteral("H0002");
    SelectedPatient.PatientIdNum = QStringLiteral("A0002");
    SelectedPatient.PatientFullName = QStringLiteral("SANTOS, MARIA");
    SelectedPatient.AccountNumber = QStringLiteral("C-77");
    SelectedPatient.RoomClassID = QStringLiteral("B");
    window = ui::forms().get<frmRecievable>();
    choose("A0001");
    EXPECT_EQ(SelectedPatient.PatientFullName, "DELA CRUZ ,JUAN SANTOS");
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");
    ui::Unload(window);
    EXPECT_EQ(SelectedPatient.PatientFullName, "SANTOS, MARIA");
    EXPECT_EQ(SelectedPatient.AccountNumber, "C-77");
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0002");
    EXPECT_FALSE(ui::isLoaded<frmSearchRecievable>());
}

TEST_F(RecievableWindowTest, IgnoreAndDeleteEmptyTheGrid) {
    choose("A0001");
    for (const char* typed : {"SU", "SU01", "1", "150", "SU"}) enter(QString::fromLatin1(typed));
    ASSERT_EQ(window->mshflexEntry->Rows(), 3);
    {
        ui::Script boxes{
            {"Are you sure to delete the request?", ui::vbYesNo + ui::vbQuestion, "MESSAGE", ui::vbNo}};
        window->Command1_Click(4);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(window->mshflexEntry->Rows(), 3);
    window->Command1_Click(1);
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_EQ(window->mshflexEntry->TextMatrix(1, frmRecievable::kDepartment), "");
    EXPECT_EQ(window->entry().RowCounter, 1);
}

// Lines are typed and priced for a chosen patient only: before one is chosen
// the grid takes nothing (the chart seen last would price it by its room
// class), and each patient's lines are priced by that patient's room class.
TEST_F(RecievableWindowTest, LinesAreTakenOnlyForAChosenPatientAtItsRoomClass) {
    hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "A"}, {"StationID", "TLM"}});
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201' WHERE IDNum = 'A0002'");
    SelectedPatient.RoomClassID = QStringLiteral("A");  // the chart seen last
    window->resize(1200, 800);
    window->show();
    const auto clickCell = [this](int row, int col) {
        ui::FlexGrid& grid = *window->mshflexEntry;
        const QPoint at = grid.visualRect(grid.grid().index(row - grid.FixedRows(), col)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &release);
    };
    const auto typeService = [this] {
        enter("SU");
        enter("SU01");
    };

    EXPECT_FALSE(window->txtEntry->isEnabled());
    clickCell(1, frmRecievable::kItem);
    EXPECT_EQ(window->mshflexEntry->Col(), frmRecievable::kDepartment);
    typeService();
    EXPECT_EQ(cell(1, frmRecievable::kDepartment), "");
    EXPECT_EQ(cell(1, frmRecievable::kUnitPrice), "");

    choose("A0001");  // room 301, class B
    EXPECT_TRUE(window->txtEntry->isEnabled());
    typeService();
    EXPECT_EQ(cell(1, frmRecievable::kUnitPrice), "150");

    // The line priced for the first patient is not carried to the next.
    choose("A0002");  // room 201, class A
    EXPECT_EQ(cell(1, frmRecievable::kDepartment), "");
    EXPECT_EQ(cell(1, frmRecievable::kItem), "");
    typeService();
    EXPECT_EQ(cell(1, frmRecievable::kUnitPrice), "100");
    // Choosing the same patient again keeps what was typed for it.
    choose("A0002");
    EXPECT_EQ(cell(1, frmRecievable::kUnitPrice), "100");
}

// Search Patient comes back with the last list, but with the focus in the
// criterion last searched and its text selected: a new name typed then Enter
// searches again and never takes the patient chosen before.
TEST_F(RecievableWindowTest, SearchPatientReopensOnTheNameSoANewNameIsSearched) {
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focusOnReopening = nullptr;
    QString selectedOnReopening;
    const auto searchAndChoose = [&](const char* name, bool reopened) {
        return ui::Script::dialog(
            "frmSearchRecievable", [=, &focusOnReopening, &selectedOnReopening](QDialog& dialog) {
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                if (reopened) {
                    focusOnReopening = QApplication::focusWidget();
                    auto* box = qobject_cast<QLineEdit*>(focusOnReopening);
                    selectedOnReopening = box ? box->selectedText() : QString();
                }
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(name));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // searches
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // chooses the first found
                return int(QDialog::Accepted);
            });
    };
    {
        ui::Script boxes{searchAndChoose("DELA", false)};
        QTest::mouseClick(window->Command1[3], Qt::LeftButton);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(receivables::ReceivableIdNum, "A0001");
    ui::Script boxes{searchAndChoose("SANTOS", true)};
    QTest::mouseClick(window->Command1[3], Qt::LeftButton);
    EXPECT_TRUE(boxes.allShown());
    auto* list = ui::forms().get<frmSearchRecievable>();
    EXPECT_EQ(focusOnReopening, list->txtSearch[0]);
    EXPECT_EQ(selectedOnReopening, "DELA");
    EXPECT_EQ(receivables::ReceivableIdNum, "A0002");
    EXPECT_EQ(window->txtPatient->text(), "SANTOS ,MARIA SANTOS");
}

// Alt with a letter no caption holds types nothing into the box: the amount
// stays as typed; Alt with a caption's letter presses its button.
TEST_F(RecievableWindowTest, AKeyWithAltNeverTypesIntoTheBox) {
    choose("A0001");
    for (const char* typed : {"SU", "SU01", "2"}) enter(QString::fromLatin1(typed));
    ASSERT_NO_FATAL_FAILURE(focusOn(window->txtEntry));
    window->txtEntry->selectAll();
    QTest::keyClicks(window->txtEntry, QStringLiteral("300"));
    ASSERT_EQ(window->txtEntry->text(), "300");
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_7, Qt::Key_Z}) {
        window->txtEntry->selectAll();
        pressKey(key, Qt::AltModifier);
        EXPECT_EQ(window->txtEntry->text(), "300") << "Alt with key " << int(key);
    }
    ASSERT_EQ(window->mshflexEntry->TextMatrix(1, frmRecievable::kItem), "SU01");
    pressKey(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window->mshflexEntry->TextMatrix(1, frmRecievable::kItem).isEmpty();
    })) << "Alt+I is Ignore's";
}
