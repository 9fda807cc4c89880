// The subsystems' windows that other screens open without including them
// (the chart's buttons and keys, the pharmacy menu's returns): each subsystem
// hands over its openers here, at start-up, in one place the tests call too.
#pragma once

namespace app {

void RegisterWindowOpeners();

}  // namespace app
