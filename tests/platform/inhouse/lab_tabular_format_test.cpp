// The tabular form of an admission's laboratory results: sections, exam rows,
// day columns and the LabExamID the chart's graph reads.
#include "platform/inhouse/lab_tabular_format.h"

#include "hospital/hospital_fixture.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "ui_script_gtest.h"

namespace {

class LabTabularTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoLabSection",
                        {{"SectionCode", "HEM"}, {"SectionName", "HEMATOLOGY"}});
        hospital.insert("BUILD_FILE..tbCoLabSection",
                        {{"SectionCode", "CHE"}, {"SectionName", "BLOOD CHEMISTRY"}});
        form.sqlConnection = &connection();
        form.AdmissionNumber = " A0001 ";
    }

    void result(const char* section, const char* exam, const char* id, const char* when, const char* value,
                const char* normal = "1 - 2") {
        hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A0001"},
                                                    {"SectionCode", section},
                                                    {"ExamName", exam},
                                                    {"LabexamID", id},
                                                    {"NormalValues", normal},
                                                    {"ResultDate", when},
                                                    {"Result", value},
                                                    {"Status", "V"}});
    }

    // Row by row: the cells of every column that has a width, joined by "|".
    QStringList shown() const {
        QStringList rows;
        for (int r = 0; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                if (grid.ColWidth(c) > 0) cells << grid.TextMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    }

    inhouse::clsLaboratoryTabularFormat form;
    ui::FlexGrid grid;
};

TEST_F(LabTabularTest, NoResultsLeaveThreeEmptyRowsAndOnlyTheNameColumns) {
    form.Load_Results(grid);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(shown(), QStringList({"|", "|", "|"}));
    EXPECT_EQ(grid.ColWidth(0), 3500);
    EXPECT_EQ(grid.ColWidth(1), 2000);
    EXPECT_EQ(connection().statementLog(),
              QStringList({"STATION..sp_Nurse_GetPatient_LabResult_MaxCol 'A0001'",
                           "STATION..sp_Nurse_GetPatient_LabResult_NormalValues 'A0001'"}));
}

TEST_F(LabTabularTest, SectionsTitleTheirExamsAndEachDayWithResultsHasAColumn) {
    result("HEM", "WBC", "L001", "2026-12-08 06:00:00", "5");
    result("HEM", "WBC", "L001", "2026-12-09 06:00:00", "6");
    result("HEM", "WBC", "L001", "2026-12-09 18:00:00", " 7 ");
    result("HEM", "WBC", "L001", "2026-12-11 06:00:00", "8");  // nothing on the 10th
    result("HEM", "HGB", "L001", "2026-12-08 06:00:00", "120", "120 - 160");
    result("CHE", "FBS", "L003", "2026-12-11 07:00:00", "5.1", "4.1 - 5.9");
    form.Load_Results(grid);
    EXPECT_EQ(grid.Cols(), 4 + 3) << "four days, the names and the hidden id";
    EXPECT_EQ(grid.ColWidth(4), 0) << "12/10/26 had no result";
    EXPECT_EQ(grid.ColWidth(grid.Cols() - 1), 0);
    EXPECT_EQ(shown(), QStringList({"             EXAMINATION|NORMAL VALUES|12/08/26|12/09/26|12/11/26",
                                    "BLOOD CHEMISTRY||||", " FBS|4.1 - 5.9|||5.1", "HEMATOLOGY||||",
                                    " HGB|120 - 160|120||", " WBC|1 - 2|5|6, 7|8"}));
    EXPECT_EQ(grid.TextMatrix(2, grid.Cols() - 1), "L003");
    EXPECT_EQ(grid.TextMatrix(5, grid.Cols() - 1), "L001");
    EXPECT_FALSE(grid.TextMatrix(2, 0).isEmpty()) << "what enables the chart's tabular button";
    EXPECT_EQ(grid.CellBackColor(3, 2), QColor(255, 192, 192)) << "the result cells, section rows too";
    EXPECT_EQ(grid.CellBackColor(3, 0), QColor()) << "names keep the fixed columns' colour";
}

TEST_F(LabTabularTest, AnExamOfTheSameNameInTheNextSectionStartsARowOfItsOwn) {
    result("CHE", "GLUCOSE", "L003", "2026-12-08 06:00:00", "5");
    result("HEM", "GLUCOSE", "L001", "2026-12-08 07:00:00", "6");
    form.Load_Results(grid);
    EXPECT_EQ(shown(), QStringList({"             EXAMINATION|NORMAL VALUES|12/08/26", "BLOOD CHEMISTRY||",
                                    " GLUCOSE|1 - 2|5", "HEMATOLOGY||", " GLUCOSE|1 - 2|6"}));
}

TEST_F(LabTabularTest, TheDatabasesEmptyDateNamesNoDayAndHidesThemAll) {
    result("HEM", "WBC", "L001", "2000-01-01 06:00:00", "5");
    form.Load_Results(grid);
    EXPECT_EQ(shown(), QStringList({"             EXAMINATION|NORMAL VALUES", "HEMATOLOGY|", " WBC|1 - 2"}));
}

TEST_F(LabTabularTest, DayCountsBeyondSixteenBitsLayOut) {
    result("HEM", "WBC", "L001", "1930-01-01 06:00:00", "5");
    result("HEM", "WBC", "L001", "2026-12-08 06:00:00", "6");
    form.Load_Results(grid);
    EXPECT_GT(grid.Cols(), 32767);
    EXPECT_EQ(shown().last(), " WBC|1 - 2|5|6");
}

TEST_F(LabTabularTest, AFailedLoadIsReportedAndTheNextOneWorks) {
    result("HEM", "WBC", "L001", "2026-12-08 06:00:00", "5");
    {
        ui::Script boxes{
            {"timeout expired\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        connection().failStatement(2, db::Error("timeout expired"));
        form.Load_Results(grid);
        EXPECT_TRUE(boxes.allShown());
    }
    form.Load_Results(grid);
    EXPECT_EQ(shown().last(), " WBC|1 - 2|5");
}

}  // namespace
