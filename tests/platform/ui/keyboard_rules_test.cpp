// The keys every window and dialog share: Enter on a focused push button is
// its click, Tab leaves grids and several-line boxes, and a window that closes
// gives the focus back to the control that had it when it opened.
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/script.h"
#include "platform/ui/workspace.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>

namespace {

// QApplication::focusWidget() names a widget only in the active window, so a window has to be
// activated before a test can set or read the focus.
void activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
}

// A box, the control under test, a button: in this tab order.
struct Row {
    // Owns the window and, through Qt's parent links, the three controls below, so those pointers
    // hold as long as the Row lives.
    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QWidget* control = nullptr;
    QPushButton* after = nullptr;
};

// Takes ownership of the window and shows it. Qt's default tab order is the order of creation, so
// the box, the control and the button must be made in this sequence, and make must give its
// control the window as parent.
Row rowAround(QWidget* window, const std::function<QWidget*(QWidget*)>& make) {
    Row row;
    row.window.reset(window);
    auto* layout = new QVBoxLayout(window);
    row.before = new QLineEdit(window);
    row.control = make(window);
    row.after = new QPushButton(QStringLiteral("&Save"), window);
    for (QWidget* widget : {static_cast<QWidget*>(row.before), row.control, static_cast<QWidget*>(row.after)})
        layout->addWidget(widget);
    activate(*window);
    return row;
}

TEST(KeyboardRulesTest, EnterOnAFocusedButtonIsItsClickInWindowsAndDialogsAlike) {
    const struct {
        const char* name;
        std::function<QWidget*()> window;
        std::function<QAbstractButton*(QWidget*)> button;
    } cases[] = {
        {"a workspace window's push button", [] { return new QWidget; },
         [](QWidget* w) { return new QPushButton(QStringLiteral("&Save"), w); }},
        {"a dialog's button that is no default", [] { return new QDialog; },
         [](QWidget* w) {
             auto* button = new QPushButton(QStringLiteral("OK"), w);
             // In a dialog a push button is auto-default unless told otherwise, and QDialog then
             // answers Enter for it. Switched off, the click has to come from the shared Enter
             // rule.
             button->setAutoDefault(false);
             return button;
         }},
        {"a tool button that takes the focus", [] { return new QWidget; },
         [](QWidget* w) {
             auto* button = new QToolButton(w);
             // A tool button takes the focus by Tab alone unless told otherwise; this policy adds
             // the mouse click.
             button->setFocusPolicy(Qt::StrongFocus);
             return button;
         }},
    };
    for (const auto& c : cases) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QAbstractButton* button = nullptr;
            // The lambda also keeps the button under its own type, because the row holds it as a
            // plain QWidget without the clicked signal.
            Row row = rowAround(c.window(), [&](QWidget* w) { return button = c.button(w); });
            int clicks = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
            button->setFocus();
            // The Enter key of the number pad arrives with the keypad modifier, Return without it,
            // so both forms are sent as a keyboard would send them.
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(clicks, 1) << c.name << " " << key;
            // Enter in a box stays the box's own.
            row.before->setFocus();
            // The count has to stay at 1: the key now goes to the line box, and the button beside
            // it must not take it as a click.
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(clicks, 1) << c.name << " " << key;
        }
    }
}

TEST(KeyboardRulesTest, TabAndShiftTabLeaveGridsAndSeveralLineBoxes) {
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    } cases[] = {
        {"flex grid",
         [](QWidget* w) {
             auto* grid = new ui::FlexGrid(w);
             grid->setCols(3);
             grid->setRows(4);
             // Row 1, column 1 of a grid of 4 by 3 has cells on either side, so a Tab that moved
             // inside the grid instead of leaving it would show in Row or Col.
             grid->setRow(1);
             grid->setCol(1);
             return grid;
         }},
        {"several-line box", [](QWidget* w) { return new QPlainTextEdit(w); }},
        {"rich text box", [](QWidget* w) { return new QTextEdit(w); }},
    };
    for (const auto& c : cases) {
        Row row = rowAround(new QWidget, c.make);
        row.control->setFocus();
        // The key goes to whichever widget really holds the focus, not to the control by name.
        // Each direction starts from the control again, since the Tab has moved the focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), row.after) << c.name;
        row.control->setFocus();
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), row.before) << c.name;
        if (auto* grid = qobject_cast<ui::FlexGrid*>(row.control)) {
            EXPECT_EQ(grid->Row(), 1) << "the current row did not move";
            EXPECT_EQ(grid->Col(), 1);
        }
        // Qt's text boxes put a tab character in the text unless told to let Tab change the focus,
        // so reaching the next control is not enough: the text must be free of tabs as well.
        if (auto* box = qobject_cast<QPlainTextEdit*>(row.control))
            EXPECT_FALSE(box->toPlainText().contains('\t'));
        if (auto* box = qobject_cast<QTextEdit*>(row.control))
            EXPECT_FALSE(box->toPlainText().contains('\t'));
    }
}

// Alt with a letter or digit no caption holds types nothing, whatever the box
// (its text, selected, would have been replaced); a caption's letter presses
// its button from the box.
TEST(KeyboardRulesTest, AKeyWithAltNeverTypesButACaptionsLetterPresses) {
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        std::function<QString(QWidget*)> text;
    } cases[] = {
        {"line box", [](QWidget* w) { return new QLineEdit(QStringLiteral("300"), w); },
         [](QWidget* box) { return static_cast<QLineEdit*>(box)->text(); }},
        {"several-line box", [](QWidget* w) { return new QPlainTextEdit(QStringLiteral("300"), w); },
         [](QWidget* box) { return static_cast<QPlainTextEdit*>(box)->toPlainText(); }},
        {"rich text box", [](QWidget* w) { return new QTextEdit(QStringLiteral("300"), w); },
         [](QWidget* box) { return static_cast<QTextEdit*>(box)->toPlainText(); }},
    };
    for (const auto& c : cases) {
        Row row = rowAround(new QWidget, c.make);
        int saves = 0;
        QObject::connect(row.after, &QAbstractButton::clicked, [&] { ++saves; });
        row.control->setFocus();
        // The one caption in the row is "&Save", so none of these three keys belongs to a button.
        // The text is selected anew for each key: if Alt+N typed, "300" would turn into "n".
        for (const Qt::Key key : {Qt::Key_N, Qt::Key_7, Qt::Key_Space}) {
            QTest::keyClick(row.control, Qt::Key_A, Qt::ControlModifier);  // all of it selected
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            EXPECT_EQ(c.text(row.control), "300") << c.name << " " << key;
        }
        // Sent to the box that has the focus, not to the button, so the letter has to find its
        // button from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // The button's letter clicks it as a press shown for a moment.
        EXPECT_TRUE(QTest::qWaitFor([&] { return saves == 1; })) << c.name;
        EXPECT_EQ(c.text(row.control), "300") << c.name;
    }
}

// The form opened as a workspace window, while frmAskedOver below is opened modally. Each has a
// box of its own to draw the focus away from the window behind.
class frmOver : public ui::Form {
public:
    frmOver() { box = new QLineEdit(this); }
    QLineEdit* box;
};

class frmAskedOver : public ui::DialogForm {
public:
    frmAskedOver() { box = new QLineEdit(this); }
    QLineEdit* box;
};

// A box after a button, in a window of its own or in the workspace.
struct Behind {
    // The button is made before the box, so a focus that merely fell to the window's first control
    // would land on the button and be told apart from one truly given back. A null area makes this
    // a window of its own, activated at once.
    explicit Behind(QMdiArea* area) {
        auto* first = new QPushButton(QStringLiteral("First"), &window);
        typing = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(first);
        window.layout()->addWidget(typing);
        if (area != nullptr)
            ui::showInWorkspace(&window, area);
        else
            activate(window);
    }
    // The window is a member, not a heap object. Inside the workspace it has a Qt parent that
    // would delete it as a child, so it is detached before its own destructor runs.
    ~Behind() { window.setParent(nullptr); }
    // While a window is open over it, the window behind reloads: its controls
    // are disabled and enabled again, and its own idea of its focus moves on.
    void reload() {
        // Qt moves the focus off a control when it is disabled and does not return it when it is
        // enabled again.
        typing->setEnabled(false);
        typing->setEnabled(true);
    }
    QWidget window;
    QLineEdit* typing;
};

// The script plays the user: its action runs from within showModal, shows the dialog, moves the
// focus into it, reloads the window behind and hides the dialog again. The script must therefore
// exist before showModal is called.
void openModallyOver(Behind& behind) {
    ui::Script dialogs{ui::Script::dialog("frmAskedOver", [&](QDialog& dialog) {
        activate(dialog);
        static_cast<frmAskedOver&>(dialog).box->setFocus();
        behind.reload();
        dialog.hide();
        return int(QDialog::Accepted);
    })};
    auto* asked = ui::forms().get<frmAskedOver>();
    // The script looks for this name. The class declares no Q_OBJECT, so its meta-object would
    // report a base class instead.
    asked->setObjectName(QStringLiteral("frmAskedOver"));
    ui::showModal(*asked);
    ui::Unload(asked);
    // window() gives the main window when the window behind stands in the workspace, and that
    // window itself otherwise.
    activate(*behind.window.window());  // as the window system hands the keyboard back
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.allShown());
}

TEST(KeyboardRulesTest, AClosedWindowGivesTheFocusBackToWhereItWas) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    activate(main);
    // Declared after main, so it is destroyed first and leaves the workspace while the area still
    // exists.
    Behind inWorkspace(area);
    const struct {
        const char* name;
        QMdiArea* area;  // where the window behind stands
        std::function<void(Behind&)> openAndClose;
    } cases[] = {
        {"a workspace window", area,
         [&](Behind& behind) {
             auto* over = ui::forms().get<frmOver>();
             ui::showInWorkspace(over, area);
             over->box->setFocus();
             // A failed ASSERT leaves just this lambda; the check after openAndClose still runs.
             ASSERT_EQ(QApplication::focusWidget(), over->box);
             behind.reload();
             ui::Unload(over);
             // processEvents does not carry out deferred deletes, so they are sent by hand.
             for (int pass = 0; pass < 2; ++pass)  // the window, then its frame
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             QCoreApplication::processEvents();
         }},
        {"a modal dialog over the workspace", area, openModallyOver},
        {"a modal dialog over a window of its own", nullptr, openModallyOver},
    };
    for (const auto& c : cases) {
        // Filled for the case without an area alone, and emptied at the end of each pass, so that
        // window is gone before the next case.
        std::optional<Behind> own;
        Behind& behind = c.area != nullptr ? inWorkspace : own.emplace(nullptr);
        // A window of its own was activated by its constructor; the shared one needs its main
        // window brought back after an earlier case.
        if (c.area != nullptr) activate(main);
        behind.typing->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), behind.typing) << c.name;
        c.openAndClose(behind);
        EXPECT_EQ(QApplication::focusWidget(), behind.typing) << c.name;
    }
    // Unloading may leave deletes pending, so they are carried out while the main window and its
    // area are still alive.
    ui::UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
