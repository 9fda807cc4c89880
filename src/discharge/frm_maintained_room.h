// The maintained room of the admission the patient list selected: the room
// kept for it apart from the room the patient is in. frmMaintainedRoom
// ("Change Maintained Room") moves it to another room; frmCancelMaintainedRoom
// ("Revoke Maintained Room") revokes it. Both opened modally from the main
// window's "Maintained Room" menu.
#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

// The eight header labels both windows show: captions 0-3, values 4-7.
struct MaintainedRoomHeader {
    QVector<QLabel*> lblInfo;
    // IdNum: the admission id of lblInfo(7), blanks trimmed.
    QString idNum() const;
    // Fills the values from the selected patient and reads the admission's
    // maintained room (no row: none).
    db::Recordset load();
};

class frmMaintainedRoom : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmMaintainedRoom(QWidget* parent = nullptr);

    void Form_Load() override;
    void Load_MaintainedRoom();
    void cmdRoom_Click();
    void txtRoom_Validate(bool& cancel);
    void cmdOption_Click(int index);

    MaintainedRoomHeader header;
    QVector<QLabel*>& lblInfo = header.lblInfo;
    QLineEdit* txtRoom;
    QPushButton* cmdRoom;
    QVector<QLabel*> lblMaintainedRoom;  // only (2), the station's name, is used
    QVector<QPushButton*> cmdOption;     // 0 save, 1 exit

    QString OldRoomID;
    QString KeptStation;
    qint32 KeptRate = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOldRoom(const db::Recordset& record);
    void takeValidatedRoom();
    void save();
    QString validatedRoom_;     // the room box's text as last validated
    bool oldRoomRead_ = false;  // OldRoomID is the record's, not a load's failure
};

class frmCancelMaintainedRoom : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmCancelMaintainedRoom(QWidget* parent = nullptr);

    void Form_Load() override;
    void Load_MaintainedRoom();
    void cmdOption_Click(int index);

    MaintainedRoomHeader header;
    QVector<QLabel*>& lblInfo = header.lblInfo;
    QVector<QLabel*> lblMaintainedRoom;  // (3) room, (4) station, (5) rate
    QVector<QPushButton*> cmdOption;     // 0 revoke, 1 exit
};
