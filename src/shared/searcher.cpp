/*
 * Looks a hospital up by the beginning of its name. A typed key is queried first: one match is
 * taken at once, none ends with a message, and several go on to the modal search window, as an
 * empty key does directly. A search with no match or no choice leaves the earlier code and
 * description standing, so callers must test the result.
 */
#include "searcher.h"

#include "globals.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_searcher.h"

#include <QPointer>

bool clsSearcher::SearchHospital(const QString& key) {
    try {
        if (!key.isEmpty()) {
            db::Recordset hospitals = CurrentUser->sqlConnection().execute(
                QStringLiteral(
                    "SELECT HospitalID,HospitalName FROM BUILD_FILE..tbcoHospital where HospitalName "
                    "like  ") +
                db::quote(key) + QStringLiteral(" + '%'"));
            if (hospitals.recordCount() == 1) {
                code_ = ui::Nz(hospitals[QStringLiteral("HospitalID")]);
                description_ = ui::Nz(hospitals[QStringLiteral("HospitalName")]);
                return true;
            }
            if (hospitals.eof()) {
                ui::MsgBox(QStringLiteral("No record found."), ui::vbCritical,
                           QStringLiteral("Notification"));
                return false;
            }
        }
        // QPointer turns null when the window is destroyed, which is what the test after ShowModal
        // relies on.
        QPointer<frmSearcher> window = ui::forms().get<frmSearcher>();
        window->setSearchCaption(QStringLiteral("Hospitals"));
        window->setCriteria(key);
        window->setQuery(QStringLiteral(
            "SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital WHERE HospitalName like "
            "'##' + '%' ORDER BY HospitalName"));
        window->ShowModal();
        // A window closed by its title bar is gone: no choice.
        if (!window) return false;
        const bool chosen = window->Valid();
        if (chosen) {
            // Copied before Unload, while the window still holds the choice.
            code_ = window->Code();
            description_ = window->Description();
        }
        ui::Unload(window.data());
        return chosen;
    } catch (const std::exception& error) {
        // A database error is shown here and reaches the caller only as false.
        Show_Error(error);
        return false;
    }
}
