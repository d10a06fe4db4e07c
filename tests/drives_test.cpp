/*
 * Tests the disk classes against real mounts: which ones become drives, how they are lettered, and
 * what happens when one is dead, unreadable, covered by another or gone. Tests that mount do so
 * within InMountNamespace. Some take their drives from MountedDrives(), while others make a drive
 * of a scratch folder, so that letters and contents are known beforehand. Failures are expected as
 * disk::Failure, and files outside the drive must come through unchanged.
 */
#include "platform/disk/files.h"
#include "platform/disk/lists.h"
#include "platform/disk/mounts.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace disk;

namespace {

// The mount points of the machine's drives that lie in a folder, relative to it.
Texts DrivesIn(const fs::path& folder) {
    Texts points;
    for (const Drive& drive : MountedDrives()) {
        // The added slash leaves out the folder itself and siblings whose names merely begin
        // alike.
        if (drive.mountPoint.starts_with(folder.string() + "/")) {
            points.push_back(fs::path(drive.mountPoint).lexically_relative(folder));
        }
    }
    return points;
}

TEST(Drives, AreTheVisibleMountsThatHoldPeoplesFiles) {
    const Scratch scratch;
    InMountNamespace([&] {
        // The order matters: "over" is mounted after "over/hidden" and covers it, whereas "z/in"
        // comes after "z" and stays visible. "twice" is stacked on itself and must be listed once.
        // The odd name holds a space, a backslash and line-end characters, which must all come
        // back intact.
        for (const char* point :
             {"z", "a b\\\r\n", "twice", "twice", "over/hidden", "over", "z/in"}) {
            MountTmpfs(scratch / point);
        }
        // A bound folder counts as a drive; the bound file and the devpts mount below don't.
        BindMount(scratch.Folder("source"), scratch.Folder("bound"));
        BindMount(scratch.File("one"), scratch.File("file"));
        ASSERT_EQ(mount("none", scratch.Folder("pseudo").c_str(), "devpts", 0, nullptr), 0);
        EXPECT_EQ(DrivesIn(scratch.Root()),
                  (Texts{"a b\\\r\n", "bound", "over", "twice", "z", "z/in"}));

        char letter = 'C';
        const Drives drives(MountedDrives());
        EXPECT_EQ(drives.Table().front().Text(), "c: [/]");
        for (const Drive& drive : drives.Table()) {
            // Letters follow the table's order from C without a gap, and the root comes first.
            EXPECT_EQ(drive.letter, letter++);
            if (drive.mountPoint == scratch / "twice") {
                // Written by path, the file lands in the upper of the two stacked mounts; reading
                // 7 bytes through the drive proves that it reaches the same one.
                scratch.File("twice/x", 7);
                EXPECT_EQ(File(drives, RootOf(drive.Text()) + "x").Length(), 7);
            }
        }

        // Within /run, what is mounted below /run/media counts. "mediator" begins with the same
        // letters and would slip through a comparison that ignored the end of the folder's name.
        for (const char* point : {"/run", "/run/user/1", "/run/media/me/stick", "/run/mediator"}) {
            MountTmpfs(point);
        }
        EXPECT_EQ(DrivesIn("/run"), Texts{"media/me/stick"});
        EXPECT_EQ(DrivesIn("/dev"), Texts{});
    });
}

TEST(Drives, IncludeTheMountOfTheCurrentDirectoryWhateverItIs) {
    const Scratch scratch;
    InMountNamespace([&] {
        // Forty mounts are more than the 24 letters from C to Z can hold. The current directory
        // lies in the last of them, which must still get a letter.
        for (int i = 10; i < 50; ++i) {
            MountTmpfs(scratch / std::to_string(i));
        }
        fs::current_path(scratch.Folder("49/a\\b"));
        const Drives crowded(MountedDrives());
        EXPECT_EQ(crowded.Table().size(), 24U);
        // A backslash separates folders in these paths, so one inside a Linux name appears as a
        // slash, which no such name can contain.
        EXPECT_EQ(crowded.CurrentDirectory(), "Z:\\a/b");

        // /proc is no place for people's files, but it gets a drive because the current directory
        // is in it.
        fs::current_path("/proc/sys");
        const Drives pseudo(MountedDrives());
        EXPECT_EQ(pseudo.Table()[pseudo.IndexOf(pseudo.CurrentDirectory())].mountPoint, "/proc");
    });
}

TEST(Drives, AreListedWithoutWaitingForADeadMount) {
    const Scratch scratch;
    InMountNamespace([&] {
        // No server ever answers on this connection.
        const std::string options =
            "rootmode=40000,user_id=0,group_id=0,fd=" + std::to_string(open("/dev/fuse", O_RDWR));
        if (mount("far", scratch.Folder("dead").c_str(), "fuse.sshfs", 0, options.c_str()) != 0) {
            CannotRunHere("This machine forbids FUSE mounts.");
        }
        // The listing must name the mount without asking it anything, since a request would wait
        // for an answer that never comes.
        EXPECT_EQ(DrivesIn(scratch.Root()), Texts{"dead"});
        const Drives drives({scratch.As('C')});
        // Seen from the drive above it, the mount point is refused at once instead of being
        // entered.
        EXPECT_THROW(FolderList(drives).SetPath("C:\\dead"), Failure);
    });
}

TEST(Drives, StartOnCWhereTheCurrentDirectoryOrItsRootIsOutOfReach) {
    // Permission bits don't stop root, so the test needs a user whom they bind.
    AsOrdinaryUser([] {
        const Scratch c;
        const Scratch d;
        const Drives drives({c.As('C'), d.As('D')});
        fs::current_path(d.Root());
        EXPECT_EQ(drives.CurrentDirectory(), "D:\\");
        fs::current_path(d.Folder("a/b"));
        EXPECT_EQ(drives.CurrentDirectory(), "D:\\a\\b");
        for (const fs::path& folder : {d.Root(), d / "a/b"}) {
            // Execute without read lets a path lead through the folder but doesn't let it be
            // listed. The loop does this first to the drive's root and then to the current
            // directory; either is enough to fall back to C.
            fs::permissions(folder, fs::perms::owner_exec);
            EXPECT_EQ(drives.CurrentDirectory(), "C:\\");
            fs::permissions(folder, fs::perms::owner_all);
        }
        fs::remove(d / "a/b");
        EXPECT_EQ(drives.CurrentDirectory(), "C:\\");
    });
}

TEST(Drives, EndWhereAnotherMountBegins) {
    const Scratch scratch;
    const Scratch other;
    InMountNamespace([&] {
        const fs::path foreign = other.File("x.tmp");
        // Read-only, so that SetNormalAttributes would have something to change if it got through.
        fs::permissions(foreign, fs::perms::owner_read);
        BindMount(other.Root(), scratch.Folder("bound"));
        BindMount(foreign, scratch.File("file.tmp"));
        const auto before = other.Snapshot();

        const Drives drives({scratch.As('C')});
        EXPECT_THROW(FolderList(drives).SetPath("C:\\bound"), Failure);
        // file.tmp lies in the drive's root, but as a mount of its own it isn't listed.
        EXPECT_EQ(FileList(drives).Count(), 0U);
        for (const char* path : {"C:\\bound\\x.tmp", "C:\\file.tmp"}) {
            EXPECT_THROW(File(drives, path).Length(), Failure);
            EXPECT_THROW(File(drives, path).SetNormalAttributes(), Failure);
            EXPECT_THROW(File(drives, path).Delete(), Failure);
        }
        EXPECT_EQ(other.Snapshot(), before);
    });
}

TEST(Drives, CanBeUnmountedAndAreThenUnreadable) {
    const Scratch scratch;
    InMountNamespace([&] {
        // Made before the mount covers it, this file appears at the same path again after the
        // unmounting. A deletion meant for the stick must not hit it.
        const fs::path beneath = scratch.File("stick/x.tmp");
        MountTmpfs(scratch / "stick");
        scratch.Folder("stick/a");
        const Drives used({DriveAt('C', scratch / "stick")});
        // Has the same table, but nothing is read through it before the unmounting; both cases
        // must fail alike.
        const Drives unused(used.Table());
        FolderList folders(used);
        {
            const Drives::Hold hold(used);
            folders.SetPath("C:\\a");
        }

        // Linux refuses to unmount what is in use, so success shows that nothing on the stick is
        // kept open once the hold has ended.
        ASSERT_EQ(umount((scratch / "stick").c_str()), 0);
        EXPECT_THROW(folders.SetPath("C:\\"), Failure);
        EXPECT_THROW(File(used, "C:\\x.tmp").Delete(), Failure);
        EXPECT_THROW(File(unused, "C:\\x.tmp").Delete(), Failure);
        EXPECT_TRUE(fs::exists(beneath));
    });
}

} // namespace
