// The result window: the matches of a search, the totals of those selected, and their deletion.
#pragma once

#include "platform/toolkit/application.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/list_box.h"

class ResultWindow : public toolkit::Window {
public:
    // What the result window needs of the main window.
    struct MainWindowLink {
        toolkit::Window& Form1;
        toolkit::CommandButton& Command1;
        toolkit::Handler DisableCleanedTypes;
    };

    ResultWindow(const disk::Drives& drives, const toolkit::Clock& clock, MainWindowLink main);

    // Enables and shows the window with the list as it stands.
    void Open();

    // The sum of the selected entries' sizes, each as read when it was selected, and their number.
    std::int64_t TotalBytes = 0;
    std::int64_t SelectedCount = 0;

    static constexpr toolkit::Font TextFont{.points = 9.75F};

    // The hint above the list.
    toolkit::Label Label1{*this,
                          {.caption = "File(s) found :  (click on those you wanna keep)",
                           .bounds = {480, 120, 4455, 255},
                           .tabIndex = 1,
                           .font = TextFont,
                           .textColour = toolkit::DarkBlue,
                           .backColour = toolkit::White,
                           .alignment = toolkit::Alignment::Centre}};
    // The full paths of the matches.
    toolkit::ListBox List1{*this, {.bounds = {480, 480, 4455, 1230}, .tabIndex = 0}};
    toolkit::ListBox& ResultList = List1;
    toolkit::CommandButton Command1{*this,
                                    {.caption = "&Delete selected file(s)",
                                     .bounds = {2760, 1920, 2175, 495},
                                     .tabIndex = 2,
                                     .font = TextFont,
                                     .isDefault = true}};
    toolkit::CommandButton Command2{*this,
                                    {.caption = "&Return to main menu",
                                     .bounds = {480, 1920, 2175, 495},
                                     .tabIndex = 3,
                                     .font = TextFont,
                                     .isCancel = true}};
    // The totals.
    toolkit::Label Label2{*this,
                          {.caption = "   Total wasted size : ",
                           .bounds = {0, 2520, 5055, 360},
                           .tabIndex = 4,
                           .font = TextFont,
                           .textColour = toolkit::Red,
                           .backColour = toolkit::White,
                           .border = toolkit::Border::Sunken}};

private:
    void UpdateTotals();
    void ReturnToMainWindow();
    void DeleteSelectedFiles();

    const disk::Drives& drives_;
    const toolkit::Clock& clock_;
    MainWindowLink main_;
    double openedAt_ = 0;
};
