// A scratch folder that serves as a drive, so that no test can delete anything else.
#pragma once

#include "platform/disk/drives.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    ~Scratch();

    const fs::path& Root() const { return root_; }
    fs::path operator/(const std::string& name) const { return root_ / name; }
    disk::Drive As(char letter) const { return disk::DriveAt(letter, root_); }

    // Each makes the folders on the way too.
    fs::path File(const std::string& name, std::uintmax_t size = 0) const;
    fs::path Folder(const std::string& name) const;

    // Every file and link below the root, with all that a change to it would alter.
    std::map<std::string, std::string> Snapshot() const;

private:
    fs::path root_;
};

unsigned ModeOf(const fs::path& file);
