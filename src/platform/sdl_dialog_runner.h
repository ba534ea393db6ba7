#pragma once
// Runs the dialogs as small windows of their own, centred on the screen, each
// modal: while a dialog runs, the windows of the dialogs beneath it take no
// input.
#include "platform/data_folder.h"
#include "platform/dialog_runner.h"

namespace kollo2 {

class SdlDialogRunner : public DialogRunner {
public:
    // The dialogs' pictures are files of data.
    explicit SdlDialogRunner(const DataFolder& data) : data_(data) {}

    // -1 without a display to show the dialog on.
    int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) override;

private:
    DataFolder data_;
};

} // namespace kollo2
