/*
 * Tests the thirteen file types on the main window: boxes against menu items, the pattern list
 * handed to the engine, the option for all types and the state of types already cleaned. Types()
 * gives one character for each type in table order: a dot for unticked, x for ticked and g for
 * ticked but greyed after cleaning. FILTRE shows what a search really looked for.
 */
#include "tests/support/session.h"

#include <QRadioButton>

namespace {

// The cast is unchecked and relies on an option button's widget being a QRadioButton.
bool IsSelected(const toolkit::OptionButton& option) {
    return static_cast<QRadioButton*>(option.Widget())->isChecked();
}

TEST(FileTypes, EachBoxAndItsMenuItemStayInStep) {
    Session s;
    for (std::size_t i = 0; i < FileTypeTable.size(); ++i) {
        const FileTypeControls& row = s.Form1.FileTypes[i];
        const std::string none(13, '.');
        // For i = 2 this gives "..x..........".
        const std::string one = std::string(none).replace(i, 1, "x");
        Click(row.checkBox);
        EXPECT_EQ(s.Types(), one);
        Choose(row.menuItem);
        EXPECT_EQ(s.Types(), none);
        Choose(row.menuItem);
        EXPECT_EQ(s.Types(), one);
        // Clears the box again, so that the next row starts from none.
        Click(row.checkBox);
    }
}

TEST(FileTypes, ThePatternListHoldsTheTickedTypesInTableOrder) {
    Session s;
    Press(s.Form1, Qt::Key_Return);
    EXPECT_EQ(
        s.TakeMessages(),
        Texts{
            "Clean selected files | You didn't select anything ! Are you looking for a bug ? | information | [OK]"});
    s.ExpectBackInMainWindow();

    // Ticked in reverse, to show that the list follows the table and not the clicks.
    Click(s.Form1.Check13);
    Click(s.Form1.Check5);
    // This is the box's third state, which doesn't count as ticked: the patterns of Check1 are
    // missing below.
    s.Form1.Check1.SetValue(toolkit::CheckValue::Grey);
    s.SearchForTmp();
    EXPECT_EQ(s.program.Engine.FILTRE, "*.tmp;*.TMP;*.$$$;mscreate.dir;MSCREATE.DIR");
}

TEST(FileTypes, AllTypeOfFilesAsksAndThenSearchesForAllThirteen) {
    Session s;
    Texts expected;
    for (const char* name :
         {"a.$$$", "a.$db", "a.bak", "a.chk", "a.da0", "a.db$", "a.ftg", "a.fts", "a.gid", "a.old",
          "a.tmp", "a.~1", "chklist.ms", "file_id.diz", "mscreate.dir", "~a.b"}) {
        s.c.File(name);
        expected.push_back(std::string("+C:\\") + name);
    }
    // Matches none of the types and so must not be among the rows.
    s.c.File("a.txt");
    Click(s.Form1.Check2);
    // No answer is queued, and the question ends without a Yes: the first option is selected again
    // and the single tick survives.
    Click(s.Form1.Option2);
    EXPECT_TRUE(IsSelected(s.Form1.Option1) && !IsSelected(s.Form1.Option2));
    EXPECT_EQ(s.Types(), ".x...........");

    // The second time, the option is selected already.
    for (int time = 0; time < 2; ++time) {
        s.answers = {Qt::Key_Return};
        Choose(s.Form1.Clean_All);
        EXPECT_EQ(RowsOf(s.Form2.List1), expected);
        EXPECT_EQ(s.program.Engine.FILTRE.size(), 205U);
        EXPECT_FALSE(s.Form1.Command1.Widget()->isEnabled());
        Click(s.Form2.Command2);
        s.ExpectBackInMainWindow();
    }
    // One question from the click on Option2 and one from each round of the menu command.
    EXPECT_EQ(s.TakeMessages(), Texts(3, AllTypesQuestion));
    EXPECT_EQ(s.Types(), "xxxxxxxxxxxxx");
    EXPECT_TRUE(IsSelected(s.Form1.Option2) && !IsSelected(s.Form1.Option1));

    PickDrive(s.Form1.Drive1, 1);
    EXPECT_EQ(s.Types(), ".............");
    EXPECT_TRUE(IsSelected(s.Form1.Option1));
    EXPECT_EQ(s.TakeMessages(), Texts{});
}

TEST(FileTypes, CleanedTypesStayTickedAndGreyedUntilADriveIsPicked) {
    Session s;
    s.c.File("a.tmp");
    s.SearchForTmp();
    Click(s.Form2.Command1);
    // Neither this click nor the menu command below may untick the cleaned type, while Check1 can
    // still be ticked.
    Click(s.Form1.Check3);
    Choose(s.Form1.Clean_Tmp);
    Click(s.Form1.Check1);
    EXPECT_EQ(s.Types(), "x.g..........");
    Click(s.Form1.Command1);
    // A cleaned type is greyed but still ticked, so it is searched for again.
    EXPECT_EQ(s.program.Engine.FILTRE, "*.bak;*.BAK;*.tmp;*.TMP");
    Click(s.Form2.Command2);

    // Picking the drive that is already current is enough to clear the types.
    PickDrive(s.Form1.Drive1, 0);
    EXPECT_EQ(s.Types(), ".............");
}

} // namespace
