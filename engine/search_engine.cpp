#include "engine/search_engine.h"

#include "platform/disk/ascii.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/message_box.h"

#include <algorithm>

using namespace toolkit;

namespace {

// Whatever pattern such a file matches, it is never offered.
bool IsSpared(std::string_view name) {
    return std::ranges::equal(name.substr(0, 3), std::string_view("~DF"), {}, disk::UpperCase);
}

} // namespace

void ReportDriveError() {
    MessageBox("Drive Error. Can't read.", Style::Critical, "Select a Drive");
}

SearchEngine::SearchEngine(const disk::Drives& drives, const MainWindowLink& main,
                           ResultWindow& resultWindow)
    : drives_(drives), main_(main), Form2(resultWindow) {
    main_.File1.OnPathChange = [this] { CollectMatches(); };
}

void SearchEngine::BuildPattern() {
    FILTRE.clear();
    for (const FileTypeControls& row : main_.FileTypes) {
        if (row.IsTicked()) {
            FILTRE.append(FILTRE.empty() ? "" : ";").append(row.type.patternText);
        }
    }
}

void SearchEngine::SearchFiles(const std::string& patternList) {
    SetMousePointer(Pointer::Busy);
    main_.Frame1.SetVisible(false);
    main_.Frame2.SetVisible(true);
    // It may still be open from the search before, and must not delete from a half-filled list.
    Form2.SetEnabled(false);
    Form2.ResultList.Clear();
    main_.File1.SetPattern(patternList);

    if (!ScanDrive()) {
        ShowCommandFrame();
        Form2.Unload();
        SetMousePointer(Pointer::Normal);
        ReportDriveError();
        return;
    }
    if (Form2.ResultList.Count() == 0) {
        OfferNothing();
    } else {
        OfferMatches();
    }
    ShowCommandFrame();
    Form2.Open();
    main_.Form1.SetEnabled(false);
    SetMousePointer(Pointer::Normal);
}

void SearchEngine::ShowCommandFrame() {
    main_.Frame2.SetVisible(false);
    main_.Frame1.SetVisible(true);
}

bool SearchEngine::GoToRoot() {
    try {
        main_.Dir1.SetPath(disk::RootOf(main_.Drive1.Drive()));
        main_.File1.SetPath(main_.Dir1.Path());
        return true;
    } catch (const disk::Failure&) {
        return false;
    }
}

bool SearchEngine::ScanDrive() {
    const disk::Drives::Hold hold(drives_);
    // With the command frame hidden, this item is the one way left to a second search.
    main_.Clean_All.SetEnabled(false);
    walking_ = true;
    const bool readable = GoToRoot();
    if (readable) {
        ScanFolders();
    }
    walking_ = false;
    main_.Clean_All.SetEnabled(true);
    return readable;
}

void SearchEngine::ScanFolders() {
    for (std::size_t i = 0, count = main_.Dir1.Count(); i < count; ++i) {
        if (EnterSubfolder(i)) {
            ScanFolders();
        }
        Yield();
    }
    LeaveFolder();
}

// Where the folder can't be entered or has vanished, Dir1 ends up where it stood.
bool SearchEngine::EnterSubfolder(std::size_t index) {
    bool entered = false;
    try {
        main_.Dir1.SetPath(main_.Dir1.Entry(index));
        entered = true;
        main_.File1.SetPath(main_.Dir1.Path());
    } catch (const disk::Failure&) {
        if (entered) {
            LeaveFolder();
        }
        return false;
    }
    main_.Label3.SetCaption(main_.Dir1.Path());
    return true;
}

void SearchEngine::LeaveFolder() {
    try {
        main_.Dir1.SetPath(main_.Dir1.Path() + "\\..");
    } catch (const disk::Failure&) {
        // Only from the root can this fail, and there the walk is over.
    }
}

void SearchEngine::CollectMatches() {
    // A change of drive must add nothing to a list that the user is reviewing.
    if (Form2.IsShown() && !walking_) {
        return;
    }
    for (std::size_t i = 0, count = main_.File1.Count(); i < count; ++i) {
        const std::string& name = main_.File1.Entry(i);
        if (!IsSpared(name)) {
            Form2.ResultList.Add(disk::JoinPath(main_.File1.Path(), name));
        }
    }
}

void SearchEngine::OfferNothing() {
    Form2.ResultList.Add("No file found");
    Form2.Label2.SetCaption("   Total wasted size : none");
    Form2.List1.SetEnabled(false);
    Form2.Command1.SetEnabled(false);
    Form2.Command2.SetCancel(true);
    Form2.Command2.SetDefault(true);
}

void SearchEngine::OfferMatches() {
    Form2.List1.SetEnabled(true);
    Form2.Command1.SetEnabled(true);
    Form2.Command1.SetCancel(false);
    Form2.Command1.SetDefault(true);
    Form2.Command2.SetCancel(true);
    Form2.Command2.SetDefault(false);
    Form2.TotalBytes = 0;
    Form2.SelectedCount = 0;
    const disk::Drives::Hold hold(drives_);
    for (std::size_t i = 0, count = Form2.ResultList.Count(); i < count; ++i) {
        Form2.ResultList.SetSelected(i, true);
    }
}
