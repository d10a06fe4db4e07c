/*
 * Tests the search from the main window to the rows of the result window. SearchForTmp runs it
 * whole, while AtFirstYield and AtEachYield let a test step in when the search hands over control
 * between folders, to look at the windows, change the disk or press keys. Rows are compared as
 * text, where a leading plus marks a selected file.
 */
#include "tests/support/processes.h"
#include "tests/support/session.h"

#include <QApplication>

namespace {

TEST(Search, FindsEachMatchOfTheChosenDriveAndNothingElse) {
    Session s;
    // Names that begin with ~df in either case are left out, so ~DF1.tmp and b/~dF.tmp don't
    // appear. The rule looks at the start of the file's own name: ~D.tmp, and x~df.tmp in the
    // folder ~DF, are found.
    for (const char* name : {"root.TMP", "b/.hidden/.tmp", "A/x.Tmp", "~DF/x~df.tmp", "~D.tmp",
                             "~DF1.tmp", "b/~dF.tmp", "b/x.tmp.txt", "other.txt"}) {
        s.d.File(name);
    }
    s.c.File("elsewhere.tmp");
    // A search that followed this link would bring in elsewhere.tmp from the other drive.
    fs::create_directory_symlink(s.c.Root(), s.d / "link");
    PickDrive(s.Form1.Drive1, 1);

    // The second round must give the same rows, with nothing left over from the first.
    for (int time = 0; time < 2; ++time) {
        s.SearchForTmp();
        EXPECT_EQ(RowsOf(s.Form2.List1),
                  (Texts{"+D:\\A\\x.Tmp", "+D:\\b\\.hidden\\.tmp", "+D:\\root.TMP", "+D:\\~D.tmp",
                         "+D:\\~DF\\x~df.tmp"}));
        EXPECT_TRUE(TakesInput(s.Form2));
        EXPECT_FALSE(TakesInput(s.Form1));
        Click(s.Form2.Command2);
    }
}

TEST(Search, WithoutAMatchOffersOnlyTheWayBack) {
    Session s;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        s.SearchForTmp();
        // The line that says nothing was found is no file: it can't be selected, and the delete
        // button neither asks nor reports anything.
        ClickEntry(s.Form2.List1, 0);
        Click(s.Form2.Command1);
        EXPECT_EQ(RowsOf(s.Form2.List1), Texts{"No file found"});
        EXPECT_EQ(CaptionOf(s.Form2.Label2), "   Total wasted size : none");
        Press(s.Form2, key);
        s.ExpectBackInMainWindow();
    }
    EXPECT_EQ(s.TakeMessages(), Texts{});
}

TEST(Search, WalksDepthFirstAndYieldsAfterEachFolder) {
    Session s;
    s.c.Folder("A/A1");
    s.c.Folder("B");
    Texts yields;
    s.AtEachYield([&] {
        EXPECT_FALSE(s.Form1.Frame1.Widget()->isVisible());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        yields.push_back(CaptionOf(s.Form1.Label3) + " in " + s.Form1.Dir1.Path());
    });
    s.SearchForTmp();
    // Each yield comes after the return to the parent. The label keeps the folder entered last, so
    // A\A1 shows twice: once back in A, and once more when A itself is finished.
    EXPECT_EQ(yields, (Texts{"C:\\A\\A1 in C:\\A", "C:\\A\\A1 in C:\\", "C:\\B in C:\\"}));
}

TEST(Search, KeepsALongPathCentredInsideItsFrame) {
    Session s;
    // The path has to appear literally, with <b> not taken as markup nor & as the mark of a
    // shortcut key.
    s.c.Folder("<b>&start" + std::string(200, 'w') + "end");
    s.AtFirstYield([&] {
        const std::string shown = CaptionOf(s.Form1.Label3);
        EXPECT_TRUE(shown.starts_with("C:\\<b>&start") && shown.ends_with("wend")) << shown;
    });
    s.SearchForTmp();
    const QRect frame = s.Form1.Frame2.Widget()->rect();
    const QWidget& label = *s.Form1.Label3.Widget();
    // The second argument asks for the label to lie strictly inside, not touching the frame's
    // edge.
    EXPECT_TRUE(frame.contains(label.geometry(), true));
    EXPECT_GT(label.width(), frame.width() / 2);
    EXPECT_NEAR(label.geometry().center().x(), frame.center().x(), 1);
}

TEST(Search, PassesOverFoldersThatAreShutOrChangeMeanwhile) {
    AsOrdinaryUser([] {
        Session s;
        for (const char* folder : {"b", "c-shut", "d-gone", "e", "f"}) {
            s.c.File(std::string(folder) + "/x.tmp");
        }
        fs::permissions(s.c / "c-shut", fs::perms::none);
        // At this point b is done. The two new folders sort before it and shift every position in
        // the root, so a walk that read the root again and went on by number would land in the
        // wrong folder.
        s.AtFirstYield([&] {
            s.c.Folder("a-new");
            s.c.Folder("a-newer");
            fs::remove_all(s.c / "d-gone");
        });
        s.SearchForTmp();
        EXPECT_EQ(RowsOf(s.Form2.List1),
                  (Texts{"+C:\\b\\x.tmp", "+C:\\e\\x.tmp", "+C:\\f\\x.tmp"}));
        EXPECT_EQ(s.TakeMessages(), Texts{});
        // Gives the folder back its rights, so that cleaning up can empty it.
        fs::permissions(s.c / "c-shut", fs::perms::owner_all);
    });
}

TEST(Search, ReportsADriveThatHasGoneAndLeavesTheMainWindowUsable) {
    Session s;
    fs::remove(s.c.Root());
    s.SearchForTmp();
    s.ExpectBackInMainWindow();
    // The Y answers the question whether to look for all types; the search that follows meets the
    // missing drive again.
    s.answers = {Qt::Key_Y};
    Click(s.Form1.Option2);
    s.ExpectBackInMainWindow();
    EXPECT_EQ(s.TakeMessages(), (Texts{DriveError, AllTypesQuestion, DriveError}));
}

TEST(Search, LeavesTheMenusLiveButLetsNoSecondSearchStart) {
    Session s;
    for (const char* name : {"a/x.tmp", "b/x.tmp", "b/x.bak"}) {
        s.c.File(name);
    }
    // Only the click on the picture shows anything, its message. The rest must not start a search
    // inside the running one, and x.bak stays out of the result.
    s.AtFirstYield([&] {
        Choose(s.Form1.Clean_All);
        Press(s.Form1, Qt::Key_Return);
        Choose(s.Form1.Clean_Bak);
        Choose(s.Form1.Clean_Tmp);
        Click(s.Form1.Picture1);
    });
    s.SearchForTmp();
    EXPECT_EQ(RowsOf(s.Form2.List1), (Texts{"+C:\\a\\x.tmp", "+C:\\b\\x.tmp"}));
    EXPECT_EQ(
        s.TakeMessages(),
        Texts{
            "Dustrake for Windows 95 | Not only it's safe but it makes Windows be clean !\n\nWow... how cool !!! | none | [OK]"});
    Click(s.Form2.Command1);
    // The g stands in the first place instead of the third, so the menu choices made during the
    // search did count.
    EXPECT_EQ(s.Types(), "g............");
}

TEST(Search, CountsBeyondSixteenBitsAndOpensAtTheTop) {
    InMountNamespace([] {
        // Has to come before the Session, whose scratch folders are created below this path. The
        // files then stay in memory and vanish with the mount.
        MountTmpfs(fs::temp_directory_path());
        Session s;
        // 33000 is more than a signed 16-bit number can hold, which ends at 32767.
        for (int i = 0; i < 33000; ++i) {
            s.c.File(std::to_string(i) + ".tmp", 1);
        }
        s.SearchForTmp();
        EXPECT_EQ(CaptionOf(s.Form2.Label2), "   Total wasted size : 33,000 bytes -  33000 files.");
        // The entry at the list's upper left corner is the first one, so filling the list hasn't
        // scrolled it down.
        EXPECT_EQ(ViewOf(s.Form2.List1).indexAt({1, 1}).row(), 0);
    });
}

} // namespace
