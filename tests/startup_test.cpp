/*
 * Tests the program's start and the fixed look of its windows. The start is followed through a
 * clock handed to Session: each reading notes which windows are up, then moves time on by one. The
 * other tests need no start sequence and use a Session as constructed, to walk the focus with Tab
 * and to measure captions against their controls.
 */
#include "tests/support/session.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace {

TEST(StartUp, ShowsTheSplashThenTheDisabledMainWindowThenFreesIt) {
    // Declared ahead of the Session but filled in after it, as the function looks at the Session's
    // windows. It has to be set before the clock is read, because calling an empty std::function
    // throws.
    std::function<double()> tick;
    Session s([&] { return tick(); });
    double now = 86398;
    Texts seen;
    tick = [&] {
        // Pending events are handled first, so the windows are seen in their settled state.
        Settle();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        const bool topmost =
            s.program.Splash.IsShown() &&
            s.program.Splash.Native().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        seen.push_back(std::string(topmost ? "splash" : "") + (s.Form1.IsShown() ? "+main" : ""));
        EXPECT_FALSE(TakesInput(s.Form1));
        return now++;
    };
    // The start takes its folder and drive from the current folder: APP_PATH becomes D:\a, while
    // the file list opens at the drive's root.
    fs::current_path(s.d.Folder("a"));
    s.d.File("in-the-root.txt");
    s.program.StartProgram();

    // One entry for each reading of the clock, five in all: nothing yet, the splash alone twice,
    // then both windows twice.
    EXPECT_EQ(seen, (Texts{"", "splash", "splash", "splash+main", "splash+main"}));
    EXPECT_FALSE(s.program.Splash.IsShown());
    s.ExpectBackInMainWindow();
    EXPECT_EQ(s.program.APP_PATH, "D:\\a");
    EXPECT_EQ(s.Form1.Drive1.Drive(), "d: [" + s.d.Root().string() + "]");
    EXPECT_EQ(s.Form1.File1.Path(), "D:\\");
    EXPECT_EQ(s.Types(), ".............");
    const QPoint offCentre = s.Form1.Native().frameGeometry().center() -
                             QApplication::primaryScreen()->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST(StartUp, TabVisitsTheMainWindowsControlsInOrder) {
    Session s;
    MainWindow& f = s.Form1;
    for (const toolkit::Control* next : std::initializer_list<toolkit::Control*>{
             &f.Check2, &f.Check3, &f.Check4, &f.Picture1, &f.Check11, &f.Check6, &f.Check13,
             &f.Check12, &f.Option1, &f.Option2, &f.Drive1, &f.Check8, &f.Command1, &f.Check7,
             &f.Check5, &f.Check9, &f.Check10, &f.Check1}) {
        // The focus moves on by one control with each press, so a single control out of place
        // makes the later ones fail as well.
        Press(f, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next->Widget());
    }
    EXPECT_EQ(s.TakeMessages(), Texts{});
}

TEST(StartUp, EveryCaptionFitsItsControl) {
    Session s;
    // These two would be set smaller if they didn't.
    EXPECT_EQ(s.Form1.Label2.Widget()->font().pixelSize(), 11);
    EXPECT_EQ(s.Form2.Label1.Widget()->font().pixelSize(), 13);
    for (toolkit::Window* window :
         std::initializer_list<toolkit::Window*>{&s.Form1, &s.Form2, &s.program.about}) {
        for (const auto* button : window->Native().Client()->findChildren<QAbstractButton*>()) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << qPrintable(button->text());
        }
        for (const auto* label : window->Native().findChildren<QLabel*>()) {
            // Measures the text as laid out in the label's own area, wrapped where the label
            // wraps. The text fits if the lower right corner of that rectangle is still inside.
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            EXPECT_TRUE(label->contentsRect().contains(needed.bottomRight()) ||
                        label->text().isEmpty())
                << qPrintable(label->text());
        }
    }
}

} // namespace
