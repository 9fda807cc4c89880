// The two print links of the request-status tab: the pending requests of the
// station or of every station, rendered to PDF and read back.
#include "request_status_fixture.h"

#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/db/tsql/translator.h"
#include "platform/report/parameters.h"

#include <sqlite3.h>
#include <QLabel>

namespace {

class PendingPrintTest : public RequestStatusTest {
protected:
    void SetUp() override {
        RequestStatusTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}});
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "SIC"}, {"Station", "SICU"}});
        request("N00000008", "A0002", "L001", "LB", "COMPLETE BLOOD COUNT", "2026-12-12 06:10:00", "", "SIC");
        connection().execute("UPDATE STATION..tbNurseLogBook SET Stat = 'Y' WHERE RequestNum = 'N00000008'");
        // A charge posted and cancelled at the station: its reversal waits on nobody.
        request("C500B", "A0001", "SU03", "SU", "WOUND DRESSING", "2026-12-12 08:40:00", "C");
        chart_ = open("A0001", "H0001", frmFinal::kRequestStatus);
    }
    frmFinal* chart_ = nullptr;
};

TEST_F(PendingPrintTest, TheStationsLinkPrintsOnlyTheStationsPendingRequests) {
    ui::Script boxes{viewer()};
    chart_->requestStatusPage->imgPendingRequest_Click(0);
    ASSERT_TRUE(boxes.allShown());
    EXPECT_EQ(ReportParams, ReportParamArray({db::Value(QStringLiteral("TLM"))}));
    EXPECT_EQ(viewerCaption, "List of All Pending Requests By Station");
    EXPECT_TRUE(printed.contains("LIST OF ALL PENDING REQUESTS")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Station: TOLM WARD"));
    EXPECT_TRUE(printed.contains("DELA CRUZ, JUAN PEREZ"));
    for (const char* number : {"N00000003", "N00000004", "N00000006"})
        EXPECT_TRUE(printed.contains(number)) << number;
    for (const char* number : {"N00000001", "N00000005", "N00000008", "C500B"})
        EXPECT_FALSE(printed.contains(number)) << number;
    EXPECT_TRUE(printed.contains("Total pending requests: 3"));
}

TEST_F(PendingPrintTest, TheAllStationsLinkPassesAnEmptyStationAndPrintsEveryStation) {
    // A request the log book keeps without a station is listed first.
    request("N00000010", "A0002", "L001", "LB", "URINALYSIS", "2026-12-12 06:20:00", "", "");
    connection().execute(
        "UPDATE STATION..tbNurseLogBook SET StationID = NULL WHERE RequestNum = 'N00000010'");
    ui::Script boxes{viewer()};
    chart_->requestStatusPage->lblPendingRequest[1]->linkActivated(QStringLiteral("print"));
    ASSERT_TRUE(boxes.allShown());
    EXPECT_EQ(ReportParams, ReportParamArray({db::Value(QString())}));
    EXPECT_EQ(viewerCaption, "List of All Pending Requests By All Station");
    EXPECT_TRUE(printed.contains("Station: SICU"));
    EXPECT_TRUE(printed.contains("Station: TOLM WARD"));
    EXPECT_TRUE(printed.contains("N00000008"));
    EXPECT_TRUE(printed.contains("STAT"));
    EXPECT_LT(printed.indexOf("N00000010"), printed.indexOf("Station: SICU")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Total pending requests: 5"));
}

// A ward finds a patient on paper by name: each station's patients by last
// and first name, whatever their admission numbers.
TEST_F(PendingPrintTest, EachStationsPatientsAreListedByName) {
    admit("A0003", "H0003", "ABAD", false);
    request("N00000009", "A0003", "X001", "XR", "CHEST PA", "2026-12-12 09:00:00", "");
    ui::Script boxes{viewer()};
    chart_->requestStatusPage->lblPendingRequest[1]->linkActivated(QStringLiteral("print"));
    ASSERT_TRUE(boxes.allShown());
    // SICU (S... before T...) lists SANTOS alone; TOLM WARD's patients come after it.
    const qsizetype tolm = printed.indexOf(QStringLiteral("Station: TOLM WARD"));
    ASSERT_GT(tolm, printed.indexOf(QStringLiteral("Station: SICU"))) << printed.toStdString();
    const qsizetype abad = printed.indexOf(QStringLiteral("ABAD, JUAN PEREZ"), tolm);
    const qsizetype delaCruz = printed.indexOf(QStringLiteral("DELA CRUZ, JUAN PEREZ"), tolm);
    const qsizetype santos = printed.indexOf(QStringLiteral("SANTOS, JUAN PEREZ"), tolm);
    ASSERT_GE(abad, 0) << printed.toStdString();
    EXPECT_LT(abad, delaCruz) << printed.toStdString();
    EXPECT_LT(delaCruz, santos) << printed.toStdString();
}

TEST_F(PendingPrintTest, AFailedPrintEndsInTheStandardMessage) {
    report::Report::setReportsFolder(scratch.path());  // no template there
    ui::Script boxes{{"The report template " + QCoreApplication::applicationDirPath() +
                          "/Reports/List_Of_All_PendingRequest_ByAll_Station.Rpt was not found\n\n"
                          "Please notify your IT department.",
                      ui::vbInformation, "Notification"}};
    chart_->requestStatusPage->imgPendingRequest_Click(0);
    EXPECT_TRUE(boxes.allShown());
}

// However many requests wait, the list is read a station at a time: the
// stations from the log book's index of waiting requests, never a scan of
// every request ever made nor a sort; each station's requests found through
// that index, only that station's rows sorted by the patients' names.
class PendingListPlan : public PendingPrintTest {
protected:
    QString plan(const QString& tsql) {
        const std::vector<db::tsql::Statement> statements = db::tsql::translate(tsql, {});
        if (statements.size() != 1u) return QStringLiteral("%1 statements").arg(statements.size());
        auto& native = static_cast<db::SqliteBackend&>(connection().backend());
        const std::string explain = "EXPLAIN QUERY PLAN " + statements.front().sql;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(native.handle(), explain.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(native.handle()));
        QString lines;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            lines += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) + u'\n';
        sqlite3_finalize(stmt);
        return lines;
    }
};

TEST_F(PendingListPlan, TheStationsComeFromTheIndexOfWaitingRequestsAndEachIsSortedAlone) {
    report::Report list =
        report::Report::load(QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt"));
    const report::Query& query = list.definition().queries.front();
    for (const QString& station : {QString(), QStringLiteral("TLM")}) {
        SCOPED_TRACE(station.toStdString());
        list.setParameters({db::Value(station)});
        const auto bound = [&](const QString& sql, const db::Value* piece = nullptr) {
            return report::bindQuery(sql, list.definition().parameters, list.parameters(), {}, piece);
        };
        const QString stations = plan(bound(query.piecesSql));
        EXPECT_TRUE(stations.contains(QStringLiteral("USING COVERING INDEX IX_tbNurseLogBook_Waiting")))
            << stations.toStdString();
        EXPECT_FALSE(stations.contains(QStringLiteral("TEMP B-TREE"))) << stations.toStdString();
        for (const db::Value& piece : {db::Value(QStringLiteral("SIC")), db::Value()}) {
            SCOPED_TRACE(piece.toString().toStdString());
            const QString rows = plan(bound(query.sql, &piece));
            EXPECT_TRUE(rows.contains(QStringLiteral("USING INDEX IX_tbNurseLogBook_Waiting (StationID=?)")))
                << rows.toStdString();
            EXPECT_FALSE(rows.contains(QStringLiteral("SCAN L"))) << rows.toStdString();
        }
    }
}

}  // namespace
