#pragma once
// A file written under a temporary name beside its final place and renamed into place only when
// it is complete, so that a failed write never leaves a half-written file behind and never
// replaces a good one. The file gets the permissions the umask leaves, as any created file; a
// SIGINT or SIGTERM while it is being written removes the temporary before the program ends.
#include <cstdio>
#include <string>

class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();  // a file never committed is removed

    // Opens the temporary file; null (and error() set) when it cannot be created.
    FILE* open();
    // Flushes, closes and renames into place; false (error() set, nothing left) on any failure.
    bool commit();
    // The reason of the last failure, as the system gives it.
    const std::string& error() const { return reason; }
    // "cannot write NAME: reason", for messages.
    std::string problem() const { return "cannot write " + path + ": " + reason; }

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

private:
    void discard();
    std::string path;
    std::string temporary;
    std::string reason;
    FILE* file = nullptr;
    int slot = -1;  // where the temporary is known to the signal handler
};

// What writing one file came to: its name, and why it could not be written ("cannot write
// NAME: No space left on device"), empty when it was.
struct WriteOutcome {
    std::string path;
    std::string problem;
    bool written() const { return problem.empty(); }
};
