#include "mainwindow/program.h"

using namespace toolkit;

namespace {

// Both count from the moment before the splash screen appears.
constexpr double SecondsToMainWindow = 2;
constexpr double SecondsToEndOfSplash = 4;

void CentreOnScreen(Window& window) {
    window.SetTop((ScreenSize().height - window.Height()) / 2);
    window.SetLeft((ScreenSize().width - window.Width()) / 2);
}

} // namespace

Program::Program(std::vector<disk::Drive> drives, Clock clock)
    : drives_(std::move(drives)), clock_(std::move(clock)) {
    Form1.OnLoad = [this] { CentreOnScreen(Form1); };
    // An about box left open during a walk still covers the main window, so the keys are its own.
    Form1.OnShow = [this] {
        if (about.IsShown()) {
            about.Show();
        }
    };
    BindFileTypes();
    BindCommands();
}

void Program::StartProgram() {
    SetMousePointer(Pointer::Busy);
    APP_PATH = drives_.CurrentDirectory();
    Engine.FILTRE.clear();
    NewLine = "\n\r";
    Form1.Drive1.SetDrive(APP_PATH.substr(0, 1));
    // Should even C: be unreadable, the first search says so.
    Engine.GoToRoot();

    const double start = clock_();
    CentreOnScreen(Splash);
    Splash.Show();
    SetWindowPos(Splash, Placement::HWND_TOPMOST);
    WaitUntil(start, SecondsToMainWindow);

    CentreOnScreen(Form1);
    Form1.SetEnabled(false);
    Form1.Show();
    WaitUntil(start, SecondsToEndOfSplash);

    Splash.Unload();
    Form1.SetEnabled(true);
    SetMousePointer(Pointer::Normal);
}

void Program::WaitUntil(double start, double seconds) {
    while (clock_() - start < seconds) {
        YieldIdly();
    }
}
