// The start-up's first step, before the main window: the embedded hospital
// seeded on first start, and handed to the user object for the login.
#pragma once

namespace app {

// Throws when the hospital's files cannot be created or opened.
void PrepareEmbeddedHospital();

}  // namespace app
