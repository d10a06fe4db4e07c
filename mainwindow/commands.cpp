// The main window's commands.
#include "mainwindow/program.h"
#include "platform/toolkit/message_box.h"

using namespace toolkit;

namespace {

void ConfirmExit(bool& cancel) {
    if (MessageBox("Do you really wanna quit Dustrake ?",
                   Style::Question | Style::YesNo | Style::SecondIsDefault,
                   "Exit Dustrake") == Answer::No) {
        cancel = true;
        return;
    }
    MessageBox("Thanks for using Dustrake. See ya...", Style::OkOnly,
               "So you decided to quit uh ???");
    EndProgram();
}

} // namespace

void Program::BindCommands() {
    Form1.OnCloseRequest = ConfirmExit;
    Form1.File_Exit.OnClick = [] {
        bool ignored = false;
        ConfirmExit(ignored);
    };
    Form1.Command1.OnClick = [this] { CleanSelectedFiles(); };
    Form1.Drive1.OnChange = [this] { ChangeDrive(); };
    Form1.Option2.OnClick = [this] { CleanAllTypes(); };
    Form1.Clean_All.OnClick = [this] { Form1.Option2.Select(); };
    Form1.Picture1.OnClick = [this] { ShowBannerMessage(); };
    Form1.Help_Index.OnClick = [this] { ShowHelpIndex(); };
    Form1.Help_About.OnClick = [this] { about.Open(); };
}

void Program::CleanSelectedFiles() {
    Engine.BuildPattern();
    if (Engine.FILTRE.empty()) {
        MessageBox("You didn't select anything ! Are you looking for a bug ?", Style::Information,
                   "Clean selected files");
        return;
    }
    Engine.SearchFiles(std::string(Engine.FILTRE));
}

void Program::ChangeDrive() {
    if (Engine.GoToRoot()) {
        ResetFileTypes();
        return;
    }
    ReportDriveError();
    // Runs this handler again, unless that drive is the one shown: so two dead drives end it.
    Form1.Drive1.SetDrive(Form1.Dir1.Path().substr(0, 1));
}

void Program::CleanAllTypes() {
    if (MessageBox("You have selected 'All type of files'. Continue ?",
                   Style::Information | Style::YesNo, "All type of files") == Answer::No) {
        Form1.Option1.Select();
        return;
    }
    for (const FileTypeControls& row : Form1.FileTypes) {
        row.checkBox.SetValue(CheckValue::Ticked);
    }
    CleanSelectedFiles();
    // Leaving the result window enables the button again; an unreadable drive opens none.
    if (Form2.IsShown()) {
        Form1.Command1.SetEnabled(false);
    }
}

void Program::ShowHelpIndex() {
    Form1.Help.CancelError = true;
    Form1.Help.HelpFile = APP_PATH + "\\Dustrake.hlp";
    Form1.Help.HelpCommand = HelpRequest::Index;
    Form1.Help.ShowHelp();
}

void Program::ShowBannerMessage() {
    MessageBox("Not only it's safe but it makes Windows be clean !" + NewLine + NewLine +
                   "Wow... how cool !!!",
               Style::OkOnly, "Dustrake for Windows 95");
}
