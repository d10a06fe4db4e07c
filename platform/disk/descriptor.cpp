/*
 * Opens files and folders with openat2 and ties each kernel descriptor number to an owner that
 * closes it. Open passes the raw result to the Descriptor constructor, which either takes
 * ownership or throws. A folder is opened first by its absolute path, and OpenBelow then descends
 * from that handle under stricter limits. The mount numbers read here let a caller tell whether
 * the folder it reached is still on the mount it expects.
 */
#include "platform/disk/descriptor.h"

#include "platform/disk/failure.h"

#include <climits>
#include <filesystem>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace disk {
namespace {

// STATX_MNT_ID_UNIQUE, which older headers lack.
constexpr unsigned UniqueMountId = 0x4000;

Descriptor Open(int folder, const std::string& path, int flags, std::uint64_t resolve) {
    open_how how{.flags = static_cast<unsigned>(flags | O_CLOEXEC), .mode = 0, .resolve = resolve};
    // Failure takes errno as its default argument, so nothing that could change errno may come
    // between this call and the constructor.
    return Descriptor(syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how));
}

std::uint64_t ReadMountId(const Descriptor& folder, unsigned kinds) {
    struct statx status{};
    if (statx(folder.Number(), "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, kinds, &status) != 0) {
        throw Failure();
    }
    // The kernel marks in stx_mask what it filled in. Either kind is enough: a kernel without
    // unique numbers still answers with the plain one.
    if ((status.stx_mask & kinds) == 0) {
        throw Failure(ENOSYS);
    }
    return status.stx_mnt_id;
}

} // namespace

Descriptor::Descriptor(long result) : number_(static_cast<int>(result)) {
    if (result < 0) {
        throw Failure();
    }
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // The old number moves to the other object, whose destructor closes it.
    std::swap(number_, other.number_);
    return *this;
}

Descriptor::~Descriptor() {
    if (number_ >= 0) {
        close(number_);
    }
}

struct stat Descriptor::Status() const {
    struct stat status{};
    if (fstat(number_, &status) != 0) {
        throw Failure();
    }
    return status;
}

struct statx Descriptor::StatusOf(const char* name, int sync) const {
    constexpr unsigned wanted = STATX_TYPE | STATX_MODE | STATX_SIZE;
    struct statx status{};
    // The all-zero result has no file type, so callers' tests for a regular file or a folder fail
    // without a separate error path.
    if (statx(number_, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | sync, wanted, &status) != 0 ||
        (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
        return {};
    }
    return status;
}

Descriptor Descriptor::OpenBelow(std::string_view path, int flags) const {
    constexpr std::uint64_t confined = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV;
    std::optional<Descriptor> step;
    const auto reached = [&] { return step ? step->number_ : number_; };
    // The kernel takes less than PATH_MAX bytes at a time.
    while (path.size() >= PATH_MAX) {
        // The cut is at most at 4095 with a PATH_MAX of 4096, so the piece and its closing null
        // byte just fit.
        const auto cut = path.rfind('/', PATH_MAX - 1);
        if (cut == std::string_view::npos) {
            throw Failure(ENAMETOOLONG);
        }
        // The previous step stays open until the next has been opened relative to it.
        step = Open(reached(), std::string(path.substr(0, cut)), O_PATH | O_DIRECTORY, confined);
        path.remove_prefix(cut + 1);
    }
    return Open(reached(), std::string(path), flags, confined);
}

Descriptor OpenFolder(const std::string& path) {
    return Open(AT_FDCWD, path, O_PATH | O_DIRECTORY, RESOLVE_NO_SYMLINKS);
}

std::uint64_t MountId(const Descriptor& folder) {
    return ReadMountId(folder, STATX_MNT_ID);
}

std::uint64_t LastingMountId(const Descriptor& folder) {
    return ReadMountId(folder, STATX_MNT_ID | UniqueMountId);
}

std::optional<std::string> WorkingDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::nullopt : std::optional(path.string());
}

bool IsWithin(std::string_view path, std::string_view folder) {
    // The byte after the prefix must end a name: "/homework" starts with "/home", but has "w"
    // there and is not within it.
    return path.starts_with(folder) &&
           (folder == "/" || path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace disk
