// One run of Dustrake: its windows, its program-wide values and the main window's behaviour.
#pragma once

#include "about/about_box.h"
#include "mainwindow/main_window.h"
#include "mainwindow/splash_screen.h"
#include "platform/toolkit/application.h"

class Program {
    disk::Drives drives_;
    toolkit::Clock clock_;

public:
    Program(std::vector<disk::Drive> drives, toolkit::Clock clock);

    // Returns after the splash screen, with the main window ready for the user.
    void StartProgram();

    // Before the windows, which must not outlive it.
    toolkit::Application Desktop;

    // The current directory at start-up.
    std::string APP_PATH;
    // The line break of message texts.
    std::string NewLine;

    MainWindow Form1{drives_};
    SplashScreen Splash;
    ResultWindow Form2{drives_, clock_, {Form1, Form1.Command1, [this] { DisableCleanedTypes(); }}};
    AboutBox about{Form1, NewLine};
    SearchEngine Engine{drives_,
                        {Form1, Form1.FileTypes, Form1.Frame1, Form1.Frame2, Form1.Label3,
                         Form1.Drive1, Form1.Dir1, Form1.File1, Form1.Clean_All},
                        Form2};

private:
    void WaitUntil(double start, double seconds);

    // selection.cpp
    void BindFileTypes();
    void ResetFileTypes();
    void DisableCleanedTypes();

    // commands.cpp
    void BindCommands();
    void CleanSelectedFiles();
    void ChangeDrive();
    void CleanAllTypes();
    void ShowHelpIndex();
    void ShowBannerMessage();
};
