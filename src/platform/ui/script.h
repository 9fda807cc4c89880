// In tests, a Script answers the message boxes and modal windows a handler
// raises, in order, and records what appeared. A box the script did not
// expect, or one that differs from the expected (text, style, title), is a
// test failure; such a box answers its default button without showing.
//
//   ui::Script boxes{{"Record saved.", ui::vbInformation, "Notification", ui::vbOK},
//                    ui::Script::dialog("frmRemarks", [](QDialog& d) { return QDialog::Accepted; })};
//
// The failure goes to the handler installed with setScriptFailureHandler
// (tests/support/ui_script_gtest.h routes it to GoogleTest).
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ui {

// One box or modal window as it appeared.
struct ShownWindow {
    enum class Kind { MessageBox, Dialog };
    Kind kind = Kind::MessageBox;
    QString prompt;  // a dialog's objectName, or its class name when it has none
    int style = 0;   // buttons + icon + default button, as MsgBox was given
    QString title;   // as displayed
    int answer = 0;
};

class Script {
public:
    using DialogAction = std::function<int(QDialog&)>;

    struct Entry {
        // style is the MsgBox's whole second argument (e.g. vbYesNo + vbQuestion);
        // answer 0 means "the box's default button".
        Entry(const QString& prompt, int style, const QString& title = {}, int answer = 0)
            : prompt(prompt), style(style), title(title), answer(answer) {}

        QString prompt;
        int style = 0;
        QString title;  // empty also matches a box shown with no title of its own
        int answer = 0;
        DialogAction action;  // set only for dialogs

        bool isDialog() const { return bool(action); }
    };

    // A modal window matched by objectName or class name; the action sets its
    // controls (or clicks its buttons) and returns the dialog's result.
    static Entry dialog(const QString& name, DialogAction action);

    Script(std::initializer_list<Entry> entries = {});
    // A script that expects no order: each box or window is answered as the
    // first entry of its prompt (or name) says, any other by its default
    // button (a window: rejected), and all are recorded. For a test that
    // fails a piece of work at every statement in turn, where what appears
    // depends on where it failed; the test reads shown() afterwards.
    struct AnyOrder {};
    Script(AnyOrder, std::vector<Entry> answers);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void expect(Entry entry) { expected_.push_back(std::move(entry)); }
    bool allShown() const { return next_ == expected_.size(); }
    const std::vector<ShownWindow>& shown() const { return shown_; }

    // The innermost live script, or nullptr.
    static Script* current();

    // Called by MsgBox and showModal while a script is alive.
    int answerBox(const QString& prompt, int style, const QString& title);
    int answerDialog(QDialog& dialog);

private:
    const Entry* takeNext(ShownWindow::Kind kind, const QString& what);

    const Entry* answerFor(const QString& prompt, bool dialog) const;

    std::vector<Entry> expected_;
    std::size_t next_ = 0;
    bool anyOrder_ = false;
    std::vector<ShownWindow> shown_;
    Script* outer_ = nullptr;
};

using ScriptFailureHandler = std::function<void(const QString& message)>;
void setScriptFailureHandler(ScriptFailureHandler handler);
// Reports through the installed handler; with none installed it aborts,
// so a box in an unattended run can never wait forever.
void reportScriptFailure(const QString& message);

// True on the offscreen and minimal platforms, where no one can answer a box.
bool isUnattended();

}  // namespace ui
