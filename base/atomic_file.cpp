#include "base/atomic_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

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
    std::string pattern = path + ".tmpXXXXXX";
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

bool AtomicFile::commit() {
    if (!file) return false;
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    int error = errno;
    written = std::fclose(file) == 0 && written;
    if (!written && !error) error = errno;
    file = nullptr;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        temporary.clear();
        dropPendingFile(slot);
        slot = -1;
        return true;
    }
    reason = std::strerror(written ? errno : (error ? error : EIO));
    discard();
    return false;
}

void AtomicFile::discard() {
    if (file) std::fclose(file);
    file = nullptr;
    if (!temporary.empty()) std::remove(temporary.c_str());
    temporary.clear();
    dropPendingFile(slot);
    slot = -1;
}
