#pragma once
// Button callbacks that several screens share.
#include "menus/widget.h"

namespace kollo2::callbacks {

void ShowMainMenu(Widget&);

} // namespace kollo2::callbacks
