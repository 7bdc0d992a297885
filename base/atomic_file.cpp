#include "base/atomic_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/file_kind.h"
#include "base/pending_files.h"

namespace {

// The permissions open() would give a new file: rw for all, less the umask.
mode_t createdFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path(std::move(path)) {}

AtomicFile::~AtomicFile() { discard(); }

FILE* AtomicFile::open() {
    if (!outputPlace(path, &target, &reason)) return nullptr;
    std::string pattern = target + ".tmpXXXXXX";
    int fd = -1, openError = 0;
    {
        HeldSignals held;
        fd = mkstemp(&pattern[0]);
        openError = errno;
        if (fd >= 0) slot = addPendingFile(pattern.c_str());
    }
    if (fd < 0) {
        reason = std::strerror(openError);
        return nullptr;
    }
    temporary = pattern;
    file = fchmod(fd, createdFileMode()) == 0 ? fdopen(fd, "w") : nullptr;
    if (!file) {
        reason = std::strerror(errno);
        ::close(fd);
        discard();
    }
    return file;
}

bool AtomicFile::commit() { return finish() && place(); }

bool AtomicFile::finish() {
    if (!file) return !temporary.empty();  // finished before, or never opened or discarded
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    int error = errno;
    written = std::fclose(file) == 0 && written;
    if (!written && !error) error = errno;
    file = nullptr;
    if (written) return true;
    reason = std::strerror(error ? error : EIO);
    discard();
    return false;
}

bool AtomicFile::place() {
    if (temporary.empty()) return false;
    if (std::rename(temporary.c_str(), target.c_str()) == 0) {
        temporary.clear();
        dropPendingFile(slot);
        slot = -1;
        return true;
    }
    reason = std::strerror(errno);
    discard();
    return false;
}

void AtomicFile::withdraw() { std::remove(target.c_str()); }

void AtomicFile::discard() {
    if (file) std::fclose(file);
    file = nullptr;
    if (!temporary.empty()) std::remove(temporary.c_str());
    temporary.clear();
    dropPendingFile(slot);
    slot = -1;
}

FILE* AtomicFileSet::open(const std::string& path) {
    // The file before is written: finished now, so that a set of many files holds one open.
    if (!files.empty() && failure.empty() && !files.back()->finish()) failure = files.back()->problem();
    files.push_back(std::make_unique<AtomicFile>(path));
    FILE* out = failure.empty() ? files.back()->open() : nullptr;
    if (!out && failure.empty()) failure = files.back()->problem();
    return out;
}

bool AtomicFileSet::commit() {
    for (auto& file : files)
        if (failure.empty() && !file->finish()) failure = file->problem();
    size_t placed = 0;
    while (failure.empty() && placed < files.size())
        if (files[placed]->place())
            ++placed;
        else
            failure = files[placed]->problem();
    if (failure.empty()) return true;
    for (size_t i = 0; i < placed; ++i) files[i]->withdraw();
    files.clear();  // the temporaries not placed are removed
    return false;
}
