// The search window of the code search object: the codes of one kind whose
// code or name begins with the typed text, one of which the nurse picks.
#pragma once

#include "code_search_kinds.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

namespace ui {
class FlexGrid;
}

namespace inhouse {

// One row of a search, by the names of its kind's record fields.
using CodeSearchRow = QHash<QString, QString>;

class CodeSearchWindow : public QDialog {
    Q_OBJECT
public:
    CodeSearchWindow(db::Connection& connection, const CodeSearchKind& kind, const QString& searchText,
                     const QString& section = {}, QWidget* parent = nullptr);

    QLineEdit* txtSearch;
    // Says so when nothing begins with the text searched for.
    QLabel* lblNothingFound;
    ui::FlexGrid* grdCodes;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    // Lists the codes whose code or name begins with the text.
    void Search(const QString& text);
    // The current row; meaningful after the window was accepted.
    CodeSearchRow chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectCurrent();

    db::Connection& connection_;
    const CodeSearchKind& kind_;
    QString section_;
    QStringList fields_;
};

// What a search does with a text that no code or name begins with: answer
// False at once, or open the window on that text, which says nothing was
// found and lets the nurse search again.
enum class WhenNothingBegins { Fail, OpenWindow };

// True with the row in `found` when the text is a code of the kind, begins
// exactly one code or name, or the nurse picked one in the window (an empty
// text lists every code). False when nothing matches (see WhenNothingBegins)
// or the window was left without a pick.
// `makeWindow` gives a kind its own window class (the plain window when unset).
using CodeSearchWindowMaker = std::function<std::unique_ptr<CodeSearchWindow>(const QString& text)>;
bool SearchCodes(db::Connection& connection, const CodeSearchKind& kind, const QString& text,
                 const QString& section, CodeSearchRow& found, const CodeSearchWindowMaker& makeWindow = {},
                 WhenNothingBegins nothing = WhenNothingBegins::Fail);

}  // namespace inhouse
