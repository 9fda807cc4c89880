// The pick list the code searches show when a typed text does not settle on
// one code: a search box over a list of codes, narrowed as the nurse types
// and searches again.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

namespace ui {
class FlexGrid;
}

namespace inhouse {

struct CodeList {
    QString objectName;
    QString title;
    QString searchLabel;
    // The list's query for a search text (already trimmed); its first column is the code.
    std::function<QString(const QString& text)> query;
    QString formatString;  // the grid's columns, the fixed column 0 first
    QVector<int> widths;   // in twips, column 0 first
    // Rewrites the cells a list shows otherwise than it reads them; may be empty.
    std::function<void(ui::FlexGrid& grid)> afterFill;
};

class CodeListWindow : public QDialog {
    Q_OBJECT
public:
    CodeListWindow(db::Connection& connection, CodeList list, const QString& searchText,
                   QWidget* parent = nullptr);

    QLineEdit* txtSearch;
    ui::FlexGrid* grdList;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    void Search(const QString& text);
    // The chosen row's columns from 1 on; valid after the window was accepted.
    QStringList chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectCurrent();

    db::Connection& connection_;
    CodeList list_;
};

// The chosen row's columns when the text is exactly one code, begins exactly
// one row, or the nurse picked one in the list (an empty text lists them
// all); empty when nothing matches or the list was left without a pick.
// `makeWindow` makes the list a search of its own shows; empty: a CodeListWindow.
using CodeListWindowMaker = std::function<std::unique_ptr<CodeListWindow>(const QString& text)>;
QStringList SearchCodeList(db::Connection& connection, const CodeList& list, const QString& exactQuery,
                           const QString& text, const CodeListWindowMaker& makeWindow = {});

}  // namespace inhouse
