// The folder list and the file list. Both start in the current directory, give their entries in
// byte order, and never list, follow or open a link, a FIFO, a socket or a device.
#pragma once

#include "platform/disk/drives.h"
#include "platform/disk/patterns.h"

#include <functional>

namespace disk {

// The subfolders of one folder, hidden ones included. A folder on which something else is mounted
// is listed, but can't be entered.
class FolderList {
public:
    explicit FolderList(const Drives& drives);

    // Begins with a capital; only a root ends in "\".
    const std::string& Path() const { return path_; }

    // Moves there and reads the folder anew; throws Failure and stays if it can't be read.
    // A path followed by "\.." names the parent, which for a root is the root. Going back that way
    // to the folder from which the list came reads nothing and can't fail: the entries are those
    // of before, so that a caller's index stays good.
    void SetPath(std::string_view path);

    std::size_t Count() const { return trail_.back().size(); }
    // The full path of a subfolder.
    std::string Entry(std::size_t index) const;

private:
    const Drives& drives_;
    std::string path_;
    // The subfolders' names of each folder on the way here, and last those of this one.
    std::vector<std::vector<std::string>> trail_;
};

// The regular files of one folder that match a pattern list, each once. A file on which another is
// mounted is not of this drive, and is left out.
class FileList {
public:
    explicit FileList(const Drives& drives);

    const std::string& Path() const { return path_; }

    // Reads the folder anew and raises OnPathChange, also where the path is the same.
    // Throws Failure, with nothing changed or raised, if the folder can't be read.
    void SetPath(std::string_view path);

    // Reads the folder anew; raises nothing. Never fails, lest a caller go on with the pattern of
    // before: where the folder can't be read, the list is empty. "*.*" until set.
    void SetPattern(std::string_view patternList);

    std::size_t Count() const { return names_.size(); }
    // A file's bare name.
    const std::string& Entry(std::size_t index) const { return names_.at(index); }

    std::function<void()> OnPathChange;

private:
    const Drives& drives_;
    std::string path_;
    PatternList patterns_{""};
    std::vector<std::string> names_;
};

} // namespace disk
