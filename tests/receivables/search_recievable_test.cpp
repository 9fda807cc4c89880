// The receivable patient list: the search by one criterion with its exact
// call, the rows and their colours, and the choice with its refusals.
#include "receivable_fixture.h"
#include "renamed_columns.h"

#include "receivables/receivable_rules.h"
#include "receivables/receivable_state.h"
#include "shared/selected_patient.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace receivables;

class SearchRecievableTest : public ReceivableTest {
protected:
    void SetUp() override {
        ReceivableTest::SetUp();
        list = ui::forms().get<frmSearchRecievable>();
        frmSearchRecievable::SwitchPatientMenus = [this](bool chosen) { menus.push_back(chosen); };
    }
    frmSearchRecievable* list = nullptr;
    std::vector<bool> menus;
};

// Each box searches on its own: entering one empties the others, and Enter
// sends the three boxes as they stand.
TEST_F(SearchRecievableTest, EachCriterionIsSentAloneAndListsTheBilledAccounts) {
    struct Case {
        int box;
        const char* text;
        const char* call;
        int rows;  // data rows listed
    };
    for (const Case& c :
         {Case{0, "DELA", "STATION.. sp_Get_Recievable_NIRAPatient  'A','DELA','',''", 2},
          Case{1, "H0002", "STATION.. sp_Get_Recievable_NIRAPatient  'A','','H0002',''", 1},
          Case{2, "A0001", "STATION.. sp_Get_Recievable_NIRAPatient  'A','','','A0001'", 1},
          Case{2, "", "STATION.. sp_Get_Recievable_NIRAPatient  'A','','',''", 3},
          Case{0, "NOBODY", "STATION.. sp_Get_Recievable_NIRAPatient  'A','NOBODY','',''", 0}}) {
        SCOPED_TRACE(c.call);
        for (QLineEdit* box : list->txtSearch) box->setText(QStringLiteral("X"));
        list->txtSearch_GotFocus(c.box);
        list->txtSearch[c.box]->setText(QString::fromLatin1(c.text));
        connection().clearStatementLog();
        list->txtSearch_KeyPress(c.box, 13);
        EXPECT_EQ(connection().statementLog().value(0), QString::fromLatin1(c.call));
        EXPECT_EQ(list->mshflexList->isEnabled(), c.rows > 0);
        EXPECT_EQ(list->mshflexList->Rows(), qMax(2, c.rows + 1));
        EXPECT_EQ(SelectedPatient.PatientType, "I");
        // The bar ends at the rows listed (it moves at most every tenth of a second on the way).
        if (c.rows > 0) EXPECT_EQ(list->ProgressBar1->value(), c.rows);
        EXPECT_TRUE(list->ProgressBar1->isHidden());
    }
    EXPECT_EQ(list->mshflexList->TextMatrix(0, 6).trimmed(), "Billing Date");
}

// Every billed stay, by last name, first name (capitals or not), admission
// date and, for stays alike in all three, admission number; stays without a
// billing date are left out, a stay still in house shows no discharge date.
// Each box narrows the same list and keeps its order.
TEST_F(SearchRecievableTest, TheListIsEveryBilledStayInTheOrderOfNameAndAdmission) {
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H0004"}, {"LastName", "DELA CRUZ"}, {"FirstName", "ANA"}});
    hospital.insert(
        "PATIENT_DATA..tbMaster",
        {{"HospNum", "H0005"}, {"LastName", "dela cruz"}, {"FirstName", "Juan"}, {"MiddleName", "REYES"}});
    const struct {
        const char *idNum, *hospNum, *admitted, *discharged, *billed;
    } stays[] = {
        {"A0010", "H0004", "2026-10-01 07:00:00", "2026-10-03 10:00:00", "2026-10-03 09:00:00"},
        {"A0009", "H0004", "2026-10-01 07:00:00", "2026-10-04 10:00:00", "2026-10-04 09:00:00"},
        {"A0011", "H0004", "2026-09-01 07:00:00", "2026-09-03 10:00:00", nullptr},  // not billed
        {"A0012", "H0004", "2026-12-10 07:00:00", nullptr, nullptr},                // in house
        {"A0013", "H0005", "2026-12-01 07:00:00", nullptr, "2026-12-11 09:00:00"},  // billed in house
    };
    const auto orNull = [](const char* date) { return date ? db::Value(date) : db::Value(); };
    for (const auto& stay : stays)
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", stay.idNum},
                                                    {"HospNum", stay.hospNum},
                                                    {"AdmDate", stay.admitted},
                                                    {"DischDate", orNull(stay.discharged)},
                                                    {"BillingDate", orNull(stay.billed)}});
    const QStringList everyStay{
        "H0004|A0009|DELA CRUZ, ANA |10/1/2026 7:00:00 AM|10/4/2026 10:00:00 AM|10/4/2026 9:00:00 AM",
        "H0004|A0010|DELA CRUZ, ANA |10/1/2026 7:00:00 AM|10/3/2026 10:00:00 AM|10/3/2026 9:00:00 AM",
        "H0001|A0001|DELA CRUZ, JUAN SANTOS|11/20/2026 8:15:00 AM|11/25/2026 10:00:00 AM|11/25/2026 9:00:00 "
        "AM",
        "H0005|A0013|dela cruz, Juan REYES|12/1/2026 7:00:00 AM||12/11/2026 9:00:00 AM",
        "H0003|A0003|DELA PAZ, PEDRO SANTOS|11/20/2026 8:15:00 AM|11/25/2026 10:00:00 AM|11/25/2026 9:00:00 "
        "AM",
        "H0002|A0002|SANTOS, MARIA SANTOS|11/20/2026 8:15:00 AM|11/25/2026 10:00:00 AM|11/25/2026 9:00:00 "
        "AM"};
    const struct {
        int box;
        const char* text;
        QStringList rows;
    } searches[] = {
        {0, "", everyStay},
        {0, "DELA C", everyStay.mid(0, 4)},
        {1, "H0004", everyStay.mid(0, 2)},
        {2, "A0013", everyStay.mid(3, 1)},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.text);
        list->txtSearch_GotFocus(search.box);
        list->txtSearch[search.box]->setText(QString::fromLatin1(search.text));
        list->txtSearch_KeyPress(search.box, 13);
        QStringList shown;
        for (int row = 1; row < list->mshflexList->Rows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 6; ++col) cells << list->mshflexList->TextMatrix(row, col);
            shown << cells.join('|');
        }
        EXPECT_EQ(shown, search.rows);
    }
}

// The list reads its six fields by name, in whatever order the hospital's
// procedure gives them.
TEST_F(SearchRecievableTest, TheFieldsAreReadByTheirNamesInAnyOrder) {
    RenamedResultColumns swapped(
        QStringLiteral("STATION"), QStringLiteral("sp_Get_Recievable_NIRAPatient"),
        {"Admission #", "Hospital #", "Patient Name", "Admission Date", "Discharged Date", "Billing Date"});
    list->txtSearch_GotFocus(2);
    list->txtSearch[2]->clear();
    list->txtSearch_KeyPress(2, 13);
    ASSERT_EQ(list->mshflexList->Rows(), 4);
    EXPECT_EQ(list->mshflexList->TextMatrix(1, 0), "");
    EXPECT_EQ(list->mshflexList->TextMatrix(1, 1), "A0001");
    EXPECT_EQ(list->mshflexList->TextMatrix(1, 2), "H0001");
    EXPECT_EQ(list->mshflexList->TextMatrix(1, 3), "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(list->mshflexList->TextMatrix(3, 6), "11/25/2026 9:00:00 AM");
}

// The name shows its parts as stored, blanks and all, however long a part is.
TEST_F(SearchRecievableTest, TheNameJoinsItsPartsAsStored) {
    const struct {
        const char *hospNum, *last, *first;
        db::Value middle;
        const char* shown;
    } patients[] = {
        {"H0007",
         "VILLANUEVA-MAGSAYSAY-DELA CRUZ",
         "MA. TERESA ",
         {},
         "VILLANUEVA-MAGSAYSAY-DELA CRUZ, MA. TERESA  "},
        {"H0008",
         "PE\xC3\x91"
         "A",
         "NI\xC3\x91"
         "O",
         db::Value(QString::fromUtf8("CASTA\xC3\x91"
                                     "EDA")),
         "PE\xC3\x91"
         "A, NI\xC3\x91"
         "O CASTA\xC3\x91"
         "EDA"},
        {"H0009", "SY", "LI", db::Value(QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZ \xC3\x91")),
         "SY, LI ABCDEFGHIJKLMNOPQRSTUVWXYZ \xC3\x91"},
    };
    for (const auto& patient : patients) {
        SCOPED_TRACE(patient.hospNum);
        hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", patient.hospNum},
                                                   {"LastName", QString::fromUtf8(patient.last)},
                                                   {"FirstName", QString::fromUtf8(patient.first)},
                                                   {"MiddleName", patient.middle}});
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", QString::fromLatin1(patient.hospNum) + "A"},
                                                    {"HospNum", patient.hospNum},
                                                    {"AdmDate", "2026-12-01 07:00:00"},
                                                    {"BillingDate", "2026-12-11 09:00:00"}});
        list->txtSearch_GotFocus(1);
        list->txtSearch[1]->setText(QString::fromLatin1(patient.hospNum));
        list->txtSearch_KeyPress(1, 13);
        ASSERT_EQ(list->mshflexList->Rows(), 2);
        EXPECT_EQ(list->mshflexList->TextMatrix(1, 3), QString::fromUtf8(patient.shown));
    }
}

TEST_F(SearchRecievableTest, SearchIsEnabledByTheBoxTypedIn) {
    list->txtSearch[1]->setText(QStringLiteral("H"));
    EXPECT_TRUE(list->Command1->isEnabled());
    list->txtSearch_GotFocus(0);  // the hospital number goes, and with it the button
    EXPECT_EQ(list->txtSearch[1]->text(), "");
    EXPECT_FALSE(list->Command1->isEnabled());
}

TEST_F(SearchRecievableTest, RowsAreColouredByTheirBillingDateAndCashBasis) {
    struct Case {
        const char* billingDate;
        bool cashBasis;
        RowColour colour;
    };
    for (const Case& c :
         {Case{"11/25/2026", false, RowColour::Billed}, Case{"11/25/2026", true, RowColour::Billed},
          Case{"  ", true, RowColour::CashBasis}, Case{"", false, RowColour::WindowText}})
        EXPECT_EQ(ReceivableRowColour(QString::fromLatin1(c.billingDate), c.cashBasis), c.colour)
            << c.billingDate;
    list->txtSearch[0]->setText(QStringLiteral("DELA"));
    list->Command1_Click();
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(list->mshflexList->CellForeColor(row, col), QColor(0, 0, 255));
}

TEST_F(SearchRecievableTest, AChoiceLeavesThePatientForTheEntryWindow) {
    SelectedPatient.PatientHospNum = QStringLiteral("H0009");
    SelectedPatient.PatientIdNum = QStringLiteral("A0009");
    for (const auto& [idNum, company, account] :
         {std::tuple{"A0001", "PERSONAL", "H0001"}, std::tuple{"A0002", "PHILAM LIFE", "C-77"}}) {
        SCOPED_TRACE(idNum);
        list->txtSearch[2]->setText(QString::fromLatin1(idNum));
        list->Load_ReceivableList();
        list->mshflexList->setRow(1);
        EXPECT_TRUE(list->chooseCurrentRow());
        EXPECT_EQ(ReceivableIdNum, idNum);
        EXPECT_EQ(ReceivableCompany, company);
        EXPECT_EQ(SelectedPatient.AccountNumber, account);
        EXPECT_EQ(ReceivableMembership, "");  // the header load fills it
        EXPECT_EQ(SelectedPatient.RoomID, "301");
        EXPECT_EQ(SelectedPatient.RoomClassID, "B");
        EXPECT_EQ(SelectedPatient.DischargeDate.isEmpty(), false);
        EXPECT_EQ(PatientSearch->Admission.IDNumber, idNum);
    }
    EXPECT_EQ(SelectedPatient.PatientFullName, "SANTOS ,MARIA SANTOS");
    // The main list's selection is the receivable screens' to read, never to write.
    EXPECT_EQ(SelectedPatient.PatientIdNum, "A0009");
    EXPECT_EQ(menus, (std::vector<bool>{true, true}));
}

// An invoiced account is refused; the window stays.
TEST_F(SearchRecievableTest, AnInvoicedAccountIsRefused) {
    list->txtSearch[2]->setText(QStringLiteral("A0003"));
    list->Load_ReceivableList();
    list->mshflexList->setRow(1);
    ui::Script boxes{
        {"Record indicates that the Patient's Account was already been invoiced ! \r\n Please "
         "contact Accounts Receivable Section.",
         ui::vbInformation, "Notification"}};
    EXPECT_FALSE(list->chooseCurrentRow());
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(ReceivableHospNum, "");
    EXPECT_EQ(ReceivableIdNum, "");
    EXPECT_TRUE(menus.empty());
}

// Enter on the blank row of the empty list the window first shows chooses no
// one: the nurse reads that no record was found, never that an account was
// invoiced, and the patient chosen before stays for the entry window.
TEST_F(SearchRecievableTest, EnterOnTheEmptyListsBlankRowChoosesNoOne) {
    ReceivableHospNum = QStringLiteral("H0001");
    ReceivableIdNum = QStringLiteral("A0001");
    list->show();
    ASSERT_EQ(list->mshflexList->Rows(), 2);
    list->mshflexList->setFocus();
    ui::Script boxes{{"No Records Found.", ui::vbInformation, "Notification"}};
    QTest::keyClick(list->mshflexList, Qt::Key_Return);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(ReceivableHospNum, "H0001");
    EXPECT_EQ(ReceivableIdNum, "A0001");
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(menus.empty());
}

// A search past the list's limit (every box empty on a big hospital) lists
// as many rows as the list holds and tells the nurse the list was cut, both
// where more rows come back than it holds and where the procedure, asking for
// no more than the list holds itself, stops at the limit (3 rows found).
TEST_F(SearchRecievableTest, ASearchCutAtTheListsLimitSaysSo) {
    struct Limit {
        int kept = frmSearchRecievable::ListLimit;
        ~Limit() { frmSearchRecievable::ListLimit = kept; }
    } restore;
    list->show();
    for (int limit : {2, 3}) {
        SCOPED_TRACE(limit);
        frmSearchRecievable::ListLimit = limit;
        list->txtSearch[0]->clear();
        list->txtSearch[0]->setFocus();
        ui::Script boxes{
            {QStringLiteral("Only the first %1 patients found are listed. Please narrow the search "
                            "by last name, hospital number or admission number.")
                 .arg(limit),
             ui::vbInformation, "Notification"}};
        QTest::keyClick(list->txtSearch[0], Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(list->mshflexList->Rows(), limit + 1);
        EXPECT_EQ(list->mshflexList->TextMatrix(1, 2), "A0001") << "the first rows in the list's order";
        EXPECT_EQ(list->mshflexList->TextMatrix(2, 2), "A0003");
    }
    // A search that fits says nothing.
    list->txtSearch[0]->setText(QStringLiteral("SANTOS"));
    QTest::keyClick(list->txtSearch[0], Qt::Key_Return);
    EXPECT_EQ(list->mshflexList->Rows(), 2);
}

TEST_F(SearchRecievableTest, TheOptionEmptiesTheListAndUnloadingTakesTheMenusAway) {
    list->txtSearch[0]->setText(QStringLiteral("DELA"));
    list->Load_ReceivableList();
    list->optPatientType_Click(0);
    EXPECT_FALSE(list->mshflexList->isEnabled());
    EXPECT_EQ(list->mshflexList->TextMatrix(1, 1), "");
    EXPECT_FALSE(list->optPatientType[1]->isVisibleTo(list));
    ui::Unload(list);
    EXPECT_EQ(menus, (std::vector<bool>{false}));
}
