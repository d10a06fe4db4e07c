#include "about/about_box.h"

#include "platform/toolkit/message_box.h"
#include "results/centring.h"

using namespace toolkit;

AboutBox::AboutBox(Window& mainWindow, const std::string& newLine)
    : Window({.caption = "About Dustrake...",
              .kind = WindowKind::Dialog,
              .clientSize = {6855, 5295},
              .backColour = LightGrey,
              .picture = resources::MainBackground,
              .icon = resources::Icon},
             &mainWindow),
      Form1(mainWindow), NewLine(newLine) {
    OnLoad = [this] { CentreOverMainWindow(*this, Form1); };
    OnCloseRequest = [this](bool& /*cancel*/) { Close(); };
    Command1.OnClick = [this] { Close(); };
    Picture1.OnMouseDown = std::bind_front(&AboutBox::AnswerHiddenGesture, this);
}

void AboutBox::Open() {
    Form1.SetEnabled(false);
    Show();
}

void AboutBox::Close() {
    Form1.SetEnabled(true);
    Unload();
    Form1.Show();
}

void AboutBox::AnswerHiddenGesture(MouseButton button, int shiftState) {
    if (button == MouseButton::Right && shiftState == ShiftHeld + CtrlHeld + AltHeld) {
        MessageBox("What are you searching for ? A gang-screen ???" + NewLine + NewLine +
                       "Don't you think that's useless ?     :-)",
                   Style::OkOnly, "Waste of time...");
    }
}
