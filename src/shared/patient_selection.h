// How far the patient list's choice of patient goes. The list moves it; the
// main window's patient menus follow its changed signal, so the list never
// reaches into the main window's items.
#pragma once

#include <QObject>

class PatientSelection : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Closed,   // the list is closed
        Listed,   // a search has just listed the patients; none chosen yet
        Row,      // a row is current; the details of the last click do not describe it
        Details,  // a click read the row's patient and admission into SelectedPatient
    };

    static PatientSelection& instance();

    Stage stage() const { return stage_; }
    bool maintainedRoom() const { return maintainedRoom_; }
    // Emits changed even when nothing moved, so a menu changed meanwhile is put right.
    void setStage(Stage stage, bool maintainedRoom = false);
    // Back to the start without a signal (test fixtures, the next sign-in).
    void reset();

Q_SIGNALS:
    void changed();

private:
    Stage stage_ = Stage::Closed;
    bool maintainedRoom_ = false;
};
