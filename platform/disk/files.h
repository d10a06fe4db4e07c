// Operations on the one regular file that a path names. None follows a link or enters another
// mount at any component of the path. Each throws Failure, having changed nothing, where it can't
// reach such a file or do its work.
#pragma once

#include "platform/disk/drives.h"

namespace disk {

// The size in bytes, read now.
std::int64_t FileLength(const Drives& drives, std::string_view path);

// Lets the owner write; no other mode bit changes. Leaves a file with other hard links as it is,
// since those share its mode.
void SetNormalAttributes(const Drives& drives, std::string_view path);

// Removes this one name. Fails while the file is open anywhere, as far as the kernel can tell: it
// can't for another owner's file, on a file system without leases, or on a network.
void DeleteFile(const Drives& drives, std::string_view path);

std::string ReadFile(const Drives& drives, std::string_view path);

// Not by path: the content of a file that came with the program, from beside the executable or
// from where the installation put it. Throws Failure if it is in neither place.
std::string ReadShippedFile(std::string_view name);

} // namespace disk
