#pragma once
// A modal dialog is a template plus a procedure that answers its commands; a
// runner shows it and feeds it the player's input until the procedure ends it.
#include "platform/dialog_state.h"

namespace kollo2 {

class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    // Before the dialog is shown: set up the controls.
    virtual void Init(DialogState&) {}
    // A control raised a command; End the dialog to close it.
    virtual void Command(int id, DialogState& dialog) = 0;
};

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Runs the dialog until its procedure ends it and returns the result given
    // to End, or -1 when the dialog cannot be shown at all.
    virtual int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) = 0;
};

} // namespace kollo2
