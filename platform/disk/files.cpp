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
bool IsInUse(const Descriptor& handle) {
    const std::string path = PathOfHandle(handle);
    constexpr int flags = O_NONBLOCK | O_CLOEXEC;
    int opened = open(path.c_str(), O_RDONLY | flags);
    if (opened < 0 && errno == EACCES) {
        opened = open(path.c_str(), O_WRONLY | flags);
    }
    if (opened < 0) {
        // Somebody else holds a lease on it, or runs it.
        return errno == EWOULDBLOCK || errno == ETXTBSY;
    }
    const Descriptor file(opened);
    // Whoever opens the file during the lease has us signalled: by default with SIGIO, which ends
    // a program. SIGURG is ignored.
    if (fcntl(opened, F_SETSIG, SIGURG) != 0) {
        throw Failure();
    }
    return fcntl(opened, F_SETLEASE, F_WRLCK) != 0 && errno == EAGAIN;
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
    {
        // Closed before the name goes: a network file system keeps an open file under a new name.
        const Descriptor handle = folder.OpenBelow(name, O_PATH);
        RegularFileStatus(handle);
        if (!drives.Table()[drives.IndexOf(path)].onNetwork && IsInUse(handle)) {
            throw Failure(EBUSY);
        }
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
