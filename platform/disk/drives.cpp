/*
 * Translates between lettered paths and Linux ones, and opens what the former name. The letter
 * selects a table row, OpenRoot supplies a checked handle on that drive's root, and the rest of
 * the path, converted by BelowRoot, is opened below it. The rows of roots_ match those of table_
 * by index and remember which mount was seen. The count of living Holds decides whether root
 * handles are kept between calls.
 */
#include "platform/disk/drives.h"

#include "platform/disk/ascii.h"
#include "platform/disk/descriptor.h"

#include <algorithm>

#include <fcntl.h>

namespace disk {
namespace {

// The Linux path, relative to its drive's root, that a path names; "." for the root itself.
std::string BelowRoot(std::string_view path) {
    if (path.size() < 3 || path.substr(1, 2) != ":\\" || path.find('\0') != std::string::npos) {
        throw Failure(EINVAL);
    }
    path.remove_prefix(path.substr(3).starts_with('\\') ? 4 : 3);
    if (path.empty()) {
        return ".";
    }
    // The "<=" grants one more round after a final "\", where the name is empty: "D:\a\" leaves
    // "a\", and the round at 2 refuses it.
    for (std::size_t start = 0; start <= path.size();) {
        const auto name = path.substr(start, path.find('\\', start) - start);
        if (name.empty() || name == "." || name == "..") {
            throw Failure(EINVAL);
        }
        start += name.size() + 1;
    }
    return SwapSlashes(path);
}

} // namespace

std::string Drive::Text() const {
    return LowerCase(letter) + (": [" + mountPoint + "]");
}

Drive DriveAt(char letter, const std::string& folder) {
    return {.letter = letter, .mountPoint = folder, .mountId = MountId(OpenFolder(folder))};
}

// roots_ takes its size from table_, not from the moved parameter; this relies on table_ being
// declared first.
Drives::Drives(std::vector<Drive> table) : table_(std::move(table)), roots_(table_.size()) {}

Drives::Hold::Hold(const Drives& drives) : drives_(drives) {
    ++drives_.holds_;
}

Drives::Hold::~Hold() {
    // Holds may overlap, so only the last one to go drops the handles. The noted mount numbers
    // stay for later checks.
    if (--drives_.holds_ == 0) {
        for (Root& root : drives_.roots_) {
            root.held.reset();
        }
    }
}

std::size_t Drives::IndexOf(std::string_view text) const {
    const char letter = text.empty() ? '\0' : UpperCase(text.front());
    const auto drive = std::ranges::find(table_, letter, &Drive::letter);
    if (drive == table_.end()) {
        throw Failure(ENODEV);
    }
    return static_cast<std::size_t>(drive - table_.begin());
}

std::string Drives::CurrentDirectory() const {
    const std::string directory = WorkingDirectory().value_or("");
    const Drive* holder = nullptr;
    for (const Drive& drive : table_) {
        // Mount points nest, and the longest one wins: /home/a lies within both "/" and "/home",
        // and belongs to the latter.
        if (IsWithin(directory, drive.mountPoint) &&
            (holder == nullptr || drive.mountPoint.size() > holder->mountPoint.size())) {
            holder = &drive;
        }
    }
    if (holder == nullptr) {
        return RootOf("C");
    }
    // Cutting "/home" from "/home/a" leaves "/a", while cutting "/" leaves "home/a"; so a slash is
    // removed only if there is one.
    std::string_view below = std::string_view(directory).substr(holder->mountPoint.size());
    below.remove_prefix(below.starts_with('/') ? 1 : 0);
    const std::string root = RootOf({&holder->letter, 1});
    std::string path = root + SwapSlashes(below);
    try {
        // Both handles are dropped at once; opening them is the test. The root needs its own,
        // since a folder can be readable below a root that is not.
        OpenListing(root);
        OpenListing(path);
        return path;
    } catch (const Failure&) {
        return RootOf("C");
    }
}

Descriptor Drives::OpenListing(std::string_view path) const {
    // Looking up the "." takes the permission to enter the folder.
    return OpenRoot(path)->OpenBelow(BelowRoot(path) + "/.", O_RDONLY | O_DIRECTORY);
}

FolderEntry Drives::OpenParent(std::string_view path) const {
    const std::string below = BelowRoot(path);
    const auto cut = below.rfind('/');
    const std::string folder = cut == std::string::npos ? "." : below.substr(0, cut);
    // Without a "/", cut is npos and cut + 1 wraps to 0, so the whole text is the name.
    return {OpenRoot(path)->OpenBelow(folder, O_PATH | O_DIRECTORY), below.substr(cut + 1)};
}

std::shared_ptr<const Descriptor> Drives::OpenRoot(std::string_view path) const {
    const std::size_t index = IndexOf(path);
    const Drive& drive = table_[index];
    Root& root = roots_[index];
    if (root.held) {
        return root.held;
    }
    auto opened = std::make_shared<const Descriptor>(OpenFolder(drive.mountPoint));
    const std::uint64_t found = LastingMountId(*opened);
    // The first use compares with the number in the drive table; later uses compare with the
    // lasting number noted then.
    if (root.lastingId ? found != *root.lastingId : MountId(*opened) != drive.mountId) {
        throw Failure(ENODEV);
    }
    // Reached only after the check, so a refused mount is never noted or held.
    root = {found, holds_ > 0 ? opened : nullptr};
    return opened;
}

std::string RootOf(std::string_view text) {
    return std::string(text.substr(0, 1)) + ":\\";
}

std::string_view ParentOf(std::string_view path) {
    // The minimum of 3 keeps the root's "\": "D:\a" gives "D:\", and "D:\a\b" gives "D:\a".
    return path.substr(0, std::max<std::size_t>(path.rfind('\\'), 3));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    return std::move(path.append(folder).append(folder.ends_with('\\') ? "" : "\\").append(name));
}

std::string SwapSlashes(std::string_view text) {
    std::string swapped(text);
    for (char& c : swapped) {
        c = c == '/' ? '\\' : c == '\\' ? '/' : c;
    }
    return swapped;
}

} // namespace disk
