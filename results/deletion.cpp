// The only code that changes the file system.
#include "platform/disk/files.h"
#include "platform/toolkit/message_box.h"
#include "results/result_window.h"

using namespace toolkit;

// Deletes the selected files in list order and stops at the first failure. With three selected and
// the second failing, the first is gone and the third is never tried.
void ResultWindow::DeleteSelectedFiles() {
    bool anySelected = false;
    try {
        // Ends with the try block, so it is released before any of the message boxes opens.
        const disk::Drives::Hold hold(drives_);
        for (std::size_t i = 0, count = ResultList.Count(); i < count; ++i) {
            if (ResultList.Selected(i)) {
                anySelected = true;
                const disk::File file(drives_, ResultList.Text(i));
                file.SetNormalAttributes();
                file.Delete();
            }
        }
    } catch (const disk::Failure&) {
        MessageBox("An error occured while killing files. One of the selected files may be in use.",
                   Style::Critical, "Delete selected file(s)");
        ReturnToMainWindow();
        return;
    }

    if (anySelected) {
        MessageBox("Selected Files have been correctly killed.", Style::Information,
                   "Delete selected file(s)");
        // Reached only when every selected file was deleted; after a failure the types stay as
        // they were.
        main_.DisableCleanedTypes();
        ReturnToMainWindow();
    } else if (MessageBox("No file is selected. Do you want to return to the main menu ?",
                          Style::Question | Style::YesNo, "Delete selected files") == Answer::Yes) {
        // Any other answer leaves the window open with its list.
        ReturnToMainWindow();
    }
}
