// The generic pick window of the code searcher: the nurse narrows a list of
// codes by the beginning of a name and picks one record.
#pragma once

#include "platform/ui/form.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmSearcher : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmSearcher(QWidget* parent = nullptr);

    // "##" in the query stands for the search text.
    void setQuery(const QString& query) { query_ = query; }
    void setCriteria(const QString& criteria) { criteria_ = criteria; }
    void setSearchCaption(const QString& caption) { searchCaption_ = caption; }
    bool Valid() const { return valid_; }
    const QString& FunctionType() const { return functionType_; }
    const QString& Code() const { return code_; }
    const QString& Description() const { return description_; }

    QLabel* lblTitle;
    QLabel* lblSTitle;
    QLabel* lblHospital;
    QLineEdit* txtSearchStr;
    QGroupBox* fraDispWinFrame;
    ui::FlexGrid* grdDispWindow;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    // Loads the list from Criteria and shows the window modally. Valid()
    // afterwards tells whether a record was picked; closing the window by
    // its title bar picks nothing.
    void ShowModal();

    void txtSearchStr_KeyPress(int key);
    void txtSearchStr_KeyDown(int key);
    void grdDispWindow_RowColChange();
    void grdDispWindow_DblClick();
    void grdDispWindow_KeyPress(int keyAscii);
    void cmdSelect_Click();
    void cmdCancel_Click();

    // The query with the search text in place of "##", apostrophes doubled.
    QString QueryFor(const QString& searchText) const;
    void LoadList(const QString& searchText);

    static constexpr int kWidthTwips = 8400;
    static constexpr int kHeightTwips = 6615;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void loadWindow();

    QString query_;
    QString criteria_;
    QString searchCaption_;
    bool valid_ = false;
    QString functionType_;
    QString code_;
    QString description_;
};
