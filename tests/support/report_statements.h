// The report viewer as a script entry that counts the statements the report
// it shows runs, so a test can fail each of them in turn.
#pragma once

#include "statement_count.h"

#include "platform/inhouse/current_user.h"
#include "platform/ui/script.h"
#include "shared/report_printing.h"

inline ui::Script::Entry ViewerCountingReport(int& statements,
                                              const QString& name = QStringLiteral("frmReportViewer")) {
    return ui::Script::dialog(name, [&statements](QDialog&) {
        statements = StatementsOf(CurrentUser->sqlConnection(), [] { (void)RunCurrentReport(); });
        return int(QDialog::Rejected);
    });
}

// The viewer closed as soon as it shows.
inline ui::Script::Entry ViewerClosed(const QString& name = QStringLiteral("frmReportViewer")) {
    return ui::Script::dialog(name, [](QDialog&) { return int(QDialog::Rejected); });
}
