// The program's life on the desktop: its event loop, its end, the pointer, the screen, the clock.
#pragma once

#include "platform/toolkit/design.h"

#include <memory>
#include <string>

class QApplication;

namespace toolkit {

// One at a time, and it must outlive every window. Where there is no display, building it prints
// one line and ends the process with status 1.
class Application {
public:
    Application();
    ~Application();

    // Runs start, then delivers events until EndProgram.
    void Run(const Handler& start);

private:
    std::unique_ptr<QApplication> native_;
};

// Closes all windows, with no close request. Leaves every running handler by an exception that
// only the toolkit catches, also those that wait in a yield or a message box further out.
[[noreturn]] void EndProgram();

// Runs all pending events, menu commands included, and returns.
void Yield();

// The same, but where no event is pending it first waits up to 10 ms for one.
void YieldIdly();

enum class Pointer { Normal = 0, Busy = 11 };

// For all of the program's windows.
void SetMousePointer(Pointer pointer);

Size ScreenSize();

// Gives elapsed seconds, with fractions, and never restarts.
using Clock = std::function<double()>;
double SteadyClock();

// That of the user's locale; "," where it has none.
std::string ThousandsSeparator();

} // namespace toolkit
