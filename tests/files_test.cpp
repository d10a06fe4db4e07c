/*
 * Tests File's Length, SetNormalAttributes and Delete against real files in scratch folders mapped
 * to drive C. Paths come from FolderList and FileList or are written out by hand, and the outcome
 * is read from the disk itself, through snapshots, mode bits and existence checks. Where something
 * has to interfere, a Holder keeps a file open or a second thread changes the folder during the
 * calls. Tests of permissions run in a child process without root's rights, since root would pass
 * the very checks they are about.
 */
#include "platform/disk/files.h"
#include "platform/disk/lists.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace disk;
using namespace std::string_literals;

namespace {

TEST(Files, EveryNameMakesTheRoundTripToItsOwnFile) {
    const Scratch scratch;
    const Texts names = {"x.tmp",    "X.tmp",    "*.tmp",    "..\\x.tmp", "a\\x.tmp", "\\.tmp",
                         "C:\\.tmp", "a\nb.tmp", "\xff.tmp", "%5Cx.tmp",  " .tmp"};
    // These two are decoys: a backslash wrongly taken as a separator would lead from the names
    // below to one of them.
    scratch.File("x.tmp");
    scratch.File("a/x.tmp");
    // A file's size tells which name it has.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The folder's own name is the four characters a\.. and the slash after it is the only
        // separator, so all eleven files lie side by side in it.
        scratch.File("a\\../" + names[i], i);
    }
    const Drives drives({scratch.As('C')});
    FolderList folders(drives);
    // Entry 0 is the folder "a", entry 1 the one called "a\..".
    folders.SetPath(folders.Entry(1));
    FileList files(drives);
    files.SetPattern("*.tmp");
    files.SetPath(folders.Path());
    ASSERT_EQ(files.Count(), names.size());

    auto expected = scratch.Snapshot();
    for (std::size_t i = 0; i < files.Count(); ++i) {
        const std::string path = JoinPath(files.Path(), files.Entry(i));
        // The list's order differs from that of names, so the length picks the name: a length of 4
        // means "a\x.tmp". An erase that returns 0 would show that two entries led to the same
        // file.
        const std::string& name = names.at(static_cast<std::size_t>(File(drives, path).Length()));
        File(drives, path).Delete();
        EXPECT_EQ(expected.erase("a\\../" + name), 1U);
        EXPECT_EQ(scratch.Snapshot(), expected) << name;
    }
}

TEST(Files, APathThatIsNotPlainlyARegularFileReachesNothing) {
    const Scratch scratch;
    // Read-only files make a wrongly applied SetNormalAttributes visible, as the added write bit
    // changes the snapshot.
    fs::permissions(scratch.File("drive/a/x.tmp"), fs::perms::owner_read);
    fs::permissions(scratch.File("x.tmp"), fs::perms::owner_read);
    scratch.Folder("drive/empty");
    fs::create_symlink("a/x.tmp", scratch / "drive/link.tmp");
    fs::create_directory_symlink("a", scratch / "drive/linked");
    // Opening a pipe for reading waits for a writer, so code that opened it before looking at its
    // type could hang here.
    ASSERT_EQ(mkfifo((scratch / "drive/fifo.tmp").c_str(), 0400), 0);
    // The drive starts one level below the scratch folder, so the outer x.tmp is what a path with
    // ".." would reach.
    const Drives drives({DriveAt('C', scratch / "drive")});
    const auto before = scratch.Snapshot();

    for (const std::string& path : Texts{
             "C:\\link.tmp", "C:\\linked\\x.tmp", "C:\\fifo.tmp", "C:\\empty", "C:\\",
             "C:\\..\\x.tmp", "C:\\../x.tmp", "C:\\a\\..\\a\\x.tmp", "C:\\a/x.tmp", "C:\\a\\*.tmp",
             "C:\\a\\x.tmp\\", "C:\\a\\x.tmp\0.bak"s, "C:a\\x.tmp", "D:\\a\\x.tmp",
             "C:\\" + std::string(5000, 'x'), scratch / "x.tmp", "No file found", ""}) {
        EXPECT_THROW(File(drives, path).Length(), Failure) << path;
        EXPECT_THROW(File(drives, path).SetNormalAttributes(), Failure) << path;
        EXPECT_THROW(File(drives, path).Delete(), Failure) << path;
    }
    EXPECT_EQ(scratch.Snapshot(), before);
}

TEST(Files, ASwapForALinkAtAnyInstantSparesItsTarget) {
    const Scratch scratch;
    const Scratch outside;
    fs::permissions(outside.File("x.tmp"), fs::perms::owner_read);
    const auto before = outside.Snapshot();
    // The descriptor stays with the real folder whichever name it has at the moment, so mknodat
    // below can't create anything in the link's target.
    const int folder = open(scratch.Folder("a").c_str(), O_PATH);
    // The target is relative to the link's parent, which both names share, so the link leads
    // outside under either name.
    fs::create_directory_symlink(".." / outside.Root().filename(), scratch / "b");
    const Drives drives({scratch.As('C')});

    const std::jthread swapper([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // The exchange is atomic: both names exist at every instant, and only what they stand
            // for changes.
            renameat2(AT_FDCWD, (scratch / "a").c_str(), AT_FDCWD, (scratch / "b").c_str(),
                      RENAME_EXCHANGE);
        }
    });
    // Only complete rounds count. A round that meets the link throws and is tried again, and
    // mknodat then merely fails if the file is still there.
    for (int deleted = 0; deleted < 500;) {
        mknodat(folder, "x.tmp", S_IFREG | 0400, 0);
        try {
            File(drives, "C:\\a\\x.tmp").SetNormalAttributes();
            File(drives, "C:\\a\\x.tmp").Delete();
            ++deleted;
        } catch (const Failure&) {
        }
    }
    close(folder);
    EXPECT_EQ(outside.Snapshot(), before);
}

TEST(Files, NormalAttributesOnlyLetTheOwnerWrite) {
    AsOrdinaryUser([] {
        const Scratch scratch;
        const Drives drives({scratch.As('C')});
        for (const unsigned mode : {0U, 0444U, 04551U, 0640U}) {
            fs::permissions(scratch.File(std::to_string(mode)), fs::perms(mode));
            File(drives, "C:\\" + std::to_string(mode)).SetNormalAttributes();
            // Only the owner's write bit may be added: 0444 becomes 0644, 04551 becomes 04751 with
            // its set-user-ID bit intact, and 0640 stays as it is.
            EXPECT_EQ(ModeOf(scratch / std::to_string(mode)), mode | 0200);
        }

        fs::permissions(scratch.File("kept"), fs::perms(0444));
        // Both names share one inode and thus one mode, so a write bit left behind through
        // twin.tmp would show at "kept" after the deletion.
        fs::create_hard_link(scratch / "kept", scratch / "twin.tmp");
        File(drives, "C:\\twin.tmp").SetNormalAttributes();
        File(drives, "C:\\twin.tmp").Delete();
        EXPECT_FALSE(fs::exists(scratch / "twin.tmp"));
        EXPECT_EQ(ModeOf(scratch / "kept"), 0444U);
    });
}

TEST(Files, DeletionFailsWhileTheFileIsInUseOrItsFolderIsProtected) {
    AsOrdinaryUser([] {
        const Scratch scratch;
        const Drives drives({scratch.As('C')});
        // With mode 0200 not even the owner can read the file, so its use has to be noticed
        // without read permission.
        for (const auto& [mode, use] :
             {std::pair{0600, O_RDONLY}, {0600, O_RDWR}, {0200, O_WRONLY}}) {
            const fs::path file = scratch.File("x.tmp");
            fs::permissions(file, fs::perms(mode));
            {
                const Holder holder(file, use);
                EXPECT_THROW(File(drives, "C:\\x.tmp").Delete(), Failure);
                EXPECT_TRUE(fs::exists(file));
            }
            // The holder has been killed and reaped at the end of its block, so the same file can
            // now go.
            File(drives, "C:\\x.tmp").Delete();
            EXPECT_FALSE(fs::exists(file));
        }

        scratch.File("shut/x.tmp");
        fs::permissions(scratch / "shut", fs::perms(0500));
        EXPECT_THROW(File(drives, "C:\\shut\\x.tmp").Delete(), Failure);
        // Without the write permission back, the scratch folder's destructor couldn't remove
        // x.tmp.
        fs::permissions(scratch / "shut", fs::perms::owner_all);
    });
}

TEST(Files, DeletionGoesAheadWhereTheKernelCannotTell) {
    const Scratch scratch;
    // A new scratch folder admits only its owner; the child, which may run as another user, needs
    // write permission here to remove a file.
    fs::permissions(scratch.Root(), fs::perms::all);
    scratch.File("foreign.tmp");
    AsOrdinaryUser([&] {
        const Drives drives({scratch.As('C')});
        // When the tests run as root, the file belongs to root and the child may not change its
        // mode, yet neither call may throw.
        File(drives, "C:\\foreign.tmp").SetNormalAttributes();
        File(drives, "C:\\foreign.tmp").Delete();
    });

    Drive remote = scratch.As('C');
    remote.onNetwork = true;
    // On a drive marked as a network drive, even a file that is held open gets deleted.
    const Holder holder(scratch.File("remote.tmp"), O_RDONLY);
    File(Drives({remote}), "C:\\remote.tmp").Delete();
    EXPECT_TRUE(fs::is_empty(scratch.Root()));
}

TEST(Files, AnOpeningDuringTheCheckForUseDoesNotEndTheProgram) {
    const Scratch scratch;
    const Drives drives({scratch.As('C')});
    const fs::path file = scratch / "x.tmp";
    const std::jthread opener([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            close(open(file.c_str(), O_RDONLY | O_NONBLOCK));
        }
    });
    for (int deleted = 0; deleted < 2000;) {
        mknod(file.c_str(), S_IFREG | 0600, 0);
        try {
            File(drives, "C:\\x.tmp").Delete();
            ++deleted;
        } catch (const Failure& failure) {
            // A deletion that collides with the opener may fail as busy and is tried again; any
            // other error code ends the test.
            ASSERT_EQ(failure.code().value(), EBUSY);
        }
    }
}

} // namespace
