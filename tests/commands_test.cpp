/*
 * Tests what the main window offers besides cleaning: changing the drive, leaving the program and
 * reading the help. Keys queued in the session's answers reply to the message boxes in turn, and
 * TakeMessages returns what was shown, as title, text, icon and buttons. The help viewer is looked
 * up among Qt's top-level widgets.
 */
#include "tests/support/session.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <fstream>

namespace {

// The brackets mark the button that Return presses, here No.
const std::string ExitQuestion =
    "Exit Dustrake | Do you really wanna quit Dustrake ? | question | &Yes[&No]";
const std::string Farewell =
    "So you decided to quit uh ??? | Thanks for using Dustrake. See ya... | none | [OK]";

// Skips hidden viewers, so a closed help window counts as none and gives null.
QTextBrowser* ShownHelp() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<QTextBrowser*>(window); viewer && viewer->isVisible()) {
            return viewer;
        }
    }
    return nullptr;
}

TEST(DriveChange, GoesBackFromAnUnreadableDriveAndEndsWhereBothAre) {
    Session s;
    // The folder is still empty, which fs::remove requires of a directory.
    fs::remove(s.d.Root());
    Click(s.Form1.Check1);
    PickDrive(s.Form1.Drive1, 1);
    EXPECT_EQ(s.TakeMessages(), Texts{DriveError});
    EXPECT_EQ(s.Form1.Drive1.Drive().front(), 'c');
    // The tick set above is gone: even a pick that falls back to the old drive clears the types.
    EXPECT_EQ(s.Types(), ".............");

    fs::remove(s.c.Root());
    PickDrive(s.Form1.Drive1, 1);
    // One message for the drive picked and one for the drive it tries to go back to, as neither
    // can be read now.
    EXPECT_EQ(s.TakeMessages(), Texts(2, DriveError));
    EXPECT_EQ(s.Form1.Drive1.Drive().front(), 'c');
    s.ExpectBackInMainWindow();
}

TEST(Exit, AsksFirstByMenuAndByCloseBox) {
    for (const bool byMenu : {true, false}) {
        Session s;
        // One key for each of the four rounds. The first three all amount to No, so the farewell
        // follows the last question alone.
        s.answers = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Close, Qt::Key_Y};
        // The help stays open, so the session has to end with a second window on the screen.
        Press(s.Form1, Qt::Key_F1);
        for (int time = 0; time < 4; ++time) {
            EXPECT_TRUE(TakesInput(s.Form1));
            byMenu ? Choose(s.Form1.File_Exit) : ClickCloseBox(s.Form1);
        }
        EXPECT_EQ(s.TakeMessages(),
                  (Texts{ExitQuestion, ExitQuestion, ExitQuestion, ExitQuestion, Farewell}));
        EXPECT_TRUE(s.Ended());
    }
}

TEST(Exit, InTheMiddleOfAWalkEndsItThere) {
    Session s;
    for (const char* name : {"a/x.tmp", "b/x.tmp", "c/x.tmp"}) {
        s.c.File(name);
    }
    // No at the first yield lets the walk go on; Yes at the second ends it in folder b, before c
    // is reached.
    s.answers = {Qt::Key_N, Qt::Key_Y};
    s.AtEachYield([&] { Choose(s.Form1.File_Exit); });
    s.SearchForTmp();
    EXPECT_EQ(s.TakeMessages(), (Texts{ExitQuestion, ExitQuestion, Farewell}));
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(s.Form1.File1.Path(), "C:\\b");
}

TEST(Help, OpensTheShippedFileWhoseLinksAllLeadToTheirTopics) {
    Session s;
    Press(s.Form1, Qt::Key_F1);
    QTextBrowser* viewer = ShownHelp();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Dustrake Help");
    for (int link = 0; link < 4; ++link) {
        // Goes back to the top each time, so the tabs below count from the first link: for link 2,
        // three presses.
        Choose(s.Form1.Help_Index);
        EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
        for (int tab = 0; tab <= link; ++tab) {
            Press(viewer, Qt::Key_Tab);
        }
        const QString topic = viewer->textCursor().selectedText();
        Press(viewer, Qt::Key_Return);
        EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
        EXPECT_GT(viewer->textCursor().blockFormat().headingLevel(), 0);
        // The link's text, taken before it was followed, must equal the heading on which the
        // cursor lands.
        EXPECT_EQ(viewer->textCursor().block().text(), topic);
    }
    Press(viewer, Qt::Key_Escape);
    EXPECT_EQ(ShownHelp(), nullptr);
}

TEST(Help, PrefersTheStartUpDirectorysFileAndLoadsNothingFromIt) {
    Session s;
    // If the viewer loaded this picture, the document would be at least 900 high, which the check
    // of its height rules out.
    QImage picture(900, 900, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save((s.c / "big.png").c_str());
    std::ofstream(s.c / "other.md") << "# Other";
    std::ofstream(s.c / "Dustrake.hlp")
        << "# Local\n\n[go](other.md) ![](" << (s.c / "big.png").string() << ")";
    Press(s.Form1, Qt::Key_F1);
    EXPECT_EQ(s.Form1.Help.HelpFile, "C:\\\\Dustrake.hlp");
    QTextBrowser* viewer = ShownHelp();
    ASSERT_NE(viewer, nullptr);
    Press(viewer, Qt::Key_Tab);
    Press(viewer, Qt::Key_Return);
    // The link to other.md was pressed, yet the text is still that of the first file.
    EXPECT_TRUE(viewer->toPlainText().startsWith("Local"));
    EXPECT_LT(viewer->document()->size().height(), 900);

    // The message names the file without its folder.
    s.Form1.Help.HelpFile = "C:\\Missing.hlp";
    s.Form1.Help.ShowHelp();
    EXPECT_EQ(s.TakeMessages(),
              Texts{"Help | The help file Missing.hlp can't be found. | critical | [OK]"});
}

} // namespace
