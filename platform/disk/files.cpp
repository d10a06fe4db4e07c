#include "platform/disk/files.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace disk {
namespace {

// Opening by this path reaches the very file of a handle, whatever has become of its name.
std::string PathOfHandle(const Descriptor& handle) {
    return "/proc/self/fd/" + std::to_string(handle.Number());
}

struct stat RegularFileStatus(const Descriptor& handle) {
    const struct stat status = handle.Status();
    if (!S_ISREG(status.st_mode)) {
        throw Failure(EINVAL);
    }
    return status;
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

File::File(const Drives& drives, std::string_view path)
    : entry_(drives.OpenParent(path)),
      status_(entry_.folder.StatusOf(entry_.name.c_str(), AT_STATX_SYNC_AS_STAT)),
      onNetwork_(drives.Table()[drives.IndexOf(path)].onNetwork) {
    if (!S_ISREG(status_.stx_mode)) {
        throw Failure(ENOENT);
    }
}

std::string File::Content() const {
    return ContentOf(entry_.folder.OpenBelow(entry_.name, O_PATH));
}

void File::SetNormalAttributes() const {
    if ((status_.stx_mode & S_IWUSR) != 0) {
        return;
    }
    const Descriptor handle = entry_.folder.OpenBelow(entry_.name, O_PATH);
    const struct stat status = RegularFileStatus(handle);
    if (status.st_nlink == 1 &&
        chmod(PathOfHandle(handle).c_str(), (status.st_mode & ALLPERMS) | S_IWUSR) != 0) {
        throw Failure();
    }
}

void File::Delete() const {
    if (!onNetwork_ && IsInUse()) {
        throw Failure(EBUSY);
    }
    if (unlinkat(entry_.folder.Number(), entry_.name.c_str(), 0) != 0) {
        throw Failure();
    }
}

// The kernel grants a write lease only on a file that nobody else has open.
bool File::IsInUse() const {
    // Whoever opens the file during the lease has us sent SIGIO, which would end the program.
    [[maybe_unused]] static const auto once = std::signal(SIGIO, SIG_IGN);
    for (const int access : {O_RDONLY, O_WRONLY}) {
        try {
            const auto file = entry_.folder.OpenBelow(entry_.name, access | O_NONBLOCK | O_NOCTTY);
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
