// Test bodies that run in a process of their own, and other processes that use a file.
#pragma once

#include "tests/support/scratch.h"

#include <functional>

#include <sys/types.h>

// A failure in the body fails the calling test.
void InChildProcess(const std::function<void()>& body);

// Without root's power to pass every permission check.
void AsOrdinaryUser(const std::function<void()>& body);

// With mounts that nobody else sees and that end with the body.
void InMountNamespace(const std::function<void()>& body);

// Ends such a body where the machine can't do what it needs: the test is skipped, but fails in CI.
[[noreturn]] void CannotRunHere(const std::string& reason);

void MountTmpfs(const fs::path& folder);
void BindMount(const fs::path& source, const fs::path& target);

// Another process, which holds a file open for as long as this object lives.
class Holder {
public:
    Holder(const fs::path& file, int flags);
    Holder(const Holder&) = delete;
    ~Holder();

private:
    pid_t process_;
};
