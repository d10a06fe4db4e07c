// Help: a small viewer for a Markdown file, in a window of its own.
#pragma once

#include "platform/disk/drives.h"
#include "platform/toolkit/window.h"

#include <string>

namespace toolkit {

class HelpViewer;

// The viewer knows one request.
enum class HelpRequest { Index = 3 };

class CommonDialog {
public:
    CommonDialog(Window& window, const disk::Drives& drives);
    ~CommonDialog();

    // Asks that a cancelled dialog count as a failure. The viewer has nothing to cancel.
    bool CancelError = false;
    // A path with a drive letter.
    std::string HelpFile;
    HelpRequest HelpCommand = HelpRequest::Index;

    // Opens HelpFile at its top, which is its index, and returns at once. Where that file can't be
    // read it takes the file of that name that came with the program; with neither it tells the
    // user. The viewer follows links to the file's own headings, and loads or starts nothing else.
    void ShowHelp();

private:
    Window& window_;
    const disk::Drives& drives_;
    std::unique_ptr<HelpViewer> viewer_;
};

} // namespace toolkit
