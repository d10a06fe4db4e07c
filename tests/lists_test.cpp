/*
 * Tests what FolderList, FileList and PatternList show and accept. The lists are pointed at
 * scratch folders through SetPath and read back whole with Entries, so that order and content are
 * compared in one step. ExpectOnlyRealEntries holds the checks on kinds of entries and runs on two
 * file systems, one of which doesn't tell the kinds in its directories. The other tests cover
 * matching, the moments at which a list is read again, permissions and very deep trees.
 */
#include "platform/disk/files.h"
#include "platform/disk/lists.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace disk;

namespace {

// Serves both kinds of list, as it needs no more than Count and Entry.
template <typename List>
Texts Entries(const List& list) {
    Texts entries;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        entries.push_back(list.Entry(i));
    }
    return entries;
}

// Fills the given folder, which must be empty at the start, because the lists are compared with
// exactly what is created here.
void ExpectOnlyRealEntries(const fs::path& root) {
    fs::create_directory(root / ".hidden");
    fs::create_directory(root / "folder.tmp");
    std::ofstream(root / ".tmp").close();
    std::ofstream(root / "a.TmP").close();
    std::ofstream(root / "a.txt").close();
    fs::create_symlink("a.TmP", root / "link.tmp");
    fs::create_directory_symlink(".hidden", root / "folder-link");
    ASSERT_EQ(mkfifo((root / "fifo.tmp").c_str(), 0600), 0);

    const Drives drives({DriveAt('C', root)});
    FolderList folders(drives);
    EXPECT_EQ(Entries(folders), (Texts{"C:\\.hidden", "C:\\folder.tmp"}));
    // Links and pipes are not just left out of the list: naming one outright fails too.
    EXPECT_THROW(folders.SetPath("C:\\folder-link"), Failure);
    EXPECT_THROW(folders.SetPath("C:\\fifo.tmp"), Failure);
    FileList files(drives);
    EXPECT_EQ(Entries(files), (Texts{".tmp", "a.TmP", "a.txt"}));
    // "a.TmP" fits all three patterns but may be listed only once, and "a.txt" fits none.
    files.SetPattern("*.tmp;*.TMP;a.tm*");
    EXPECT_EQ(Entries(files), (Texts{".tmp", "a.TmP"}));
}

TEST(Lists, HoldOnlyRealFoldersAndRegularFiles) {
    // The temporary Scratch lives until the whole statement ends, so its folder outlasts the call.
    ExpectOnlyRealEntries(Scratch().Root());
}

TEST(Lists, WorkWhereTheFileSystemGivesNoEntryTypes) {
    const Scratch scratch;
    InMountNamespace([&] {
        scratch.File("image", 1 << 20);
        fs::current_path(scratch.Root());
        // Without the filetype feature, reading a directory yields names of unknown type, and the
        // lists have to find out the type of each entry in another way. The relative names work
        // because the scratch folder is the current one.
        if (std::system("/sbin/mke2fs -q -O ^filetype image && mkdir m && mount -o loop image m")) {
            CannotRunHere("Mounting a disk image takes root and a loop device.");
        }
        // mke2fs creates this folder, which would turn up as an unexpected entry.
        fs::remove(scratch / "m/lost+found");
        ExpectOnlyRealEntries(scratch / "m");
    });
}

TEST(Lists, MatchWithTheStarAsOnlyWildcard) {
    // A question mark and brackets stand for themselves. The parts around a star may not overlap:
    // "ab*ba" takes "abba" with an empty star, but "aba" is one character too short. Case is
    // ignored for ASCII letters but not for "é", and an empty pattern matches no name here.
    const struct {
        const char* patterns;
        Texts matching;
        Texts others;
    } cases[] = {
        {"*.tmp", {"a.tmp", ".tmp", "A.tMp", "a.tmp.tmp"}, {"tmp", "atmp", "a.tmp~", "a.tmpx"}},
        {"*.~*;~*.*", {"a.~", "a.~1~", ".~lock", "~.", "~$a.doc"}, {"~", "~a", "a~", "a~.b"}},
        {"file_id.diz", {"File_Id.DIZ"}, {"xfile_id.diz", "file_id.diz2", "file_idxdiz"}},
        {"a?;[b]", {"a?", "[B]"}, {"ab", "b"}},
        {"ab*ba", {"abba"}, {"aba"}},
        {"é*", {"é"}, {"É"}},
        {"", {}, {"a"}},
    };
    for (const auto& [patterns, matching, others] : cases) {
        for (const std::string& name : matching) {
            EXPECT_TRUE(PatternList(patterns).Matches(name)) << patterns << " " << name;
        }
        for (const std::string& name : others) {
            EXPECT_FALSE(PatternList(patterns).Matches(name)) << patterns << " " << name;
        }
    }
}

TEST(Lists, FileListRaisesAtEveryGoodPathAndTakesAPatternAnywhere) {
    const Scratch scratch;
    scratch.File("gone/a.txt");
    scratch.File("a.txt");
    scratch.File("b.tmp");
    const Drives drives({scratch.As('C')});
    FileList files(drives);
    std::vector<Texts> raised;
    // Each raise records the entries of that moment, so the list must already be filled when the
    // callback runs.
    files.OnPathChange = [&] { raised.push_back(Entries(files)); };

    files.SetPath("C:\\gone");
    fs::remove_all(scratch / "gone");
    // The folder is gone by now, yet a new pattern neither throws nor raises; it takes effect at
    // the next path.
    files.SetPattern("*.tmp");
    EXPECT_THROW(files.SetPath("C:\\missing"), Failure);
    EXPECT_EQ(files.Path(), "C:\\gone");
    files.SetPath("C:\\");
    scratch.File("c.tmp");
    // Setting the same path again reads the folder anew and raises again, which is how c.tmp gets
    // in.
    files.SetPath("C:\\");
    EXPECT_EQ(raised, (std::vector<Texts>{{"a.txt"}, {"b.tmp"}, {"b.tmp", "c.tmp"}}));
}

TEST(Lists, OnlyTheWayBackFindsTheEntriesOfBefore) {
    const Scratch scratch;
    scratch.Folder("p/b/inner");
    scratch.Folder("p/c");
    const Drives drives({scratch.As('C')});
    FolderList folders(drives);
    folders.SetPath("c:\\p");
    folders.SetPath(folders.Entry(0));
    fs::remove_all(scratch / "p");
    EXPECT_THROW(folders.SetPath(folders.Entry(0)), Failure);

    // Going up by ".." brings back the entries read on the way down, although the folder no longer
    // exists on disk.
    folders.SetPath(folders.Path() + "\\..");
    EXPECT_EQ(Entries(folders), (Texts{"C:\\p\\b", "C:\\p\\c"}));
    scratch.Folder("p/a");
    // A path given outright is read afresh, so the remembered b and c give way to a.
    folders.SetPath("C:\\p");
    EXPECT_EQ(Entries(folders), Texts{"C:\\p\\a"});
    // The first round goes from C:\p to the root, and the second must stay there.
    for (int twice = 0; twice < 2; ++twice) {
        folders.SetPath(folders.Path() + "\\..");
        EXPECT_EQ(folders.Path(), "C:\\");
    }
}

TEST(Lists, NeedAFolderThatMayBeEnteredAndRead) {
    AsOrdinaryUser([] {
        const Scratch scratch;
        const Drives drives({scratch.As('C')});
        // Read permission alone shows names but lets nobody in; execute permission alone does the
        // reverse. Either one is too little.
        for (const auto only : {fs::perms::owner_read, fs::perms::owner_exec}) {
            fs::permissions(scratch.Folder("shut"), only);
            EXPECT_THROW(FolderList(drives).SetPath("C:\\shut"), Failure);
            EXPECT_THROW(FileList(drives).SetPath("C:\\shut"), Failure);
        }
        // An empty folder can be removed without being read, whereas the destructor's recursive
        // removal would have to open it.
        fs::remove(scratch / "shut");
    });
}

TEST(Lists, ReachTheBottomOfAVeryDeepTreeWithFewDescriptors) {
    const Scratch scratch;
    InMountNamespace([&] {
        constexpr int depth = 2000;
        // The tree lives in a mount that vanishes with the child process, so nobody has to delete
        // it level by level.
        MountTmpfs(scratch.Root());
        const Drives drives({scratch.As('C')});
        FolderList folders(drives);
        FileList files(drives);
        fs::current_path(scratch.Root());
        // Each level adds 7 characters, about 14,000 in all, well beyond the 4096 that Linux takes
        // in one path. Hence the tree is built by relative steps.
        for (int i = 0; i < depth; ++i) {
            fs::create_directory("folder");
            fs::current_path("folder");
        }
        std::ofstream("x.tmp") << "abc";
        // With 64 descriptors for 2000 levels, keeping one open for each level would fail.
        const rlimit limit{64, 64};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

        for (folders.SetPath("C:\\"); folders.Count() != 0;) {
            folders.SetPath(folders.Entry(0));
        }
        files.SetPath(folders.Path());
        const std::string path = JoinPath(files.Path(), files.Entry(0));
        EXPECT_EQ(File(drives, path).Length(), 3);
        File(drives, path).Delete();
        // The current folder is still the bottom one, so the short name reaches the file.
        EXPECT_FALSE(fs::exists("x.tmp"));
        for (int i = 0; i < depth; ++i) {
            folders.SetPath(folders.Path() + "\\..");
        }
        EXPECT_EQ(Entries(folders), Texts{"C:\\folder"});
    });
}

} // namespace
