#pragma once
// The keys a text box types with, and what each gives with and without Shift.
#include <string>

#include "platform/game_input.h"

namespace kollo2 {

// The characters of every typing key down now, in the table's fixed order
// (digits, letters in keyboard order, space, the pad signs, the punctuation
// keys); with Shift down the shifted characters. The pad signs type nothing
// with Shift.
std::string TypedCharacters(const GameInput& input);

} // namespace kollo2
