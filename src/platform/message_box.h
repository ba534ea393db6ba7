#pragma once
#include <string>

namespace kollo2 {

enum class MessageBoxIcon { Error, Warning, Information };

// A modal message box; without a display nothing is shown (callers also print
// their message to standard error).
void ShowMessageBox(MessageBoxIcon icon, const std::string& caption, const std::string& text);

// Tests turn boxes off: nobody is there to press OK.
void SetMessageBoxesShown(bool shown);

} // namespace kollo2
