/*
 * Lays out and fills the chart's result grids, finds a laboratory section's colour and hands out
 * the shared result objects. A grid goes through layOutResultList() before fillResultList(), which
 * counts on the single blank row the layout leaves.
 */
#include "result_lists.h"

#include "platform/db/recordset.h"
#include "platform/inhouse/lab_result_viewer.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb_error.h"
#include "shared/globals.h"

#include <QCoreApplication>
#include <QDir>

namespace chart {

void layOutResultList(ui::FlexGrid& grid, const QString& format, const std::vector<int>& extraTwips) {
    grid.Clear();
    grid.setCols(int(extraTwips.size()) + 1);
    grid.setRows(2);
    if (!format.isEmpty()) grid.setFormatString(format);
    // Column 0 is set first because the others build on its width: an extra of 3000 gives 1 + 3000
    // = 3001 twips.
    grid.setColWidth(0, 1);
    for (std::size_t k = 0; k < extraTwips.size(); ++k)
        grid.setColWidth(int(k) + 1, grid.ColWidth(0) + extraTwips[k]);
}

int fillResultList(ui::FlexGrid& grid, db::Recordset& results, const QStringList& fields) {
    int count = 0;
    for (; !results.eof(); results.moveNext()) {
        if (count > 0) grid.AddItem(QString());
        // The target is the last row: row 1 for the first result, and row 2 for the second, once
        // AddItem() has raised the count from 2 to 3.
        const int row = grid.Rows() - 1;
        for (int k = 0; k < fields.size(); ++k)
            if (!fields[k].isEmpty()) grid.setTextMatrix(row, k + 1, results[fields[k]].toString());
        ++count;
    }
    return count;
}

std::optional<QColor> LabSectionColour(const QString& sectionName) {
    static const struct {
        const char* name;
        QColor colour;
    } kSections[] = {
        {"BLOOD CHEMISTRY", QColor(255, 192, 192)}, {"HEMATOLOGY", QColor(255, 128, 128)},
        {"SEROLOGY", QColor(255, 128, 0)},          {"HISTOPATHOLOGY", QColor(255, 255, 128)},
        {"MICBIOLOGY", QColor(128, 255, 128)},      {"BLOOD BANK", QColor(128, 255, 255)},
        {"VIROLOGY", QColor(128, 128, 255)},        {"CLINICAL MICROSCOPY", QColor(255, 128, 255)}};
    // Case counts and only the ends are trimmed: " HEMATOLOGY " finds its colour, "Hematology"
    // finds none.
    const QString name = sectionName.trimmed();
    for (const auto& section : kSections)
        if (name == QLatin1String(section.name)) return section.colour;
    return std::nullopt;
}

namespace {
template <class T>
T& made(T* object) {
    // Checking here turns an unmade object into an error the caller can catch, instead of a null
    // dereference.
    if (object == nullptr)
        throw ui::VbError(91, QStringLiteral("Object variable or With block variable not set"));
    return *object;
}
}  // namespace

inhouse::clsResults& ResultList() {
    return made(NurseResults);
}

inhouse::Labresultviewer& ResultViewer() {
    return made(LabResultViewer);
}

}  // namespace chart
