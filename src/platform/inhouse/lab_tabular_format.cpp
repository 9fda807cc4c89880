#include "lab_tabular_format.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"

#include <QDate>
#include <QHash>
#include <algorithm>

namespace inhouse {

namespace {

const QString kExamHeader = QStringLiteral("             EXAMINATION");
const QColor kResultsBackground(255, 192, 192);
constexpr int kExamWidth = 3500, kNormalWidth = 2000, kDayWidth = 800;

QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("MM/dd/yy"));
}

// The frame before any result: exam and normal value fixed, days between
// them and the hidden LabExamID column.
void layOutFrame(ui::FlexGrid& grid, int days, int rows) {
    grid.Clear();
    grid.setCols(days + 3);
    grid.setRows(rows);
    grid.setFixedCols(2);
    grid.setColWidth(0, kExamWidth);
    grid.setColWidth(1, kNormalWidth);
    grid.setColWidth(grid.Cols() - 1, 0);
}

// Day columns and sections with nothing in them take no room.
void hideEmptyColumns(ui::FlexGrid& grid) {
    for (int col = 2; col < grid.Cols(); ++col) {
        bool used = false;
        for (int row = 1; row < grid.Rows() && !used; ++row)
            used = !grid.TextMatrix(row, col).trimmed().isEmpty();
        if (!used) grid.setColWidth(col, 0);
    }
}

class TabularLayout {
public:
    TabularLayout(ui::FlexGrid& grid, int days, const QDate& startDate) : grid_(grid) {
        layOutFrame(grid, days, 2);
        // A start date of 01/01/00 is the database's "no date": the days stay unnamed.
        const bool named = startDate.isValid() && dayText(startDate) != QLatin1String("01/01/00");
        for (int col = 2; col <= grid.Cols() - 2; ++col) {
            grid.setColWidth(col, kDayWidth);
            if (!named) continue;
            const QString text = dayText(startDate.addDays(col - 2));
            grid.setTextMatrix(0, col, text);
            dayColumns_.insert(text, col);
        }
        grid.setTextMatrix(0, 0, kExamHeader);
        grid.setTextMatrix(0, 1, QStringLiteral("NORMAL VALUES"));
    }

    // The grid always ends with one empty row while records are laid out.
    void add(db::Recordset& record) {
        const QString section = record[QStringLiteral("Section")].toString();
        const QString exam = record[QStringLiteral("Exam")].toString();
        if (first_) {
            section_ = section;
            first_ = false;
        }
        if (section.trimmed() != section_.trimmed()) {
            section_ = section;
            titleDue_ = true;
            lastExam_.clear();  // an exam of the new section never continues the last one's row
            grid_.setRows(grid_.Rows() + 1);
        }
        if (titleDue_) {
            grid_.setTextMatrix(grid_.Rows() == 2 ? 1 : grid_.Rows() - 2, 0, section.trimmed());
            titleDue_ = false;
        }
        if (grid_.Rows() == 2) grid_.setRows(3);
        const QString normal = record[QStringLiteral("NormalValue")].toString();
        const QString result = record[QStringLiteral("Result")].toString().trimmed();
        const int col =
            dayColumns_.value(dayText(record[QStringLiteral("Resultdate")].toDateTime().date()), -1);
        if (!lastExam_.isNull() && exam == lastExam_) {
            const int row = grid_.Rows() - 2;
            grid_.setTextMatrix(row, 0, QLatin1Char(' ') + exam);
            grid_.setTextMatrix(row, 1, normal.trimmed());
            if (col < 0) return;
            const QString held = grid_.TextMatrix(row, col).trimmed();
            grid_.setTextMatrix(row, col, held.isEmpty() ? result : held + QStringLiteral(", ") + result);
            return;
        }
        const int row = grid_.Rows() - 1;
        lastExam_ = exam;
        grid_.setTextMatrix(row, 0, QLatin1Char(' ') + exam);
        grid_.setTextMatrix(row, 1, normal);
        grid_.setTextMatrix(row, grid_.Cols() - 1, record[QStringLiteral("LabExamID")].toString());
        if (col >= 0) grid_.setTextMatrix(row, col, result);
        grid_.setRows(grid_.Rows() + 1);
    }

    // The result cells take the results' colour; the grid's empty area keeps its own.
    void finish() {
        if (grid_.Rows() > 2) grid_.RemoveItem(grid_.Rows() - 1);
        for (int row = 1; row < grid_.Rows(); ++row)
            for (int col = grid_.FixedCols(); col < grid_.Cols(); ++col)
                grid_.setCellBackColor(row, col, kResultsBackground);
    }

private:
    ui::FlexGrid& grid_;
    QHash<QString, int> dayColumns_;
    QString section_, lastExam_;  // lastExam_ is null before the first exam row
    bool first_ = true, titleDue_ = true;
};

}  // namespace

void clsLaboratoryTabularFormat::Load_Results(ui::FlexGrid& grid) {
    ui::Trapped([&] {
        if (sqlConnection == nullptr) throw db::Error(QStringLiteral("The tabular form has no connection."));
        const QString admission = db::quote(AdmissionNumber.trimmed());
        // Each query's records are its own and closed when the load ends, also
        // on an error: a failed load never blocks the next one.
        int days = 0;
        QDate startDate;
        {
            db::Recordset span = sqlConnection->execute(
                QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol ") + admission);
            if (!span.eof()) {
                days = std::max(0, int(span[QStringLiteral("maxcol")].toInt()));
                startDate = span[QStringLiteral("StartDate")].toDateTime().date();
            }
        }
        db::Recordset records = sqlConnection->execute(
            QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues ") + admission);
        ui::FlexGridModel::Batch batch(grid.grid());
        if (records.eof()) {
            layOutFrame(grid, days, 3);
        } else {
            TabularLayout layout(grid, days, startDate);
            for (; !records.eof(); records.moveNext()) layout.add(records);
            layout.finish();
        }
        hideEmptyColumns(grid);
    });
}

}  // namespace inhouse
