#pragma once
// Keyboard and mouse readings set by a driver instead of a person: the
// headless runner's script, or a test.
#include <map>

#include "platform/input_source.h"

namespace kollo2 {

class ScriptedInput : public InputSource {
public:
    // Virtual-key code to down; a key not listed is up.
    std::map<int, bool> keys;
    // What every mouse reading answers.
    MouseState next;
    bool mouseAvailable = true;

    bool OpenMouse() override { return mouseAvailable; }
    bool ReadMouse(MouseState& state) override
    {
        if (!mouseAvailable)
            return false;
        state = next;
        return true;
    }
    bool KeyDown(int virtualKey) const override
    {
        auto it = keys.find(virtualKey);
        return it != keys.end() && it->second;
    }
};

} // namespace kollo2
