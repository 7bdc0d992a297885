// Files written whole go to a new name or over a regular file, through a link to one too; a
// FIFO, a device or a folder in their place is refused and left as it was, with no temporary
// beside it. A set of files is written all together or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/atomic_file.h"

namespace {

namespace fs = std::filesystem;

struct Scratch {
    Scratch() {
        char pattern[] = "/tmp/atomic-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~Scratch() { fs::remove_all(folder); }
    std::string folder;
};

std::string textOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Writes text to path through an AtomicFile; "" when it was written, else its problem.
std::string writeWhole(const std::string& path, const std::string& text) {
    AtomicFile file(path);
    FILE* out = file.open();
    if (out) std::fputs(text.c_str(), out);
    return out && file.commit() ? "" : file.problem();
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, WritesANewNameOrARegularFileAndRefusesAnythingElseLeavingItAsItWas) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;  // what is at the place before
        const char* refusal;                           // "" when the file is written
        fs::file_type after;                           // what is at the place after, not followed
    } cases[] = {
        {"a new name", [](const std::string&) {}, "", fs::file_type::regular},
        {"a regular file", [](const std::string& p) { writeText(p, "old"); }, "", fs::file_type::regular},
        {"a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "a FIFO, not a regular file",
         fs::file_type::fifo},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "a folder, not a regular file",
         fs::file_type::directory},
        {"a link to no file", [](const std::string& p) { fs::create_symlink("nowhere", p); },
         "a symbolic link to no file", fs::file_type::symlink},
        {"a link to a folder", [](const std::string& p) { fs::create_directory_symlink("/tmp", p); },
         "a folder, not a regular file", fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string place = scratch.folder + "/out.txt";
        c.make(place);
        const std::string problem = writeWhole(place, "new\n");
        if (c.refusal[0]) {
            EXPECT_EQ(problem, "cannot write " + place + ": " + c.refusal);
        } else {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(textOf(place), "new\n");
        }
        EXPECT_EQ(fs::symlink_status(place).type(), c.after);
        EXPECT_EQ(namesIn(scratch.folder), std::vector<std::string>{"out.txt"});
    }
}

TEST(AtomicFile, ADeviceIsRefusedNeverReplaced) {
    EXPECT_EQ(writeWhole("/dev/null", "x"), "cannot write /dev/null: a character device, not a regular file");
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

// A link to a regular file is followed: the file it leads to is replaced whole, the link stays.
TEST(AtomicFile, ALinkToARegularFileReplacesThatFileAndKeepsTheLink) {
    Scratch scratch;
    const std::string target = scratch.folder + "/target.txt", link = scratch.folder + "/link.txt";
    writeText(target, "old");
    fs::create_symlink("target.txt", link);
    EXPECT_EQ(writeWhole(link, "new\n"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(textOf(target), "new\n");
    EXPECT_EQ(namesIn(scratch.folder), (std::vector<std::string>{"link.txt", "target.txt"}));
}

TEST(AtomicFileSet, EveryFileIsWrittenOrNone) {
    Scratch scratch;
    const std::string first = scratch.folder + "/a.mtl", second = scratch.folder + "/a.obj";
    {
        AtomicFileSet set;
        std::fputs("materials\n", set.open(first));
        std::fputs("mesh\n", set.open(second));
        ASSERT_TRUE(set.commit()) << set.problem();
    }
    EXPECT_EQ(textOf(first), "materials\n");
    EXPECT_EQ(textOf(second), "mesh\n");

    // The second file's place is taken by a folder: the first is not written either, the old
    // one kept, and no temporary stays.
    fs::remove(second);
    fs::create_directory(second);
    AtomicFileSet set;
    FILE* out = set.open(first);
    ASSERT_NE(out, nullptr);
    std::fputs("other materials\n", out);
    EXPECT_EQ(set.open(second), nullptr);
    EXPECT_FALSE(set.commit());
    EXPECT_EQ(set.problem(), "cannot write " + second + ": a folder, not a regular file");
    EXPECT_EQ(textOf(first), "materials\n");
    EXPECT_EQ(namesIn(scratch.folder), (std::vector<std::string>{"a.mtl", "a.obj"}));
}

// A net of many pages is one set: its files are held open one at a time, so a set far larger
// than the files a process may hold open is written whole.
TEST(AtomicFileSet, ManyMoreFilesThanMayBeOpenAtOnce) {
    Scratch scratch;
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &previous), 0);
    struct rlimit few = previous;
    few.rlim_cur = 32;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    bool written = false;
    {
        AtomicFileSet set;
        for (int page = 1; page <= 100; ++page) {
            FILE* out = set.open(scratch.folder + "/p" + std::to_string(page) + ".svg");
            if (!out) break;
            std::fprintf(out, "page %d\n", page);
        }
        written = set.commit();
        if (!written) ADD_FAILURE() << set.problem();
    }
    setrlimit(RLIMIT_NOFILE, &previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(namesIn(scratch.folder).size(), 100u);
    EXPECT_EQ(textOf(scratch.folder + "/p100.svg"), "page 100\n");
}

}  // namespace
