// The claim form's entry window: the admission's clinical entries for the
// national insurance's form 4, listed and added one at a time.
#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Connection;
}

namespace ui {
class FlexGrid;
}

namespace inhouse {

class clsCF4;

class frmCF4Entry : public QDialog {
    Q_OBJECT
public:
    frmCF4Entry(const clsCF4& form, db::Connection& connection, QWidget* parent = nullptr);

    ui::FlexGrid* grdEntries;
    QComboBox* cboSection;
    QPlainTextEdit* txtEntry;
    QPushButton* cmdAdd;
    QPushButton* cmdClose;

    void LoadEntries();
    void cmdAdd_Click();

private:
    QString idNum_;
    QString employeeCode_;
    QString stationID_;
    db::Connection& connection_;
};

}  // namespace inhouse
