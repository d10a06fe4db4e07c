/*
 * Drives the result window, Form2, the way a user does, with clicks and keys after a search for
 * *.tmp files. The effect is checked on the disk by snapshots, on the screen by captions and rows,
 * and in the messages that Session collects. Types() shows how a round ended: in these tests its
 * third character is g after a completed deletion, and x after a way back or a deletion that
 * stopped. Found files start out selected, so a click on an entry first takes it out.
 */
#include "tests/support/processes.h"
#include "tests/support/session.h"

#include <fcntl.h>

namespace {

const std::string Total = "   Total wasted size : ";
const std::string Killed =
    "Delete selected file(s) | Selected Files have been correctly killed. | information | [OK]";
const std::string NotKilled =
    "Delete selected file(s) | An error occured while killing files. One of the selected files may be in use. | critical | [OK]";

TEST(Totals, FollowClicksAndTheSpaceBar) {
    Session s;
    // The size doesn't fit in 32 bits, which the total has to survive.
    s.c.File("a.tmp", 5'000'000'000);
    s.c.File("b.tmp", 999);
    s.c.File("c.tmp", 1);
    s.SearchForTmp();
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "5,000,001,000 bytes -  3 files.");
    // The space bar acts on the first entry and takes off its 5,000,000,000 bytes, leaving 999 +
    // 1.
    Press(s.Form2, Qt::Key_Space);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "1,000 bytes -  2 files.");
    ClickEntry(s.Form2.List1, 2);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "999 bytes -  1 file.");
    // The click left the cursor at row 2, so one step up puts it on b.tmp, the last entry still
    // selected.
    Press(s.Form2, Qt::Key_Up);
    Press(s.Form2, Qt::Key_Space);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "0 bytes -  0 file.");

    QLocale::setDefault(QLocale::German);
    ClickEntry(s.Form2.List1, 0);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "5.000.000.000 bytes -  1 file.");
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

TEST(Totals, DoNotDriftWhenAFileChangesOrGoes) {
    Session s;
    s.c.File("a.tmp", 10);
    s.c.File("b.tmp", 1);
    s.SearchForTmp();
    s.c.File("a.tmp", 500);
    // Deselecting takes off the 10 bytes that were added for the file, not its present 500: 11 -
    // 10 = 1.
    ClickEntry(s.Form2.List1, 0);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "1 bytes -  1 file.");
    // Selecting measures the file again: 1 + 500 = 501.
    ClickEntry(s.Form2.List1, 0);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "501 bytes -  2 files.");
    fs::remove(s.c / "a.tmp");
    ClickEntry(s.Form2.List1, 0);
    // A file that has gone can still be selected; it counts as a file but adds 0 bytes.
    ClickEntry(s.Form2.List1, 0);
    EXPECT_EQ(CaptionOf(s.Form2.Label2), Total + "1 bytes -  2 files.");
}

TEST(ResultWindow, OpensOverTheMainWindowAndNoWayBackDeletes) {
    Session s;
    s.c.File("a.tmp");
    const auto before = s.c.Snapshot();
    const std::function<void()> ways[] = {
        [&] { Click(s.Form2.Command2); },
        [&] { Press(s.Form2, Qt::Key_Escape); },
        [&] { ClickCloseBox(s.Form2); },
        [&] {
            // Return alone would delete, so the focus has to move to another button first, and
            // Return must then obey that button.
            Press(s.Form2, Qt::Key_Backtab, Qt::ShiftModifier);
            Press(s.Form2, Qt::Key_Return);
        },
    };
    for (const auto& way : ways) {
        // With the main window in a new place each time, the result window can't pass by keeping
        // its old position.
        s.Form1.Native().move(s.Form1.Native().pos() + QPoint(20, -30));
        s.SearchForTmp();
        EXPECT_LE(DistanceOfCentres(s.Form2, s.Form1), 2);
        way();
        s.ExpectBackInMainWindow();
    }
    EXPECT_EQ(s.c.Snapshot(), before);
    EXPECT_EQ(s.Types(), "..x..........");
}

TEST(Deletion, RemovesExactlyWhatWasLeftSelected) {
    AsOrdinaryUser([] {
        Session s;
        // In the list's order, and each kept file close in name to one that goes.
        const Texts names = {"*.tmp", "..\\x.tmp", "a\\x.tmp", "a/x.tmp",
                             "X.tmp", "x.tmp",     "\xfe.tmp", "\xff.tmp"};
        // Read-only files must go as readily as others, and without root's rights that isn't a
        // matter of course.
        for (const std::string& name : names) {
            fs::permissions(s.c.File(name), fs::perms::owner_read);
        }
        s.c.File("unmatched.txt");
        s.d.File("X.tmp");
        auto expected = s.c.Snapshot();
        const auto otherDrive = s.d.Snapshot();

        s.SearchForTmp();
        for (int row = 0; row < std::ssize(names); row += 2) {
            expected.erase(names[static_cast<std::size_t>(row)]);
            // Each click deselects the odd row after an even one, so rows 0, 2, 4 and 6 go and
            // their neighbours stay.
            ClickEntry(s.Form2.List1, row + 1);
        }
        Press(s.Form2, Qt::Key_Return);

        EXPECT_EQ(s.TakeMessages(), Texts{Killed});
        EXPECT_EQ(s.c.Snapshot(), expected);
        EXPECT_EQ(s.d.Snapshot(), otherDrive);
        EXPECT_EQ(s.Types(), "..g..........");
        s.ExpectBackInMainWindow();
    });
}

TEST(Deletion, TakesNoPressBeforeTheListCanHaveBeenSeen) {
    double now = 0;
    double step = 2;
    // Each reading moves the clock by 2 during the start, so that waiting for time to pass comes
    // to an end. With step at 0 the clock then stands still, and only the test moves it.
    Session s([&] { return now += step; });
    s.program.StartProgram();
    Settle();
    step = 0;
    s.c.File("a.tmp");
    s.SearchForTmp();
    now += 0.3;
    // At 0.3 after the search both the key and the button are ignored; at 0.6 the button works.
    Press(s.Form2, Qt::Key_Return);
    Click(s.Form2.Command1);
    EXPECT_TRUE(fs::exists(s.c / "a.tmp"));
    now += 0.3;
    Click(s.Form2.Command1);
    EXPECT_FALSE(fs::exists(s.c / "a.tmp"));
}

TEST(Deletion, StopsAtTheFirstFileThatIsInUseGoneOrSwapped) {
    for (const std::string trouble : {"in use", "gone", "swapped"}) {
        SCOPED_TRACE(trouble);
        Session s;
        for (const char* name : {"a.tmp", "b/x.tmp", "c.tmp"}) {
            fs::permissions(s.c.File(name), fs::perms::owner_read);
        }
        s.d.File("x.tmp");
        s.SearchForTmp();
        // The optional lets the holder live to the end of the round, past the deletion, in the one
        // case that needs it.
        std::optional<Holder> holder;
        if (trouble == "in use") {
            fs::permissions(s.c / "b/x.tmp", fs::perms::owner_all);
            holder.emplace(s.c / "b/x.tmp", O_RDONLY);
        } else {
            fs::remove_all(s.c / "b");
        }
        if (trouble == "swapped") {
            // Followed, this link would lead the deletion to the x.tmp on the other drive.
            fs::create_directory_symlink(".." / s.d.Root().filename(), s.c / "b");
        }
        // Taken once the trouble is in place. Only a.tmp, which comes before it in the list, may
        // be missing afterwards; c.tmp has to be untouched.
        auto expected = s.c.Snapshot();
        expected.erase("a.tmp");

        Click(s.Form2.Command1);
        EXPECT_EQ(s.TakeMessages(), Texts{NotKilled});
        EXPECT_EQ(s.c.Snapshot(), expected);
        EXPECT_TRUE(fs::exists(s.d / "x.tmp"));
        EXPECT_EQ(s.Types(), "..x..........");
        s.ExpectBackInMainWindow();
    }
}

TEST(Deletion, WithNothingSelectedAsksWhetherToReturn) {
    Session s;
    s.c.File("a.tmp");
    s.SearchForTmp();
    ClickEntry(s.Form2.List1, 0);
    // No answer is queued for the first question, and the result window stays open with its entry
    // unselected.
    Click(s.Form2.Command1);
    EXPECT_TRUE(TakesInput(s.Form2));
    EXPECT_EQ(RowsOf(s.Form2.List1), Texts{"C:\\a.tmp"});

    // Return accepts the question's default button, which leads back to the main window.
    s.answers = {Qt::Key_Return};
    Click(s.Form2.Command1);
    EXPECT_EQ(
        s.TakeMessages(),
        Texts(
            2,
            "Delete selected files | No file is selected. Do you want to return to the main menu ? | question | [&Yes]&No"));
    s.ExpectBackInMainWindow();
    EXPECT_TRUE(fs::exists(s.c / "a.tmp"));
    EXPECT_EQ(s.Types(), "..x..........");
}

} // namespace
