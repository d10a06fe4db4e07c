#include "mainwindow/program.h"
#include "platform/disk/mounts.h"

#include <iostream>

int main() {
    try {
        Program program(disk::MountedDrives(), toolkit::SteadyClock);
        program.Desktop.Run([&] { program.StartProgram(); });
    } catch (const disk::Failure& failure) {
        std::cerr << "dustrake: cannot list the drives, which takes Linux 5.8 or later: "
                  << failure.what() << '\n';
        return 1;
    }
}
