/*
 * Runs test bodies in forked children, so that a change of user, mounts or limits ends with the
 * child and doesn't touch the tests after it. AsOrdinaryUser and InMountNamespace prepare the
 * child and then call the body, both by way of InChildProcess, which turns the exit status into a
 * pass, a failure or a skip. Holder forks a process of another kind, which opens a file and then
 * sleeps.
 */
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Skipped = 77;

void Check(int result) {
    if (result != 0) {
        throw disk::Failure();
    }
}

// Maps the present user to root inside a new user namespace, which lets an ordinary user mount.
// The ids are read first, as they have no mapping after unshare, and without privileges the kernel
// takes gid_map only once setgroups is denied. Each flush makes the write happen, and its failure
// show, in time for the next step.
bool EnterUserNamespace() {
    const auto user = getuid();
    const auto group = getgid();
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           std::ofstream("/proc/self/setgroups") << "deny" << std::flush &&
           std::ofstream("/proc/self/uid_map") << "0 " << user << " 1" << std::flush &&
           std::ofstream("/proc/self/gid_map") << "0 " << group << " 1" << std::flush;
}

} // namespace

void InChildProcess(const std::function<void()>& body) {
    // Output still in the buffer would be copied by fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Leaves without running the destructors of objects copied from the parent, which would
        // delete its scratch folders.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // With CI set, a skip isn't accepted and falls through to the comparison, where 77 fails.
    if (WIFEXITED(status) && WEXITSTATUS(status) == Skipped && std::getenv("CI") == nullptr) {
        GTEST_SKIP();
    }
    EXPECT_EQ(status, 0);
}

void AsOrdinaryUser(const std::function<void()>& body) {
    InChildProcess([&] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0) {
            // The user must change last, because afterwards the process has no right to change its
            // groups.
            Check(setgroups(0, nullptr));
            Check(setgid(nobody));
            Check(setuid(nobody));
        }
        body();
    });
}

void InMountNamespace(const std::function<void()>& body) {
    InChildProcess([&] {
        // Root gets the mount namespace directly, others by way of a user namespace. Making all
        // mounts private keeps later ones from spreading to the rest of the system.
        if ((unshare(CLONE_NEWNS) != 0 && !EnterUserNamespace()) ||
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            CannotRunHere("This machine forbids private mount namespaces.");
        }
        body();
    });
}

void CannotRunHere(const std::string& reason) {
    std::cout << reason << std::endl;
    _exit(Skipped);
}

void MountTmpfs(const fs::path& folder) {
    fs::create_directories(folder);
    Check(mount("scratch", folder.c_str(), "tmpfs", 0, nullptr));
}

void BindMount(const fs::path& source, const fs::path& target) {
    Check(mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr));
}

Holder::Holder(const fs::path& file, int flags) : process_(fork()) {
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (open(file.c_str(), flags) >= 0) {
            // Stopping itself is the signal that the file is open. The constructor waits for it,
            // so the file is in use as soon as the object exists; if the open fails, the child
            // exits instead and the constructor throws.
            raise(SIGSTOP);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(process_, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) {
        throw std::runtime_error("can't hold " + file.string());
    }
}

Holder::~Holder() {
    kill(process_, SIGKILL);
    // Waiting for the end makes sure that the file is closed when the destructor returns.
    waitpid(process_, nullptr, 0);
}
