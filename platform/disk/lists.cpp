/*
 * Reads folders entry by entry and keeps the names that the folder list and the file list offer.
 * ReadNames does the reading, sorting and conversion for both, while ReadSubfolders and ReadFiles
 * supply the test that picks entries. FolderList keeps a stack of name lists, one for each level
 * it came down, and FileList keeps one list with the path and patterns that produced it. Both open
 * folders through the shared Drives, which must outlive them.
 */
#include "platform/disk/lists.h"

#include "platform/disk/ascii.h"
#include "platform/disk/descriptor.h"

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>

namespace disk {
namespace {

constexpr std::string_view Up = "\\..";

// Asks no server: the entry may be the mount point of a dead one.
int TypeOf(const Descriptor& folder, const char* name) {
    return folder.StatusOf(name, AT_STATX_DONT_SYNC).stx_mode & S_IFMT;
}

// The names, in their form in a path, of the folder's entries for which wanted(name, type) holds.
template <typename Test>
std::vector<std::string> ReadNames(const Descriptor& folder, Test wanted) {
    std::vector<std::string> names;
    // The kernel's records are read in place, hence the alignment. A size of 0 ends the reading.
    alignas(dirent64) char buffer[32768];
    while (const ssize_t size = getdents64(folder.Number(), buffer, sizeof buffer)) {
        if (size < 0) {
            throw Failure();
        }
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            // Records vary in length, so each one tells where the next begins.
            offset += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name != "." && name != ".." && wanted(entry->d_name, entry->d_type)) {
                names.push_back(SwapSlashes(name));
            }
        }
    }
    // A name that is removed and made again during the reading can come twice.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> ReadSubfolders(const Descriptor& folder) {
    return ReadNames(folder, [&](const char* name, unsigned char type) {
        // Some file systems report no type in the listing; only then is the entry itself looked
        // up.
        return type == DT_DIR || (type == DT_UNKNOWN && TypeOf(folder, name) == S_IFDIR);
    });
}

std::vector<std::string> ReadFiles(const Descriptor& folder, const PatternList& patterns) {
    return ReadNames(folder, [&](const char* name, unsigned char type) {
        // The pattern is tested before the costlier lookup. That lookup is made even for a known
        // regular file, because it comes back zero for one that is mounted over.
        return (type == DT_REG || type == DT_UNKNOWN) && patterns.Matches(name) &&
               TypeOf(folder, name) == S_IFREG;
    });
}

} // namespace

FolderList::FolderList(const Drives& drives)
    : drives_(drives), path_(drives.CurrentDirectory()), trail_(1) {
    // trail_ already has one empty list, so Count and Entry have a last level to use even if this
    // fails.
    try {
        trail_.back() = ReadSubfolders(drives_.OpenListing(path_));
    } catch (const Failure&) {
        // Not even C: can be read: the list starts empty.
    }
}

void FolderList::SetPath(std::string_view path) {
    const bool up = path.ends_with(Up);
    // From "D:\a\.." this leaves "D:\a", whose parent is "D:\". For a root the text is "D:\\..",
    // which leaves "D:\".
    path.remove_suffix(up ? Up.size() : 0);
    std::string target(up ? ParentOf(path) : path);
    // With more than one level on the trail, the one below the last holds the parent's names, so
    // dropping the last is enough.
    if (up && path == path_ && trail_.size() > 1) {
        trail_.pop_back();
    } else {
        // Reading comes before any member changes; a throw here leaves path and trail as they
        // were.
        auto names = ReadSubfolders(drives_.OpenListing(target));
        target.front() = UpperCase(target.front());
        // Only a step into a direct subfolder extends the trail. The first test also catches a
        // root, which is its own parent and would otherwise be stacked on itself.
        if (target == path_ || ParentOf(target) != path_) {
            trail_.clear();
        }
        trail_.push_back(std::move(names));
    }
    path_ = std::move(target);
}

std::string FolderList::Entry(std::size_t index) const {
    return JoinPath(path_, trail_.back().at(index));
}

FileList::FileList(const Drives& drives) : drives_(drives), path_(drives.CurrentDirectory()) {
    SetPattern("*.*");
}

void FileList::SetPath(std::string_view path) {
    // If this throws, names and path still belong together. The handler runs last, so it sees the
    // new state.
    names_ = ReadFiles(drives_.OpenListing(path), patterns_);
    path_ = path;
    if (OnPathChange) {
        OnPathChange();
    }
}

void FileList::SetPattern(std::string_view patternList) {
    // The new patterns are kept even if the reading fails, and apply to the next SetPath.
    patterns_ = PatternList(patternList);
    try {
        names_ = ReadFiles(drives_.OpenListing(path_), patterns_);
    } catch (const Failure&) {
        names_.clear();
    }
}

} // namespace disk
