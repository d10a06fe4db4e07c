// A started program with two scratch drives, and a user who answers its message boxes.
#pragma once

#include "mainwindow/program.h"
#include "tests/support/scratch.h"
#include "tests/support/user.h"

#include <gtest/gtest.h>

#include <deque>

class Session {
public:
    // Starts in C:'s root; with a clock of the test's own, it is the test that calls StartProgram.
    explicit Session(const toolkit::Clock& clock = {});

    // Ticks the TMP type if need be, and presses the clean button.
    void SearchForTmp();
    // A character a type: "." unticked, "x" ticked, "g" ticked and greyed; "?" if its box and its
    // menu item disagree.
    std::string Types();
    // The state after every way out of the result window.
    void ExpectBackInMainWindow();
    bool Ended();

    // Runs at each yield of a walk, or at the first only.
    void AtEachYield(const std::function<void()>& action);
    void AtFirstYield(const std::function<void()>& action);

    // The boxes shown since the last call, each as "title | text | icon | buttons", the default
    // button in brackets.
    Texts TakeMessages() { return std::exchange(messages_, {}); }
    // The keys with which the next boxes are answered, Key_Close for the close box; then Esc.
    std::deque<Qt::Key> answers;

    Scratch c;
    Scratch d;
    Program program;
    MainWindow& Form1 = program.Form1;
    ResultWindow& Form2 = program.Form2;

private:
    void AnswerMessage();

    Texts messages_;
    QTimer reader_;
    QTimer yields_;
};

inline const std::string DriveError = "Select a Drive | Drive Error. Can't read. | critical | [OK]";
inline const std::string AllTypesQuestion =
    "All type of files | You have selected 'All type of files'. Continue ? | information | [&Yes]&No";
