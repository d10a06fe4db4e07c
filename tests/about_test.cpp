/*
 * Drives the about box through whole sessions: the ways to close it, its hidden gesture and who
 * gets the keys afterwards. Opening it in the middle of a walk also leads to a state in which the
 * main window and the result window both take input. The last two tests start from there and check
 * that a new drive or a new search doesn't upset the result window.
 */
#include "tests/support/session.h"

#include <QApplication>

namespace {

// Leaves the main window usable beside the result window.
void SearchUnderTheAboutBox(Session& s) {
    // Must be set before the search, since the box has to open while the walk is still running.
    s.AtFirstYield([&] { Choose(s.Form1.Help_About); });
    s.SearchForTmp();
    Click(s.program.about.Command1);
    EXPECT_TRUE(TakesInput(s.Form1));
    EXPECT_TRUE(TakesInput(s.Form2));
}

TEST(AboutBox, StandsOverTheDisabledMainWindowUntilClosed) {
    Session s;
    AboutBox& about = s.program.about;
    const std::function<void()> ways[] = {
        [&] { Click(about.Command1); },
        [&] { Press(about, Qt::Key_Return); },
        [&] { Press(about, Qt::Key_Escape); },
        [&] { ClickCloseBox(about); },
    };
    for (const auto& way : ways) {
        // The main window moves before each round, so a box that kept its first position would
        // fail the check of the centres.
        s.Form1.Native().move(s.Form1.Native().pos() + QPoint(-20, 10));
        Choose(s.Form1.Help_About);
        EXPECT_FALSE(TakesInput(s.Form1));
        EXPECT_EQ(QApplication::focusWidget(), about.Picture1.Widget());
        EXPECT_LE(DistanceOfCentres(about, s.Form1), 2);
        way();
        EXPECT_FALSE(about.IsShown());
        EXPECT_TRUE(TakesInput(s.Form1) && s.Form1.Native().isActiveWindow());
    }
}

TEST(AboutBox, AnswersOnlyTheHiddenGesture) {
    Session s;
    Choose(s.Form1.Help_About);
    QWidget* logo = s.program.about.Picture1.Widget();
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    ClickAt(logo, {9, 9}, Qt::LeftButton, all);
    ClickAt(logo, {9, 9}, Qt::MiddleButton, all);
    for (const auto missing : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // Each modifier is part of the full set, so the exclusive or takes out just that one:
        // without Shift, Control and Alt remain.
        ClickAt(logo, {9, 9}, Qt::RightButton, all ^ missing);
    }
    EXPECT_EQ(s.TakeMessages(), Texts{});
    ClickAt(logo, {9, 9}, Qt::RightButton, all);
    EXPECT_EQ(
        s.TakeMessages(),
        Texts{
            "Waste of time... | What are you searching for ? A gang-screen ???\n\nDon't you think that's useless ?     :-) | none | [OK]"});
    EXPECT_TRUE(TakesInput(s.program.about));
}

TEST(AboutBox, LeftOpenDuringAWalkGetsTheKeysBack) {
    Session s;
    s.c.Folder("a");
    s.AtFirstYield([&] { Choose(s.Form1.Help_About); });
    s.SearchForTmp();
    // Escape presses Command2, which shows the main window again while the about box is still
    // open.
    Press(s.Form2, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activeWindow(), &s.program.about.Native());
}

TEST(BesideTheResultWindow, AChangeOfDriveLeavesItsListAlone) {
    Session s;
    s.c.File("a/x.tmp");
    s.d.File("a.tmp");
    // The same path as on C, so a deletion that followed the newly picked drive would change this
    // file and show in the snapshot.
    s.d.File("a/x.tmp");
    const auto otherDrive = s.d.Snapshot();
    SearchUnderTheAboutBox(s);
    PickDrive(s.Form1.Drive1, 1);
    EXPECT_EQ(s.Form2.ResultList.Count(), 1U);
    Click(s.Form2.Command1);
    EXPECT_FALSE(fs::exists(s.c / "a/x.tmp"));
    EXPECT_EQ(s.d.Snapshot(), otherDrive);
}

TEST(BesideTheResultWindow, ANewSearchDisablesItUntilItIsShownAgain) {
    Session s;
    s.c.File("a/x.tmp", 1);
    SearchUnderTheAboutBox(s);
    // With sizes 1 and 2 the total must be 3; had the first search's byte been carried over, it
    // would be 4.
    s.c.File("b/x.tmp", 2);
    s.AtEachYield([&] {
        Click(s.Form2.Command1);
        ClickCloseBox(s.Form2);
    });
    s.SearchForTmp();
    // Every path through DeleteSelectedFiles shows a message box, so no message means that none of
    // the clicks during the walk started a deletion.
    EXPECT_EQ(s.TakeMessages(), Texts{});
    EXPECT_EQ(RowsOf(s.Form2.List1), (Texts{"+C:\\a\\x.tmp", "+C:\\b\\x.tmp"}));
    EXPECT_EQ(s.Form2.TotalBytes, 3);
    Click(s.Form2.Command2);
    s.ExpectBackInMainWindow();

    SearchUnderTheAboutBox(s);
    // With the root gone the second search fails, and the result window left from the first must
    // not stay in the way.
    fs::remove_all(s.c.Root());
    s.SearchForTmp();
    EXPECT_EQ(s.TakeMessages(), Texts{DriveError});
    s.ExpectBackInMainWindow();
}

} // namespace
