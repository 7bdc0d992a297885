#pragma once
// A file written under a temporary name beside its final place and renamed into place only when
// it is complete, so that a failed write never leaves a half-written file behind and never
// replaces a good one. The file gets the permissions the umask leaves, as any created file; a
// SIGINT or SIGTERM while it is being written removes the temporary before the program ends.
// Only a new name or a regular file is written (a symbolic link to one is followed, and the file
// it leads to replaced): a FIFO, a device or a folder in the file's place is refused at open().
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();  // a file never committed is removed

    // Opens the temporary file; null (and error() set) when it cannot be created.
    FILE* open();
    // Flushes, closes and renames into place; false (error() set, nothing left) on any failure.
    bool commit();
    // The two halves of commit, for files written together: finish flushes and closes (false,
    // error() set and nothing left, when the file is not whole; true again once finished), place
    // renames into place.
    bool finish();
    bool place();
    // Removes the file placed (when a file written with it failed).
    void withdraw();
    // The reason of the last failure, as the system gives it.
    const std::string& error() const { return reason; }
    // "cannot write NAME: reason", for messages.
    std::string problem() const { return "cannot write " + path + ": " + reason; }

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

private:
    void discard();
    std::string path;
    std::string target;  // where the file goes: path, or the file a link at path leads to
    std::string temporary;
    std::string reason;
    FILE* file = nullptr;
    int slot = -1;  // where the temporary is known to the signal handler
};

// Files written whole together (a model's OBJ and its material file, the pages of a net): each
// under a temporary name, all renamed into place only when every one is complete, and none left
// when any one fails.
class AtomicFileSet {
public:
    // Finishes the file opened before (its FILE is closed) and opens the next file's temporary;
    // null (problem() set, and the set failed) when either cannot be done.
    FILE* open(const std::string& path);
    // Finishes and places every file; false (problem() set, none of them left) on any failure.
    bool commit();
    // "cannot write NAME: reason" of the file that failed.
    const std::string& problem() const { return failure; }

private:
    std::vector<std::unique_ptr<AtomicFile>> files;
    std::string failure;
};

// What writing one file came to: its name, and why it could not be written ("cannot write
// NAME: No space left on device"), empty when it was.
struct WriteOutcome {
    std::string path;
    std::string problem;
    bool written() const { return problem.empty(); }
};
