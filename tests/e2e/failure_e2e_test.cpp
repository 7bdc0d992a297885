// Failures as the user meets them: a mistyped option, a damaged data folder, a fatal error with
// and without a person at the screen, a full disk and an interrupted write. Each must name what
// failed and why on standard error, end with a non-zero status, and leave no partial file under
// a final name nor a stray temporary.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Files whose names show an unfinished write.
std::vector<std::string> temporariesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (mentions(entry.path().filename().string(), ".tmp")) found.push_back(entry.path().string());
    return found;
}

// The program's status and standard error for a command line it refuses before any window.
struct Refusal {
    int status = -1;
    std::string errors;
};

Refusal refusalOf(const std::vector<std::string>& args) {
    std::string command = std::string(ZV_BINARY_DIR) + "/zorvane";
    for (const std::string& a : args) command += " '" + a + "'";
    FILE* pipe = popen((command + " 2>&1 >/dev/null").c_str(), "r");
    Refusal r;
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.errors.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(FailureEndToEnd, EveryUnknownLongOptionIsRefusedByName) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--modle", "5", "--snapshot", "x.tga"}, "zorvane: unknown option --modle (did you mean --model?)\n"},
        {{"--bogus"}, "zorvane: unknown option --bogus\n"},  // its g once asked for game mode
        {{"--foo"}, "zorvane: unknown option --foo\n"},      // its f once went full screen
        {{"-s", "--x1024"}, "zorvane: unknown option --x1024\n"},
        {{"--SnapShoot=a.tga"}, "zorvane: unknown option --SnapShoot (did you mean --snapshot?)\n"},
        {{"--gallery", "out", "--siz", "640x480"}, "zorvane: unknown option --siz (did you mean --size?)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Refusal r = refusalOf(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.errors, c.message);
    }
    EXPECT_FALSE(fs::exists("x.tga"));
}

// A data file that is not a regular readable file ends a scripted run at once, named with its
// reason; it is never waited on.
TEST(FailureEndToEnd, DataFilesThatCannotBeReadAreNamedWithTheirReason) {
    const std::string file = "/uniforms/pol042.txt";
    const struct {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* reason;
    } cases[] = {
        {"missing", [&](const std::string& d) { fs::remove(d + file); }, "No such file or directory"},
        {"fifo",
         [&](const std::string& d) {
             fs::remove(d + file);
             mkfifo((d + file).c_str(), 0644);
         },
         "a FIFO, not a regular file"},
        {"folder",
         [&](const std::string& d) {
             fs::remove(d + file);
             fs::create_directory(d + file);
         },
         "a folder, not a regular file"},
        {"looping link",
         [&](const std::string& d) {
             fs::remove(d + file);
             fs::create_symlink("pol042.txt", d + file);
         },
         "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run({"--snapshot", "shot.tga"}, false, c.damage);
        EXPECT_EQ(run.waitExit(20), 1);
        EXPECT_EQ(run.errors(), std::string("zorvane: uniforms/pol042.txt : File open fail: ") + c.reason + "\n");
        EXPECT_FALSE(fs::exists(run.directory + "/shot.tga"));
    }
}

// A facts table that is not a regular file, or has a line too long to show, is said in the facts
// block; the viewer runs on.
TEST(FailureEndToEnd, ABadFactsTableIsShownAndNeverStopsTheViewer) {
    const std::string facts = "/uniforms/facts.tsv";
    const struct {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* shown;
    } cases[] = {
        {"fifo",
         [&](const std::string& d) {
             fs::remove(d + facts);
             mkfifo((d + facts).c_str(), 0644);
         },
         "Facts: uniforms/facts.tsv is a FIFO, not a regular file"},
        {"ten megabyte field",
         [&](const std::string& d) {
             std::string text = readFileText(d + facts);
             text.insert(text.find('\t', text.find('\n') + 1) + 1, std::string(10 << 20, 'x'));
             std::ofstream(d + facts, std::ios::trunc) << text;
         },
         "Facts: bad line 2 in uniforms/facts.tsv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run({"-s"}, true, c.damage);
        run.key("i");
        EXPECT_EQ(stateValue(run.state(), "factsLine"), c.shown);
        EXPECT_TRUE(run.running());
        EXPECT_LT(run.report().size(), 100000u) << "the field stays out of the report";
    }
}

// A fatal error with nobody at the screen: one line on standard error, status 1 (the error box
// of an interactive run is answered in the shell's tests).
TEST(FailureEndToEnd, AScriptedFatalErrorIsSaidOnStandardErrorAndEndsWithOne) {
    ProgramRun run({"--snapshot", "shot.tga"}, false,
                   [](const std::string& d) { fs::remove(d + "/uniforms/pol050.txt"); });
    EXPECT_EQ(run.waitExit(20), 1);
    EXPECT_EQ(run.errors(), "zorvane: uniforms/pol050.txt : File open fail: No such file or directory\n");
}

// A small file system of its own over a folder; unmounted and removed with the run's folder.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& size, const std::string& runFolder)
        : path(folder), removeAfter(runFolder) {
        fs::create_directories(path);
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) umount(path.c_str());
        std::error_code ignored;
        fs::remove_all(removeAfter, ignored);
    }
    // Takes every free byte.
    void fill() const {
        std::ofstream filler(path + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    std::string path;
    std::string removeAfter;
    bool mounted = false;
};

// The run's whole working folder moved onto a small disk of its own.
std::unique_ptr<SmallDisk> workingFolderOnSmallDisk(const std::string& folder) {
    const std::string staged = folder + ".staged";
    fs::rename(folder, staged);
    auto disk = std::make_unique<SmallDisk>(folder, "32m", folder);
    fs::copy(staged, folder, fs::copy_options::recursive);
    fs::remove_all(staged);
    return disk;
}

// Waits until the program has said more on standard error than before.
std::string saidAfter(ProgramRun& run, size_t before, const std::string& expected) {
    for (int tries = 0; tries < 400 && !mentions(run.errors().substr(before), expected); ++tries) sleepSeconds(0.05);
    return run.errors().substr(before);
}

// A scripted snapshot and a gallery on a disk too small for them: nothing under a picture's
// name, the good picture already there kept, no temporary, the reason named.
TEST(FailureEndToEnd, ScriptedPicturesOnAFullDiskLeaveNothingHalfWritten) {
    const std::string good(1000, 'g');
    std::unique_ptr<SmallDisk> disk;
    ProgramRun snapshot({"--snapshot", "out/shot.tga"}, false, [&](const std::string& d) {
        disk = std::make_unique<SmallDisk>(d + "/out", "64k", d);
        std::ofstream(d + "/out/shot.tga") << good;
    });
    if (!disk->mounted) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(snapshot.waitExit(30), 1);
    EXPECT_EQ(snapshot.errors(), "zorvane: cannot write out/shot.tga: No space left on device\n");
    EXPECT_EQ(readFileText(disk->path + "/shot.tga"), good);
    EXPECT_EQ(temporariesIn(disk->path), std::vector<std::string>{});

    // A PNG fails alike wherever the disk fills: in libpng's writes or in the last flush.
    std::unique_ptr<SmallDisk> pngDisk;
    ProgramRun png({"--snapshot", "out/shot.png"}, false, [&](const std::string& d) {
        pngDisk = std::make_unique<SmallDisk>(d + "/out", "64k", d);
        std::ofstream(d + "/out/shot.png") << good;
        pngDisk->fill();
    });
    EXPECT_EQ(png.waitExit(30), 1);
    EXPECT_EQ(png.errors(), "zorvane: cannot write out/shot.png: No space left on device\n");
    EXPECT_EQ(readFileText(pngDisk->path + "/shot.png"), good);
    EXPECT_EQ(temporariesIn(pngDisk->path), std::vector<std::string>{});

    std::unique_ptr<SmallDisk> galleryDisk;
    ProgramRun gallery({"--gallery", "pictures"}, false, [&](const std::string& d) {
        galleryDisk = std::make_unique<SmallDisk>(d + "/pictures", "64k", d);
    });
    EXPECT_EQ(gallery.waitExit(30), 1);
    EXPECT_EQ(gallery.errors(), "zorvane: cannot write pictures/pol001.tga: No space left on device\n");
    EXPECT_TRUE(fs::is_empty(galleryDisk->path));
}

// A disk full before the start: the report that cannot be written is said, then the picture.
TEST(FailureEndToEnd, AReportThatCannotBeWrittenAtStartIsSaid) {
    std::unique_ptr<SmallDisk> disk;
    ProgramRun run({"--snapshot", "shot.tga"}, false, [&](const std::string& d) {
        disk = workingFolderOnSmallDisk(d);
        if (disk->mounted) disk->fill();
    });
    if (!disk->mounted) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(run.waitExit(30), 1);
    EXPECT_EQ(run.errors(),
              "cannot write ZorvaneReport.txt: No space left on device\n"
              "zorvane: cannot write shot.tga: No space left on device\n");
    EXPECT_EQ(temporariesIn(run.directory), std::vector<std::string>{});
}

// The whole working folder on a small disk, filled once the viewer is up: F12, Shift+F12, Save
// OBJ, Save solid OBJ and a recorded frame each say why they failed and leave nothing; the viewer
// runs on.
TEST(FailureEndToEnd, CapturesRecordingAndObjOnAFullDiskLeaveNothing) {
    std::unique_ptr<SmallDisk> disk;
    ProgramRun run({"-s", "-r", "--model", "75"}, true,
                   [&](const std::string& d) { disk = workingFolderOnSmallDisk(d); });
    if (!disk->mounted) GTEST_SKIP() << "no tmpfs can be mounted here";
    disk->fill();
    for (const char* key : {"F12", "shift+F12", "o", "O"}) {
        SCOPED_TRACE(key);
        const size_t before = run.errors().size();
        run.key(key);
        const std::string said = saidAfter(run, before, ": No space left on device\n");
        EXPECT_TRUE(mentions(said, "zorvane: cannot write ") && mentions(said, ": No space left on device\n")) << said;
    }
    const size_t before = run.errors().size();
    run.key("F11");  // recording: every frame fails alike
    EXPECT_TRUE(mentions(saidAfter(run, before, "_00004.tga: No space"), "_00004.tga: No space left on device\n"));
    run.key("F11");
    // Room for the solid's material file but not its OBJ: the two are written both or neither.
    const std::string filler = disk->path + "/filler";
    fs::resize_file(filler, fs::file_size(filler) - 65536);
    const size_t beforeSolid = run.errors().size();
    run.key("O");
    EXPECT_TRUE(mentions(saidAfter(run, beforeSolid, "No space"), ": No space left on device\n"));
    EXPECT_TRUE(run.captures().empty());
    EXPECT_EQ(temporariesIn(run.directory), std::vector<std::string>{});
    for (const auto& entry : fs::directory_iterator(run.directory)) {
        EXPECT_NE(entry.path().extension(), ".obj") << entry.path();
        EXPECT_NE(entry.path().extension(), ".mtl") << entry.path();
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
    }
    EXPECT_TRUE(run.running());
}

// The state file's place taken by a FIFO, then a folder: F9 says why it cannot write there and
// leaves the place as it was, with nothing beside it; the viewer runs on and writes it again
// once the place is free.
TEST(FailureEndToEnd, AStateFileWhosePlaceIsNoFileIsRefusedNeverReplaced) {
    ProgramRun run({"-s"}, true);
    const std::string place = run.directory + ".state";
    const fs::path parent = fs::path(place).parent_path();
    const auto beside = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(parent))
            if (entry.path().string().rfind(place, 0) == 0) names.push_back(entry.path().string());
        return names;
    };
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
        fs::file_type kind;
    } cases[] = {
        {"fifo", [&] { mkfifo(place.c_str(), 0644); }, "a FIFO, not a regular file", fs::file_type::fifo},
        {"folder", [&] { fs::create_directory(place); }, "a folder, not a regular file", fs::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(place);
        c.make();
        const size_t before = run.errors().size();
        run.key("F9");
        EXPECT_EQ(saidAfter(run, before, c.reason), "zorvane: cannot write " + place + ": " + c.reason + "\n");
        EXPECT_EQ(fs::symlink_status(place).type(), c.kind);
        EXPECT_EQ(beside(), std::vector<std::string>{place});
    }
    fs::remove(place);
    EXPECT_FALSE(run.state().empty());
    EXPECT_TRUE(run.running());
}

// SIGTERM while a 3200x2400 snapshot is being written: the picture is either whole or absent,
// never short, and no temporary stays. Tried until one signal lands during the write.
TEST(FailureEndToEnd, AnInterruptedSnapshotLeavesNoPartialFile) {
    const uintmax_t whole = 18 + 3200u * 2400u * 3 + 521;
    bool interrupted = false;
    for (int attempt = 0; attempt < 8 && !interrupted; ++attempt) {
        ProgramRun run({"--size", "3200x2400", "--snapshot", "big.tga"}, false);
        while (run.running() && temporariesIn(run.directory).empty()) usleep(500);
        run.signal(SIGTERM);
        const int status = run.waitExit(30);
        const std::string big = run.directory + "/big.tga";
        interrupted = status == 128 + SIGTERM && !fs::exists(big);
        if (fs::exists(big)) {
            EXPECT_EQ(fs::file_size(big), whole);
        }
        EXPECT_EQ(temporariesIn(run.directory), std::vector<std::string>{});
    }
    EXPECT_TRUE(interrupted) << "no signal landed during a write";
}

// A scripted snapshot says the path it wrote; the file has the permissions the umask leaves.
TEST(FailureEndToEnd, AWrittenPictureIsNamedAndFollowsTheUmask) {
    const mode_t previous = umask(022);
    ProgramRun run({"--snapshot", "shot.tga"}, false);
    umask(previous);
    ASSERT_EQ(run.waitExit(30), 0) << run.errors();
    EXPECT_EQ(run.output(), "shot.tga\n");
    struct stat status {};
    ASSERT_EQ(stat((run.directory + "/shot.tga").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// Standard output that cannot take the path is a failure, said with its reason.
TEST(FailureEndToEnd, AScriptedRunWhoseOutputIsLostFails) {
    ProgramRun run({"--snapshot", "shot.tga"}, false, nullptr, {"bash", "-c", "exec \"$@\" >/dev/full", "full"});
    EXPECT_EQ(run.waitExit(30), 1);
    EXPECT_EQ(run.errors(), "zorvane: cannot write standard output: No space left on device\n");
}

}  // namespace
