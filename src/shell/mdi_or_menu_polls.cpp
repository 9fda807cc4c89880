// The polls' ticks: armed by the start-up, their work comes with the pollers.
#include "shell/mdi_or_menu.h"

void mdiOrMenu::tmrRoomTransfer_Timer() {}

void mdiOrMenu::tmrButton_Timer() {}

void mdiOrMenu::tmrChkDischarge_Timer() {}

void mdiOrMenu::tmrChkClaimSlip_Timer() {}

void mdiOrMenu::tmrDCRInstructions_Timer() {}
