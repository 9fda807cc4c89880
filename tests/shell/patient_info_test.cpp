#include "patient_list_fixture.h"
#include "shell/menus/frm_info.h"

#include <QLabel>

// The information window shows the list row the nurse last clicked, and the
// room of the admission the patient object holds for it.
TEST_F(PatientListTest, PatientInformationShowsTheClickedRow) {
    admit({QStringLiteral("A0001"), QStringLiteral("H0001"), QStringLiteral("BAUTISTA")});
    admit({QStringLiteral("A0002"), QStringLiteral("H0002"), QStringLiteral("CRUZ"), QStringLiteral("302")});
    connection().execute(QStringLiteral(
        "update PATIENT_DATA..tbPatient set AdmDate = '2024-03-04T14:05:00' where IDNum = 'A0002'"));
    frmSearch& list = openList();
    int row = 1;
    while (row < list.mshflexList->Rows() && list.mshflexList->TextMatrix(row, 2) != QStringLiteral("A0002"))
        ++row;
    ASSERT_LT(row, list.mshflexList->Rows());
    clickRow(list, row);

    frmInfo& info = *ui::forms().get<frmInfo>();
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Patient Information"));
    EXPECT_EQ(info.lblInfo[0]->text(), QStringLiteral("H0002"));
    EXPECT_EQ(info.lblInfo[1]->text(), QStringLiteral("A0002"));
    EXPECT_TRUE(info.lblPatient->text().startsWith(QStringLiteral("CRUZ")));
    EXPECT_EQ(info.lblInfo[2]->text(), QStringLiteral("03/04/2024 02:05:00 PM"));
    EXPECT_EQ(info.lblInfo[3]->text(), QStringLiteral("302"));
}
