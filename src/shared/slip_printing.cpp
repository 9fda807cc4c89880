#include "slip_printing.h"

#include "platform/db/time_out.h"
#include "platform/ui/error_trap.h"
#include "settings.h"

SlipPrinting Load_SlipPrinting() {
    try {
        Load_GatingSettings();
    } catch (const std::exception& error) {
        // A busy server is no unread setting: the save would wait again at its first write.
        if (db::IsTimeOut(error)) throw;
        return {false, ui::ErrorDescription(error)};
    }
    return {IsPrintChargeSlip, {}};
}

SlipPrinting Load_SlipPrintingAfterPosting() {
    // The posting stands (read inside its AfterCommit): a lock met now holds back only the setting.
    try {
        return Load_SlipPrinting();
    } catch (const std::exception& error) {
        return {false, ui::ErrorDescription(error)};
    }
}

namespace {
QString toPrintIt(const PostedSlip& slip) {
    return QStringLiteral("To print it, ") + slip.howToReprint;
}
}  // namespace

void PrintPostedSlip(const PostedSlip& slip, const std::function<void()>& print) {
    ui::AfterSave(ui::But(slip.posted, slip.slip + QStringLiteral(" could not be printed")), print,
                  toPrintIt(slip));
}

void TellSlipNotPrinted(const SlipPrinting& printing, const PostedSlip& slip) {
    if (printing.unread.isEmpty()) return;
    ui::ShowAfterSaveError(ui::But(slip.posted, slip.slip + QStringLiteral(" was not printed")),
                           printing.unread, toPrintIt(slip));
}
