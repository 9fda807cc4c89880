// The diets' search of the code search object and the diagnosis-code look-up,
// both over the shared pick list.
#include "code_list_window.h"
#include "search_objects.h"

#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/ui/modal.h"

namespace inhouse {

namespace {

// Shared by the list and the exact look-up, so both return the code first and the diet second.
const QString kDietColumns = QStringLiteral("SELECT DietID AS Code, Diet FROM BUILD_FILE..tbCoDiet ");

CodeList dietList() {
    return {QStringLiteral("DietSearchWindow"),
            QStringLiteral("Diets"),
            QStringLiteral("Code or diet"),
            [](const QString& text) {
                // The arg call applies to the second piece of text alone, before the two are
                // joined.
                return kDietColumns + QStringLiteral("WHERE DietID like %1 OR Diet like %1 ORDER BY Diet")
                                          .arg(db::quote(text + QLatin1Char('%')));
            },
            QStringLiteral(" |<Code |<Diet"),
            {200, 1200, 5000},
            {}};
}

CodeList diagnosisList() {
    return {QStringLiteral("ICDCodeSearchWindow"),
            QStringLiteral("ICD 10 Diagnosis Codes"),
            QStringLiteral("Code or diagnosis"),
            [](const QString& text) {
                // A diagnosis is matched anywhere in its description but by the beginning of its
                // code: "10" looks for '%10%' in the description and '10%' in the code.
                const QString like = db::quote(QLatin1Char('%') + text + QLatin1Char('%'));
                return QStringLiteral(
                           "SELECT ICDCode AS Code, Description FROM BUILD_FILE..tbCoICD10 "
                           "WHERE ICDCode like %1 OR Description like %2 ORDER BY ICDCode")
                    .arg(db::quote(text + QLatin1Char('%')), like);
            },
            QStringLiteral(" |<ICD 10 Code |<Diagnosis"),
            {200, 1100, 5200},
            {}};
}

// Turns the optional pointer into a reference, or throws before a search can start.
db::Connection& connectionOf(db::Connection* connection) {
    if (connection == nullptr) throw db::Error(QStringLiteral("The code search has no connection."));
    return *connection;
}

}  // namespace

bool clsCodeSearch::SearchListing(const QString& text, int kind) {
    if (kind == kDoctorListing) return SearchDoctors(connectionOf(Connection), text, DoctorRecord);
    if (kind != kDietListing) return false;
    // The exact look-up uses the trimmed text, while the list gets the text as typed.
    const QStringList diet =
        SearchCodeList(connectionOf(Connection), dietList(),
                       kDietColumns + QStringLiteral("WHERE DietID = ") + db::quote(text.trimmed()), text);
    // Code and diet are both needed; with fewer fields the search counts as unsuccessful and
    // DietRecord keeps its old value.
    if (diet.size() < 2) return false;
    // Remarks is not selected here, so it becomes empty.
    DietRecord = {diet[0], diet[1]};
    return true;
}

void ICDCodeSearch::ValidateICDCode() {
    // An empty text makes both patterns match any value that is not null, so the window opens on
    // the full list.
    CodeListWindow window(connectionOf(ActiveConnection), diagnosisList(), QString());
    ui::showModal(window);
}

}  // namespace inhouse
