// Whether a posting's slip is printed (IsPrintChargeSlip, read afresh). A
// posting never stops on this setting: when the settings cannot be read it
// goes on whole, its slip is not printed, and the nurse is told how to print it.
#pragma once

#include <QString>
#include <functional>

struct SlipPrinting {
    bool print = false;
    QString unread;  // why the settings could not be read; empty when they were
};

SlipPrinting Load_SlipPrinting();
// The same read once the posting has committed (inside its ui::AfterCommit):
// a server too busy to answer is told as an unread setting too, never as a
// failed save, for the charges stand whatever it answers now.
SlipPrinting Load_SlipPrintingAfterPosting();

// The slip of a posting that has committed, as the nurse is told of it when
// it does not print: which slip (by its number), and the window's way to
// print it again.
struct PostedSlip {
    QString posted;        // "The charges were posted"
    QString slip;          // "charge slip C500B"
    QString howToReprint;  // "click the charge in ... and press Reprint."
};

// Prints the slip after the posting; a failure is told "<posted> but <slip>
// could not be printed: <why>", then how to print it.
void PrintPostedSlip(const PostedSlip& slip, const std::function<void()>& print);
// When the setting could not be read, says so ("<posted> but <slip> was not
// printed: <why>") and how to print it.
void TellSlipNotPrinted(const SlipPrinting& printing, const PostedSlip& slip);
