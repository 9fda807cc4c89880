// The laboratory result viewer and the key filters: made at start-up, their
// members come with the screens that call them.
#pragma once

#include "create_component.h"

namespace inhouse {

class Labresultviewer : public Component {};  // Lomerin.Labresultviewer
class KeyPress : public Component {};         // Brevak.KeyPress

}  // namespace inhouse
