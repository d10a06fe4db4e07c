// The about box: the credits, over the disabled main window.
#pragma once

#include "platform/toolkit/controls.h"
#include "platform/toolkit/label.h"
#include "resources/resources.h"

class AboutBox : public toolkit::Window {
    static constexpr toolkit::Font Regular{.points = 12};
    static constexpr toolkit::Font Bold{.points = 12, .emphasis = toolkit::Emphasis::Bold};
    static constexpr auto Centre = toolkit::Alignment::Centre;

public:
    AboutBox(toolkit::Window& mainWindow, const std::string& newLine);

    void Open();

    toolkit::Label Label1{*this,
                          {.caption = "Dustrake v1.4",
                           .bounds = {3000, 240, 3495, 675},
                           .tabIndex = 1,
                           .font = {.points = 18, .emphasis = toolkit::Emphasis::Bold},
                           .textColour = toolkit::DarkBlue,
                           .alignment = Centre}};
    // The maker's logo.
    toolkit::PictureBox Picture1{*this,
                                 {.bounds = {720, 480, 2055, 1455},
                                  .tabIndex = 0,
                                  .border = toolkit::Border::Sunken,
                                  .picture = resources::Logo,
                                  .autoSize = true}};
    toolkit::Label Label3{*this,
                          {.caption = "Coded by Fennick",
                           .bounds = {3120, 960, 3255, 300},
                           .tabIndex = 3,
                           .font = Regular,
                           .textColour = toolkit::Red,
                           .alignment = Centre,
                           .autoSize = true}};
    toolkit::Label Label2{*this,
                          {.caption = "Designed by Velt",
                           .bounds = {3120, 1320, 3255, 300},
                           .tabIndex = 2,
                           .font = Regular,
                           .textColour = toolkit::Red,
                           .alignment = Centre,
                           .autoSize = true}};
    toolkit::Label Label4{*this,
                          {.caption = "march 1997",
                           .bounds = {3120, 1920, 3315, 360},
                           .tabIndex = 4,
                           .font = {.points = 12, .emphasis = toolkit::Emphasis::Italic},
                           .textColour = toolkit::DarkBlue,
                           .alignment = Centre}};
    // The rule across the window.
    toolkit::Frame Frame1{*this, {.bounds = {360, 2520, 6255, 30}, .tabIndex = 5}};
    toolkit::Label Label5{
        *this,
        {.caption = "If you like (or don't like) this freeware, if you report a bug, please "
                    "send us a mail. That will be gladful for us.",
         .bounds = {120, 2760, 6615, 615},
         .tabIndex = 6,
         .font = Regular,
         .textColour = toolkit::Red,
         .alignment = Centre}};
    toolkit::Label Label6{*this,
                          {.caption = "Fennick : fennick@example.org",
                           .bounds = {120, 3480, 6615, 375},
                           .tabIndex = 7,
                           .font = Bold,
                           .textColour = toolkit::DarkBlue,
                           .alignment = Centre}};
    toolkit::Label Label7{*this,
                          {.caption = "Velt : velt@example.org",
                           .bounds = {120, 3840, 6615, 375},
                           .tabIndex = 9,
                           .font = Bold,
                           .textColour = toolkit::DarkBlue,
                           .alignment = Centre}};
    toolkit::CommandButton Command1{*this,
                                    {.caption = "Let's come back to that great program...",
                                     .bounds = {480, 4320, 5895, 495},
                                     .tabIndex = 8,
                                     .font = Bold,
                                     .isDefault = true,
                                     .isCancel = true}};

private:
    void Close();
    void AnswerHiddenGesture(toolkit::MouseButton button, int shiftState);

    toolkit::Window& Form1;
    const std::string& NewLine;
};
