/*
 * Gives a test a temporary folder of its own, fills it with files and folders, and removes it at
 * the end. Snapshot sums up everything in it but the folders, so that two snapshots are equal only
 * if no file came, went or changed in the facts it records.
 */
#include "tests/support/scratch.h"

#include <fstream>
#include <sstream>

#include <sys/stat.h>

Scratch::Scratch() {
    // The path is resolved first, so no link lies on the way to the scratch folder. mkdtemp writes
    // the final name over the X characters in place.
    std::string name = fs::canonical(fs::temp_directory_path()) / "dustrake-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw disk::Failure();
    }
    root_ = name;
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path Scratch::File(const std::string& name, std::uintmax_t size) const {
    const fs::path file = root_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream{file}.close();
    // Growing a file this way leaves a hole where the file system allows it, so 5,000,000,000
    // bytes take up hardly any space.
    fs::resize_file(file, size);
    return file;
}

fs::path Scratch::Folder(const std::string& name) const {
    fs::create_directories(root_ / name);
    return root_ / name;
}

std::map<std::string, std::string> Scratch::Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        struct stat status{};
        // lstat describes a link itself and not its target, so a link swapped for a file shows.
        lstat(entry.path().c_str(), &status);
        if (!S_ISDIR(status.st_mode)) {
            std::ostringstream facts;
            // The inode number gives away a file replaced by a like one, and the change time a
            // mode that was altered and set back.
            facts << status.st_ino << ' ' << status.st_mode << ' ' << status.st_size << ' '
                  << status.st_ctim.tv_sec << '.' << status.st_ctim.tv_nsec;
            files[entry.path().lexically_relative(root_)] = facts.str();
        }
    }
    return files;
}

unsigned ModeOf(const fs::path& file) {
    return static_cast<unsigned>(fs::status(file).permissions());
}
