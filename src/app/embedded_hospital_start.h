// The start-up's first step, before the main window: the embedded hospital
// seeded on first start, and handed to the user object for the login.
#pragma once

namespace app {

// A data folder that cannot be created or opened does not stop the start:
// the login window says so and what to do.
void PrepareEmbeddedHospital();

}  // namespace app
