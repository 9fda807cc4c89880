// The laboratory result viewer and the key filters: made at start-up, their
// members come with the screens that call them.
#pragma once

#include "create_component.h"
#include "lab_result_viewer.h"

namespace inhouse {

// Brevak.KeyPress: what a KeyPress handler asks about the key typed (its character code).
class KeyPress : public Component {
public:
    bool IsNumber(int keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }
    int AllUppers(int keyAscii) const {
        return keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - 32 : keyAscii;
    }
};

}  // namespace inhouse
