#include "results/result_window.h"

#include "platform/disk/files.h"
#include "resources/resources.h"
#include "results/centring.h"

using namespace toolkit;

namespace {

// Nobody has read the list sooner than this. An earlier press of the delete button is the second
// half of a double click or a double Enter, or was meant for the window that was there before.
constexpr double SecondsToSeeTheList = 0.5;

std::string GroupedByThrees(std::int64_t number) {
    const std::string separator = ThousandsSeparator();
    std::string text = std::to_string(number);
    for (std::size_t end = text.size(); end > 3; end -= 3) {
        text.insert(end - 3, separator);
    }
    return text;
}

std::int64_t LengthOrZero(const disk::Drives& drives, std::string_view path) {
    try {
        return disk::File(drives, path).Length();
    } catch (const disk::Failure&) {
        return 0;
    }
}

} // namespace

ResultWindow::ResultWindow(const disk::Drives& drives, const Clock& clock, MainWindowLink main)
    : Window({.caption = "Dustrake result window",
              .kind = WindowKind::Dialog,
              .clientSize = {5055, 2850},
              .picture = resources::ResultBackground,
              .icon = resources::Icon},
             &main.Form1),
      drives_(drives), clock_(clock), main_(std::move(main)) {
    OnLoad = [this] { CentreOverMainWindow(*this, main_.Form1); };
    OnCloseRequest = [this](bool& /*cancel*/) { ReturnToMainWindow(); };
    List1.OnClick = [this] { UpdateTotals(); };
    Command1.OnClick = [this] {
        if (clock_() - openedAt_ >= SecondsToSeeTheList) {
            DeleteSelectedFiles();
        }
    };
    Command2.OnClick = [this] { ReturnToMainWindow(); };
}

void ResultWindow::Open() {
    SetEnabled(true);
    // After a long walk the user may be typing elsewhere, and the next Enter would delete.
    Show(Activation::UnlessUserIsElsewhere);
    openedAt_ = clock_();
}

void ResultWindow::UpdateTotals() {
    const std::size_t entry = List1.CurrentEntry();
    // Kept with the entry, so that the total can't drift when a file changes between two clicks.
    std::int64_t& countedBytes = List1.ItemData(entry);
    if (List1.Selected(entry)) {
        // Sparse files can claim exabytes; the total stops at its limit.
        countedBytes = std::min(LengthOrZero(drives_, List1.Text(entry)), INT64_MAX - TotalBytes);
        TotalBytes += countedBytes;
        ++SelectedCount;
    } else {
        TotalBytes -= countedBytes;
        --SelectedCount;
    }
    Label2.SetCaption("   Total wasted size : " + GroupedByThrees(TotalBytes) + " bytes -  " +
                      std::to_string(SelectedCount) + (SelectedCount > 1 ? " files." : " file."));
}

void ResultWindow::ReturnToMainWindow() {
    List1.SetEnabled(true);
    List1.Clear();
    main_.Command1.SetEnabled(true);
    main_.Form1.SetEnabled(true);
    Unload();
    main_.Form1.Show();
}
