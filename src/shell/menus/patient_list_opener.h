// Opens the station's patient list modeless, or brings it forward when open.
#pragma once

namespace shell {
void OpenPatientList();
}
