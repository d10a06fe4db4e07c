// Lettered drives, and the paths that name their files.
//
// With /home as drive D:, /home/a/x.tmp is "D:\a\x.tmp". A "\" within a name is written "/", the
// one character that no name can hold; every other byte stands for itself. So each name can be
// written, and each path names one file.
#pragma once

#include "platform/disk/failure.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace disk {

class Descriptor;
struct FolderEntry;

struct Drive {
    char letter;
    std::string mountPoint;
    // The drive can be read only while this mount is the one at the mount point.
    std::uint64_t mountId;
    bool onNetwork = false;

    // As in "d: [/home]".
    std::string Text() const;
};

// A drive whose root is the given folder, on the mount that holds it now. Throws Failure.
Drive DriveAt(char letter, const std::string& folder);

// The drives of one run of the program. Outside a Hold it keeps nothing open, so that any drive
// can be unmounted.
class Drives {
public:
    // For a long run of operations: while it lives, a drive's root is opened and checked once and
    // not for each of them. The drive is busy for that time.
    class Hold {
    public:
        explicit Hold(const Drives& drives);
        Hold(const Hold&) = delete;
        ~Hold();

    private:
        const Drives& drives_;
    };

    explicit Drives(std::vector<Drive> table);

    const std::vector<Drive>& Table() const { return table_; }

    // The place in the table of the drive whose letter, in either case, begins the text.
    // Throws Failure if there is none.
    std::size_t IndexOf(std::string_view text) const;

    // The path of the current directory; "C:\" if it or its drive's root is gone or unreadable.
    std::string CurrentDirectory() const;

    // For this room: these open what a path names, through no link and into no other mount. They
    // throw Failure, also for a path with an empty name, "." or ".." in it. Only the root's "\"
    // may be doubled.
    //
    // A folder that may be both entered and read.
    Descriptor OpenListing(std::string_view path) const;
    // The folder that holds the path's last name, and that name.
    FolderEntry OpenParent(std::string_view path) const;

private:
    struct Root {
        // Noted at the first use, so that another disk mounted in its place is not taken for it.
        std::optional<std::uint64_t> lastingId;
        std::shared_ptr<const Descriptor> held;
    };

    std::shared_ptr<const Descriptor> OpenRoot(std::string_view path) const;

    std::vector<Drive> table_;
    mutable std::vector<Root> roots_;
    mutable int holds_ = 0;
};

// The root of the drive whose letter begins the text: its first character and ":\".
std::string RootOf(std::string_view text);

// The folder that holds what a path names, by its text alone; of a root, the root.
std::string_view ParentOf(std::string_view path);

// A folder's path and a name, joined by exactly one "\".
std::string JoinPath(std::string_view folder, std::string_view name);

// Turns a name, or a run of names, from its Linux form into its form in a path, and back.
std::string SwapSlashes(std::string_view text);

} // namespace disk
