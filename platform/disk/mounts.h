// Which of the machine's mounts are drives, and under which letters.
#pragma once

#include "platform/disk/drives.h"

namespace disk {

// "/" as C:, then from D: to Z: the mounts that hold people's files, in the order of their mount
// points. The mount of the current directory is among them, whatever it is. Touches no network or
// FUSE mount, so a dead one can't make it wait. Throws Failure on a kernel before Linux 5.8.
std::vector<Drive> MountedDrives();

} // namespace disk
