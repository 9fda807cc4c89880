/*
 * Answers message boxes and modal windows from a prepared list and records them in shown_. Live
 * scripts form a stack: innermost() points at the newest, and each keeps the one before it in
 * outer_. An entry is found by takeNext, in order, or by answerFor, in any order. Mismatches go to
 * reportScriptFailure; if its handler returns, a box still gets its default answer and a window is
 * rejected.
 */
#include "script.h"

#include "msgbox.h"

#include <QGuiApplication>

namespace ui {

namespace {
Script*& innermost() {
    static Script* script = nullptr;
    return script;
}

ScriptFailureHandler& failureHandler() {
    static ScriptFailureHandler handler;
    return handler;
}

QString describe(const QString& prompt, int style, const QString& title) {
    return QStringLiteral("\"%1\" (style %2, title \"%3\")").arg(prompt).arg(style).arg(title);
}

QString nameOf(const QDialog& dialog) {
    return dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                         : dialog.objectName();
}
}  // namespace

Script::Entry Script::dialog(const QString& name, DialogAction action) {
    Entry entry(name, 0);
    entry.action = std::move(action);
    return entry;
}

Script::Script(std::initializer_list<Entry> entries) : expected_(entries), outer_(innermost()) {
    innermost() = this;
}

Script::Script(AnyOrder, std::vector<Entry> answers)
    : expected_(std::move(answers)), anyOrder_(true), outer_(innermost()) {
    innermost() = this;
}

// Entries are not used up here, so one entry answers every box with its prompt, and of two with
// the same prompt the first wins.
const Script::Entry* Script::answerFor(const QString& prompt, bool dialog) const {
    for (const Entry& entry : expected_)
        if (entry.isDialog() == dialog && entry.prompt == prompt) return &entry;
    return nullptr;
}

// Puts back the script that was current at construction, so nested scripts must end in the reverse
// order of their creation.
Script::~Script() {
    innermost() = outer_;
}

Script* Script::current() {
    return innermost();
}

const Script::Entry* Script::takeNext(ShownWindow::Kind kind, const QString& what) {
    if (anyOrder_) return nullptr;
    if (next_ >= expected_.size()) {
        reportScriptFailure(QStringLiteral("Unexpected %1 %2")
                                .arg(kind == ShownWindow::Kind::Dialog ? "window" : "message box", what));
        return nullptr;
    }
    const Entry& entry = expected_[next_];
    // An entry of the wrong kind is not used up: next_ stays, and the entry is still waiting for
    // the next box or window.
    if (entry.isDialog() != (kind == ShownWindow::Kind::Dialog)) {
        reportScriptFailure(QStringLiteral("Expected %1 \"%2\" but %3 %4 appeared")
                                .arg(entry.isDialog() ? "window" : "message box", entry.prompt,
                                     entry.isDialog() ? "message box" : "window", what));
        return nullptr;
    }
    ++next_;
    return &entry;
}

int Script::answerBox(const QString& prompt, int style, const QString& title) {
    const QString displayed = msgbox::displayedTitle(title);
    const QString what = describe(prompt, style, displayed);
    int answer = msgbox::defaultAnswer(style);
    // In any order nothing is reported: an unknown prompt, an answer of 0 or one the style has no
    // button for all leave the default answer.
    if (anyOrder_) {
        if (const Entry* entry = answerFor(prompt, false);
            entry && msgbox::answersOf(style).contains(entry->answer))
            answer = entry->answer;
    } else if (const Entry* entry = takeNext(ShownWindow::Kind::MessageBox, what)) {
        // An entry without a title is compared with the title as passed, since the displayed one
        // is then the application's name.
        const bool titleMatches = entry->title.isEmpty() ? title.isEmpty() : entry->title == displayed;
        if (entry->prompt != prompt || entry->style != style || !titleMatches) {
            reportScriptFailure(QStringLiteral("Expected message box %1 but %2 appeared")
                                    .arg(describe(entry->prompt, entry->style, entry->title), what));
        } else if (entry->answer != 0) {
            // For example, vbOK scripted for a vbYesNo box is not among vbYes and vbNo: it is
            // reported and the default answer stands.
            if (msgbox::answersOf(style).contains(entry->answer))
                answer = entry->answer;
            else
                reportScriptFailure(
                    QStringLiteral("Scripted answer %1 is not a button of %2").arg(entry->answer).arg(what));
        }
    }
    shown_.push_back({ShownWindow::Kind::MessageBox, prompt, style, displayed, answer});
    return answer;
}

int Script::answerDialog(QDialog& dialog) {
    const QString name = nameOf(dialog);
    int result = QDialog::Rejected;
    const Entry* entry = anyOrder_ ? answerFor(name, true) : takeNext(ShownWindow::Kind::Dialog, name);
    // The objectName is tried over all entries first, and only then the class name.
    if (anyOrder_ && !entry) entry = answerFor(QString::fromLatin1(dialog.metaObject()->className()), true);
    if (entry && entry->prompt != name && entry->prompt != QLatin1String(dialog.metaObject()->className())) {
        reportScriptFailure(
            QStringLiteral("Expected window \"%1\" but \"%2\" appeared").arg(entry->prompt, name));
        // takeNext has already moved past this entry, so it is used up; clearing it skips its
        // action and leaves the result Rejected.
        entry = nullptr;
    }
    // Recorded before the action runs, so boxes the dialog raises come after it.
    shown_.push_back({ShownWindow::Kind::Dialog, name, 0, dialog.windowTitle(), result});
    // An index, not a reference: boxes raised by the action append to shown_ and may move its
    // elements.
    const std::size_t at = shown_.size() - 1;
    if (entry) {
        const DialogAction action = entry->action;  // the entry may move if the action adds expectations
        result = action(dialog);
        // The dialog never went through exec, so its own result is set here for code that reads
        // result() later.
        dialog.setResult(result);
    }
    shown_[at].answer = result;
    return result;
}

void setScriptFailureHandler(ScriptFailureHandler handler) {
    failureHandler() = std::move(handler);
}

void reportScriptFailure(const QString& message) {
    if (failureHandler())
        failureHandler()(message);
    else
        qFatal("%s", qPrintable(message));
}

bool isUnattended() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace ui
