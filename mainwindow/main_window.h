// The main window's layout. Its behaviour is the Program's.
#pragma once

#include "engine/search_engine.h"
#include "platform/toolkit/help.h"
#include "resources/resources.h"

#include <algorithm>

class MainWindow : public toolkit::Window {
    static constexpr toolkit::Font FrameFont{.points = 13.5F,
                                             .emphasis = toolkit::Emphasis::Italic};
    static constexpr toolkit::Font OptionFont{.points = 9.75F, .emphasis = toolkit::Emphasis::Bold};

    static const FileType& TypeOf(int number) {
        return *std::ranges::find(FileTypeTable, number, &FileType::number);
    }

    static toolkit::Design CheckBoxOf(int number) {
        const FileType& type = TypeOf(number);
        return {.caption = type.checkBoxCaption,
                .bounds = {type.left, type.top, 2295, 300},
                .tabIndex = type.tabIndex,
                .font = {.points = 9.75F},
                .textColour = type.captionColour,
                .backColour = toolkit::White};
    }

    const disk::Drives& drives_;

public:
    explicit MainWindow(const disk::Drives& drives)
        : Window({.caption = "Dustrake for Windows 95",
                  .kind = toolkit::WindowKind::Main,
                  .clientSize = {6870, 5310},
                  .picture = resources::MainBackground,
                  .icon = resources::Icon}),
          drives_(drives) {}

    // The banner.
    toolkit::PictureBox Picture1{
        *this,
        {.bounds = {1200, 120, 4725, 795},
         .tabIndex = 5,
         .font = {toolkit::TimesNewRoman, 15.75F, toolkit::Emphasis::Italic},
         .textColour = toolkit::SystemWindowText,
         .backColour = toolkit::SystemWindow,
         .border = toolkit::Border::Line,
         .picture = resources::Banner,
         .autoSize = true}};

    // The command frame, hidden while a search runs.
    toolkit::Frame Frame1{*this,
                          {.caption = "Dustrake Command Box",
                           .bounds = {600, 1080, 5775, 3855},
                           .tabIndex = 0,
                           .font = FrameFont,
                           .textColour = toolkit::DarkBlue,
                           .backColour = toolkit::White}};
    toolkit::OptionButton Option1{Frame1,
                                  {.caption = "Select type of files",
                                   .bounds = {240, 480, 2775, 300},
                                   .tabIndex = 10,
                                   .font = OptionFont,
                                   .textColour = toolkit::DarkBlue,
                                   .backColour = toolkit::White,
                                   .selected = true}};
    toolkit::CheckBox Check1{Frame1, CheckBoxOf(1)};
    toolkit::CheckBox Check2{Frame1, CheckBoxOf(2)};
    toolkit::CheckBox Check3{Frame1, CheckBoxOf(3)};
    toolkit::CheckBox Check4{Frame1, CheckBoxOf(4)};
    toolkit::CheckBox Check5{Frame1, CheckBoxOf(5)};
    toolkit::CheckBox Check6{Frame1, CheckBoxOf(6)};
    toolkit::CheckBox Check7{Frame1, CheckBoxOf(7)};
    toolkit::CheckBox Check8{Frame1, CheckBoxOf(8)};
    toolkit::CheckBox Check9{Frame1, CheckBoxOf(9)};
    toolkit::CheckBox Check10{Frame1, CheckBoxOf(10)};
    toolkit::CheckBox Check11{Frame1, CheckBoxOf(11)};
    toolkit::CheckBox Check12{Frame1, CheckBoxOf(12)};
    toolkit::CheckBox Check13{Frame1, CheckBoxOf(13)};
    toolkit::OptionButton Option2{Frame1,
                                  {.caption = "All type of files",
                                   .bounds = {240, 3480, 2895, 300},
                                   .tabIndex = 11,
                                   .font = OptionFont,
                                   .textColour = toolkit::DarkBlue,
                                   .backColour = toolkit::White}};
    toolkit::Label Label2{Frame1,
                          {.caption = "Select a drive :",
                           .bounds = {4080, 240, 1215, 255},
                           .tabIndex = 17,
                           .alignment = toolkit::Alignment::Right}};
    toolkit::DriveList Drive1{Frame1, drives_, {.bounds = {4200, 480, 1095, 315}, .tabIndex = 16}};
    toolkit::CommandButton Command1{Frame1,
                                    {.caption = "&Clean selected files",
                                     .bounds = {3240, 3120, 1695, 375},
                                     .tabIndex = 20,
                                     .isDefault = true}};

    // The progress frame, shown while a search runs.
    toolkit::Frame Frame2{*this,
                          {.caption = "Searching Files",
                           .bounds = {1080, 1920, 4815, 1935},
                           .tabIndex = 14,
                           .font = FrameFont,
                           .textColour = toolkit::DarkBlue,
                           .backColour = toolkit::White,
                           .visible = false}};
    toolkit::Label Label1{Frame2,
                          {.caption = "Please Wait...",
                           .bounds = {1155, 720, 2445, 435},
                           .tabIndex = 15,
                           .font = {.points = 18, .emphasis = toolkit::Emphasis::Bold},
                           .textColour = toolkit::Red,
                           .alignment = toolkit::Alignment::Centre,
                           .autoSize = true}};
    // The folder that the walk entered last.
    toolkit::Label Label3{Frame2,
                          {.caption = "Directory scanned",
                           .bounds = {1755, 1560, 1305, 195},
                           .tabIndex = 19,
                           .alignment = toolkit::Alignment::Centre,
                           .autoSize = true}};

    // Never seen: the two lists with which a search walks the drive, and the way to the help.
    disk::FolderList Dir1{drives_};
    disk::FileList File1{drives_};
    toolkit::CommonDialog Help{*this, drives_};

    toolkit::Menu File{*this, "&File"};
    toolkit::MenuItem File_Exit{File, "&Exit"};

    toolkit::Menu mnuselect{*this, "&Select"};
    toolkit::MenuItem Clean_Bak{mnuselect, TypeOf(1).menuCaption};
    toolkit::MenuItem Clean_Old{mnuselect, TypeOf(2).menuCaption};
    toolkit::MenuItem Clean_Tmp{mnuselect, TypeOf(3).menuCaption};
    toolkit::MenuItem Clean_Tld{mnuselect, TypeOf(4).menuCaption};
    toolkit::MenuItem Clean_Dlr{mnuselect, TypeOf(5).menuCaption};
    toolkit::MenuItem Clean_Gid{mnuselect, TypeOf(6).menuCaption};
    toolkit::MenuItem Clean_Ft{mnuselect, TypeOf(7).menuCaption};
    toolkit::MenuItem Clean_Da0{mnuselect, TypeOf(8).menuCaption};
    toolkit::MenuItem Clean_Chk{mnuselect, TypeOf(9).menuCaption};
    toolkit::MenuItem Clean_Db{mnuselect, TypeOf(10).menuCaption};
    toolkit::MenuItem Clean_Diz{mnuselect, TypeOf(11).menuCaption};
    toolkit::MenuItem Clean_Lst{mnuselect, TypeOf(12).menuCaption};
    toolkit::MenuItem Clean_Dir{mnuselect, TypeOf(13).menuCaption};
    toolkit::MenuItem sep{mnuselect, "-"};
    toolkit::MenuItem Clean_All{mnuselect, "Select &all"};

    toolkit::Menu mnuhelp{*this, "&?"};
    toolkit::MenuItem Help_Index{mnuhelp, "&Index...", toolkit::Shortcut::F1};
    toolkit::MenuItem sep2{mnuhelp, "-"};
    toolkit::MenuItem Help_About{mnuhelp, "&About..."};

    const std::array<FileTypeControls, FileTypeTable.size()> FileTypes{{
        {TypeOf(1), Check1, Clean_Bak},
        {TypeOf(2), Check2, Clean_Old},
        {TypeOf(3), Check3, Clean_Tmp},
        {TypeOf(4), Check4, Clean_Tld},
        {TypeOf(5), Check5, Clean_Dlr},
        {TypeOf(6), Check6, Clean_Gid},
        {TypeOf(7), Check7, Clean_Ft},
        {TypeOf(8), Check8, Clean_Da0},
        {TypeOf(9), Check9, Clean_Chk},
        {TypeOf(10), Check10, Clean_Db},
        {TypeOf(11), Check11, Clean_Diz},
        {TypeOf(12), Check12, Clean_Lst},
        {TypeOf(13), Check13, Clean_Dir},
    }};
};
