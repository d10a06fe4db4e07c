// One measurement for bench/run: the whole program on the display, with a folder as its only drive.
// Prints the seconds taken and the peak memory in kB, and writes the matches to a file.
#include "mainwindow/program.h"
#include "tests/support/user.h"

#include <QApplication>
#include <QThread>

#include <fstream>
#include <iostream>

#include <sys/resource.h>

using namespace toolkit;

namespace {

void WaitUntilUp(Window& window) {
    while (!window.IsShown() || !window.Native().Gate().IsOpen()) {
        YieldIdly();
    }
}

// From the click to the result window, painted and taking input.
double TimeSearch(Program& program) {
    const double start = SteadyClock();
    Click(program.Form1.Command1);
    WaitUntilUp(program.Form2);
    return SteadyClock() - start;
}

// From the click to the message box.
double TimeDeletion(Program& program) {
    // The delete button takes no press in the window's first moments.
    QThread::msleep(100);
    double end = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            end = SteadyClock();
            box->hide();
        }
    });
    watch.start(0);
    const double start = SteadyClock();
    Click(program.Form2.Command1);
    return end - start;
}

} // namespace

int main(int count, char** arguments) {
    const std::string_view work = count == 4 ? arguments[1] : "";
    if (work != "search" && work != "delete") {
        std::cerr << "usage: timed_clean search|delete FOLDER MATCHES-FILE\n";
        return 2;
    }
    Program program({disk::DriveAt('C', arguments[2])}, [] { return 20 * SteadyClock(); });
    program.StartProgram();
    WaitUntilUp(program.Form1);
    for (const FileTypeControls& row : program.Form1.FileTypes) {
        Click(row.checkBox);
    }

    double seconds = TimeSearch(program);
    std::ofstream matches(arguments[3]);
    for (std::size_t i = 0; i < program.Form2.ResultList.Count(); ++i) {
        if (program.Form2.ResultList.Selected(i)) {
            matches << disk::SwapSlashes(program.Form2.ResultList.Text(i).substr(3)) << '\0';
        }
    }
    if (work == "delete") {
        seconds = TimeDeletion(program);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << seconds << ' ' << usage.ru_maxrss << '\n';
}
