#include "base/atomic_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

AtomicFile::AtomicFile(std::string path) : path(std::move(path)) {}

AtomicFile::~AtomicFile() { discard(); }

FILE* AtomicFile::open() {
    std::string pattern = path + ".tmpXXXXXX";
    int fd = mkstemp(&pattern[0]);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    temporary = pattern;
    file = fdopen(fd, "w");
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
    file = nullptr;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        temporary.clear();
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
}
