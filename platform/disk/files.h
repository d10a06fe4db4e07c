// Operations on the one regular file that a path names.
#pragma once

#include "platform/disk/descriptor.h"
#include "platform/disk/drives.h"

namespace disk {

// Made for the moment of its use, not kept. Nothing here follows a link or enters another mount at
// any component of the path, and each step throws Failure, having changed nothing, if it fails.
class File {
public:
    // Fails unless a regular file is there. All later steps work in the folder that it opens, so
    // a swap at the last instant can cost no more than this one name.
    File(const Drives& drives, std::string_view path);

    // In bytes.
    std::int64_t Length() const { return static_cast<std::int64_t>(status_.stx_size); }

    std::string Content() const;

    // Lets the owner write; no other mode bit changes. Leaves a file with other hard links as it
    // is, since those share its mode.
    void SetNormalAttributes() const;

    // Removes this one name. Fails while the file is open anywhere, as far as the kernel can tell:
    // it can't for another owner's file, on a file system without leases, or on a network.
    void Delete() const;

private:
    bool IsInUse() const;

    FolderEntry entry_;
    struct statx status_;
    bool onNetwork_;
};

// The content of a file that came with the program, from beside the executable or
// from where the installation put it. Throws Failure if it is in neither place.
std::string ReadShippedFile(std::string_view name);

} // namespace disk
