// The search: from the ticked file types, through every folder of a drive, to the result window.
#pragma once

#include "engine/file_types.h"
#include "platform/disk/lists.h"
#include "platform/toolkit/menu.h"
#include "results/result_window.h"

// A file type as the main window shows it. The box holds its state; the item only mirrors it.
struct FileTypeControls {
    const FileType& type;
    toolkit::CheckBox& checkBox;
    toolkit::MenuItem& menuItem;

    // Whether or not the type is greyed.
    bool IsTicked() const { return checkBox.Value() == toolkit::CheckValue::Ticked; }
};

// Tells the user that the chosen drive's root can't be read.
void ReportDriveError();

class SearchEngine {
public:
    // What the search needs of the main window.
    struct MainWindowLink {
        toolkit::Window& Form1;
        std::span<const FileTypeControls> FileTypes;
        toolkit::Frame& Frame1;
        toolkit::Frame& Frame2;
        toolkit::Label& Label3;
        toolkit::DriveList& Drive1;
        disk::FolderList& Dir1;
        disk::FileList& File1;
        toolkit::MenuItem& Clean_All;
    };

    SearchEngine(const disk::Drives& drives, const MainWindowLink& main,
                 ResultWindow& resultWindow);
    SearchEngine(const SearchEngine&) = delete;

    // The pattern texts of the ticked types in table order, joined by ";".
    std::string FILTRE;

    void BuildPattern();

    // Returns once the result window is shown with every match selected, or once the user has been
    // told that the drive can't be read.
    void SearchFiles(const std::string& patternList);

    // Points Dir1 and File1 at the root of Drive1's drive; false if it can't be read.
    bool GoToRoot();

private:
    void ShowCommandFrame();
    bool ScanDrive();
    void ScanFolders();
    bool EnterSubfolder(std::size_t index);
    void LeaveFolder();
    void CollectMatches();
    void OfferNothing();
    void OfferMatches();

    const disk::Drives& drives_;
    MainWindowLink main_;
    ResultWindow& Form2;
    bool walking_ = false;
};
