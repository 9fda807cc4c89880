// frmReturn: the nurse takes back medicines or supplies issued and posted to
// an admitted patient, line by line from the items issued, and posts them
// under one credit-memo number with a printed credit memo.
#pragma once

#include "return_rules.h"

#include "platform/ui/form.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui {
class FlexGrid;
}

class frmReturn : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmReturn(QWidget* parent = nullptr);

    // Set by the opener before the load runs.
    bool isCSRMode = false;  // True: central-supply items
    QString PatientID;
    qint16 ReturnOrAdjustment = 1;

    QGroupBox* fraPatInfo;
    QVector<QLabel*> lblPatInfo;  // (0) to (9)
    QGroupBox* Frame1;
    ui::FlexGrid* flexMSEntry;
    ui::FlexGrid* mshflexReturnDrugs;  // the staging list, never seen
    QLineEdit* txtEntry;
    QPushButton* cmdEntry;  // "..."
    QWidget* UpDown;
    QToolButton* UpDownUp;
    QToolButton* UpDownDown;
    QPushButton* cmdPrintSave;  // "&Post"
    QPushButton* cmdClearRow;
    QPushButton* cmdClose;
    QPushButton* cmdPosted;
    QPushButton* cmdRevoke;  // "P&ending Requests"
    QPushButton* cmdReturnER;
    QPushButton* cmdSave;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // The grid and its entry box.
    void PutEntryBox(int line, int column, int kind, int maxLength);
    bool ExemptColumn(int column) const;
    bool CompleteLine(int line) const;
    bool AnyCompleteLine() const;
    bool EmptyLine(int line) const;
    QString TotalAmount() const;
    void ClearLines();
    void Load_ReturnDrugs();
    void flexMSEntry_Click();
    void flexMSEntry_EnterCell();
    void flexMSEntry_GotFocus();
    void flexMSEntry_KeyDown(int key);
    void flexMSEntry_Scroll();
    void txtEntry_KeyDown(int key);

    // The entry of a line.
    void cmdEntry_Click();
    void txtEntry_DblClick();
    void txtEntry_KeyPress(int keyAscii);
    void UpDown_UpClick();
    void UpDown_DownClick();
    int Find_ReturnLine(const QString& code, const QString& chargeSlip) const;
    QString Get_ActualAmount(const QString& chargeSlip, const QString& code);
    bool Check_PendingReturn(const QString& idNum, const QString& chargeSlip, const QString& itemID);

    // The buttons.
    void cmdPrintSave_Click();
    void cmdSave_Click();
    void Save_ReturnedItems();
    void cmdClearRow_Click();
    void cmdClose_Click();
    void cmdPosted_Click();
    void cmdRevoke_Click();

    // The credit-memo label; a new number blanks the lines.
    void setCreditMemoLabel(const QString& caption);

    // Navigation state.
    bool FirstFocus = false, GoNextField = false, GoPrevField = false, GoUp = false, GoDown = false,
         GoPageUp = false, GoPageDown = false, WentUp = false, WentDown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QString cell(int line, int column) const;
    void setCell(int line, int column, const QString& text);
    returns::ReturnLine lineOf(int line) const;
    QString kindWord() const { return isCSRMode ? QStringLiteral("Supplies") : QStringLiteral("Medicines"); }
    QString label(int index) const;
    void hideEntry();
    void setPostButtons();
    void goToCell(int line, int column);
    void offerCell(int line, int column);
    void fillLine(const QString& code, const QString& chargeSlip);
    void commitEntry();
    // The quantity in the box becomes the line's, with its amount and the
    // total, unless it is above the quantity issued: then the nurse is told,
    // the line keeps what it had, and the answer is false. A box that holds
    // the line's own quantity is taken only when asked to.
    bool takeQuantity(bool evenUnchanged = false);
    // The line holds an issued item: its slip, code, description and quantity issued.
    bool holdsItem(int line) const;
    // Post reads the cells: a quantity left in the box over a line that holds
    // its item is taken as Enter takes it (false when refused); a code or
    // remark typed and never entered is dropped, as moving the box drops it.
    bool takeQuantityLeftInBox();
    bool validateForPost();
    void saveLine(int row, const QString& number, bool firstRow);
    void printCreditMemo(const QString& number);

    QVector<int> exempt_;
    QVector<qint16> maxLength_;
    QVector<int> companion_;
    bool posting_ = false;  // Post got past its checks
    bool saved_ = false;
    bool hidingEntry_ = false;  // the focus handed to the grid is not a got-focus of the grid
};
