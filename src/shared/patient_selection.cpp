/*
 * One shared object keeps the stage and drops the maintained-room flag whenever the stage is not
 * Details.
 */
#include "patient_selection.h"

PatientSelection& PatientSelection::instance() {
    static PatientSelection selection;
    return selection;
}

void PatientSelection::setStage(Stage stage, bool maintainedRoom) {
    stage_ = stage;
    maintainedRoom_ = stage == Stage::Details && maintainedRoom;
    Q_EMIT changed();
}

void PatientSelection::reset() {
    stage_ = Stage::Closed;
    maintainedRoom_ = false;
}
