#include "platform/disk/files.h"

#include "platform/disk/descriptor.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace disk {
namespace {

struct stat RegularFileStatus(const Descriptor& handle) {
    const struct stat status = handle.Status();
    if (!S_ISREG(status.st_mode)) {
        throw Failure(EINVAL);
    }
    return status;
}

// A path that leads to the very file of a handle, whatever has become of its name.
std::string PathOfHandle(const Descriptor& handle) {
    return "/proc/self/fd/" + std::to_string(handle.Number());
}

// The kernel grants a write lease only on a file that nobody else has open.
bool IsInUse(const Descriptor& folder, const std::string& name) {
    // Whoever opens the file during the lease has us sent SIGIO, which would end the program.
    [[maybe_unused]] static const auto once = std::signal(SIGIO, SIG_IGN);
    for (const int access : {O_RDONLY, O_WRONLY}) {
        try {
            const Descriptor file = folder.OpenBelow(name, access | O_NONBLOCK | O_NOCTTY);
            return fcntl(file.Number(), F_SETLEASE, F_WRLCK) != 0 && errno == EAGAIN;
        } catch (const Failure& failure) {
            // Without permission the kernel can't tell. Any other refusal stops the deletion:
            // somebody holds a lease on the file, or runs it, or has just swapped it.
            if (failure.code().value() != EACCES) {
                throw;
            }
        }
    }
    return false;
}

std::string ContentOf(const Descriptor& handle) {
    RegularFileStatus(handle);
    const Descriptor file(open(PathOfHandle(handle).c_str(), O_RDONLY | O_CLOEXEC));
    std::string content;
    char buffer[8192];
    while (const ssize_t size = read(file.Number(), buffer, sizeof buffer)) {
        if (size < 0) {
            throw Failure();
        }
        content.append(buffer, static_cast<std::size_t>(size));
    }
    return content;
}

} // namespace

std::int64_t FileLength(const Drives& drives, std::string_view path) {
    return RegularFileStatus(drives.OpenHandle(path)).st_size;
}

void SetNormalAttributes(const Drives& drives, std::string_view path) {
    const Descriptor handle = drives.OpenHandle(path);
    const struct stat status = RegularFileStatus(handle);
    if ((status.st_mode & S_IWUSR) != 0 || status.st_nlink > 1) {
        return;
    }
    if (chmod(PathOfHandle(handle).c_str(), (status.st_mode & ALLPERMS) | S_IWUSR) != 0) {
        throw Failure();
    }
}

void DeleteFile(const Drives& drives, std::string_view path) {
    const auto [folder, name] = drives.OpenParent(path);
    if (folder.TypeOf(name.c_str()) != S_IFREG) {
        throw Failure(ENOENT);
    }
    if (!drives.Table()[drives.IndexOf(path)].onNetwork && IsInUse(folder, name)) {
        throw Failure(EBUSY);
    }
    if (unlinkat(folder.Number(), name.c_str(), 0) != 0) {
        throw Failure();
    }
}

std::string ReadFile(const Drives& drives, std::string_view path) {
    return ContentOf(drives.OpenHandle(path));
}

std::string ReadShippedFile(std::string_view name) {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) {
        throw Failure(error.value());
    }
    int opened = open((folder / name).c_str(), O_PATH | O_CLOEXEC);
    if (opened < 0) {
        opened = open((folder / DATA_FROM_EXECUTABLE / name).c_str(), O_PATH | O_CLOEXEC);
    }
    return ContentOf(Descriptor(opened));
}

} // namespace disk
