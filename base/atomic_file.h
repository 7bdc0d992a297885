#pragma once
// A file written under a temporary name beside its final place and renamed into place only when
// it is complete, so that a failed write never leaves a half-written file behind.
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

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

private:
    void discard();
    std::string path;
    std::string temporary;
    std::string reason;
    FILE* file = nullptr;
};
