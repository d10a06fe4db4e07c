// Open files and folders, and the one way down from a folder. For use inside this room only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace disk {

class Descriptor {
public:
    // Takes the result of a call that opens; throws Failure if that call failed.
    explicit Descriptor(long result);
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int Number() const { return number_; }
    struct stat Status() const;

    // Of an entry of this folder, which is not followed or opened; all zero if it is out of reach
    // or the start of another mount. sync is one of the AT_STATX_ flags.
    struct statx StatusOf(const char* name, int sync) const;

    // Opens a "/"-separated path of any length below this folder. Throws Failure where any of its
    // components is a link or the start of another mount.
    Descriptor OpenBelow(std::string_view path, int flags) const;

private:
    int number_;
};

struct FolderEntry {
    Descriptor folder;
    // In its Linux form.
    std::string name;
};

// Opens a handle on the folder at an absolute Linux path that leads through no link.
Descriptor OpenFolder(const std::string& path);

// The number by which the kernel's mount table knows the mount of an open folder. The kernel gives
// it to another mount once this one is gone.
std::uint64_t MountId(const Descriptor& folder);

// A number that no later mount gets, where the kernel has such (Linux 6.8); MountId elsewhere.
std::uint64_t LastingMountId(const Descriptor& folder);

// The process's current directory as a Linux path; nothing if it is gone.
std::optional<std::string> WorkingDirectory();

// Whether an absolute Linux path is the given folder or lies below it, by its text alone.
bool IsWithin(std::string_view path, std::string_view folder);

} // namespace disk
