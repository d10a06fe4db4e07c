/*
 * Builds the drive table from the kernel's mount table. ReadMountTree turns the text into a map,
 * and WayTo uses it to replay how the kernel would walk a path from mount to mount, without
 * touching the disk. MountedDrives asks it which mounts can be reached, drops those of the system
 * and those on single files, and hands out letters. The mount of "/" comes first, because every
 * walk starts from its number.
 */
#include "platform/disk/mounts.h"

#include "platform/disk/descriptor.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fcntl.h>

namespace disk {
namespace {

// The kernel's pseudo file systems and package images.
constexpr std::string_view SystemTypes[] = {
    "autofs",     "binder",     "binfmt_misc", "bpf",           "cgroup",          "cgroup2",
    "configfs",   "cpuset",     "debugfs",     "devpts",        "devtmpfs",        "efivarfs",
    "functionfs", "fuse.lxcfs", "fusectl",     "fuse.snapfuse", "fuse.squashfuse", "hugetlbfs",
    "mqueue",     "nfsd",       "nsfs",        "proc",          "pstore",          "resctrl",
    "rpc_pipefs", "securityfs", "selinuxfs",   "squashfs",      "sysfs",           "tracefs"};

constexpr std::string_view NetworkTypes[] = {"9p",    "afs",   "beegfs", "ceph",  "cifs",  "coda",
                                             "gfs2",  "gpfs",  "lustre", "ncpfs", "nfs",   "nfs4",
                                             "ocfs2", "pvfs2", "smb3",   "smbfs", "vboxsf"};

constexpr std::string_view SystemFolders[] = {"/proc", "/sys", "/dev", "/run"};

struct Mount {
    std::uint64_t id = 0;
    std::uint64_t parent = 0;
    std::string point;
    std::string type;
};

// Each mount by its parent and its mount point.
using MountTree = std::map<std::pair<std::uint64_t, std::string>, Mount>;

// The mount table writes blanks, line breaks and "\" as "\" and three octal digits.
std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // In "My\040Disk" the digits 040 are octal for 32, a blank, which gives "My Disk". The
        // loop's own step passes the "\", and the added 3 pass the digits.
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

MountTree ReadMountTree() {
    MountTree tree;
    std::ifstream table("/proc/self/mountinfo");
    for (std::string line; std::getline(table, line);) {
        // "id parent device root point options... - type ...", apart by blanks and nothing else.
        std::vector<std::string> fields;
        std::istringstream words(line);
        for (std::string word; std::getline(words, word, ' ');) {
            fields.push_back(word);
        }
        const auto dash = std::ranges::find(fields, "-");
        // The number of fields before the dash varies, so the type is found from the dash. Shorter
        // lines are skipped, which keeps the indexes below in range.
        if (dash - fields.begin() >= 6 && fields.end() - dash >= 2) {
            const Mount mount{std::stoull(fields[0]), std::stoull(fields[1]), Unescape(fields[4]),
                              dash[1]};
            tree[{mount.parent, mount.point}] = mount;
        }
    }
    return tree;
}

// The mounts that the kernel would step into on its way from "/" to a path; the last one holds it.
std::vector<const Mount*> WayTo(const std::string& path, const MountTree& tree,
                                std::uint64_t from) {
    std::vector<const Mount*> way;
    // For "/home/a" the rounds try "/home" and then "/home/a". For "/" there is no round, so the
    // way is empty.
    for (std::size_t end = 1; end < path.size();) {
        end = std::min(path.find('/', end + 1), path.size());
        const std::string folder = path.substr(0, end);
        // Mounts can be stacked on one folder, each the parent of the next. If 30 lies on 25 at
        // /home and 31 on 30, the loop takes 30, then finds 31 under the same folder.
        for (auto next = tree.find({from, folder}); next != tree.end();
             next = tree.find({from, folder})) {
            way.push_back(&next->second);
            from = next->second.id;
        }
    }
    return way;
}

bool IsOnNetwork(const Mount* mount) {
    return std::ranges::count(NetworkTypes, mount->type) != 0;
}

// A FUSE file system is served by an ordinary process, which can hang just as a remote server can.
bool MayNeverAnswer(const Mount* mount) {
    return IsOnNetwork(mount) || mount->type.starts_with("fuse") || mount->type == "virtiofs";
}

bool BelongsToTheSystem(const Mount& mount) {
    const auto holdsIt = [&](std::string_view folder) { return IsWithin(mount.point, folder); };
    // /run/media is where desktops mount removable disks, so it is excepted from /run. The test of
    // the type still applies there.
    return std::ranges::count(SystemTypes, mount.type) != 0 ||
           (std::ranges::any_of(SystemFolders, holdsIt) && !holdsIt("/run/media"));
}

bool IsSingleFile(const Mount& mount) {
    struct stat status{};
    // A mount whose status can't be read counts as no single file, and so stays a candidate.
    return fstatat(AT_FDCWD, mount.point.c_str(), &status, AT_NO_AUTOMOUNT) == 0 &&
           !S_ISDIR(status.st_mode);
}

} // namespace

std::vector<Drive> MountedDrives() {
    std::vector<Drive> drives{DriveAt('C', "/")};
    const std::uint64_t root = drives.front().mountId;
    const MountTree tree = ReadMountTree();
    const auto wayToStart = WayTo(WorkingDirectory().value_or("/"), tree, root);
    // Null means that the current directory lies on the mount of "/", which is C: already.
    const Mount* const start = wayToStart.empty() ? nullptr : wayToStart.back();

    std::vector<const Mount*> chosen;
    for (const auto& [place, mount] : tree) {
        // DriveAt leaves onNetwork false; whether C: is on a network is known only once its own
        // line turns up in the table.
        drives.front().onNetwork |= mount.id == root && IsOnNetwork(&mount);
        const auto way = WayTo(mount.point, tree, root);
        // If the walk to a mount's own point ends in another mount, that one covers it. The mount
        // of "/" has an empty way and is dropped here too, so it gets no second letter.
        const bool hidden = way.empty() || way.back() != &mount;
        if (&mount != start && !hidden && !BelongsToTheSystem(mount) &&
            (std::ranges::any_of(way, MayNeverAnswer) || !IsSingleFile(mount))) {
            chosen.push_back(&mount);
        }
    }

    // D to Z makes 23 letters. With a start mount, 22 go to the others and one is kept for it.
    constexpr std::size_t letters = 'Z' - 'C';
    std::ranges::sort(chosen, {}, &Mount::point);
    chosen.resize(std::min(chosen.size(), start != nullptr ? letters - 1 : letters));
    if (start != nullptr) {
        // Inserted after the cut, the start mount can't be among those dropped, and upper_bound
        // keeps the order by mount point.
        chosen.insert(std::ranges::upper_bound(chosen, start->point, {}, &Mount::point), start);
    }
    for (const Mount* mount : chosen) {
        const auto letter = static_cast<char>(drives.back().letter + 1);
        // The drive copies the mount point, so the table outlives the tree that chosen points
        // into.
        drives.push_back({letter, mount->point, mount->id, IsOnNetwork(mount)});
    }
    return drives;
}

} // namespace disk
