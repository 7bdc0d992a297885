#include "base/file_kind.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

std::string notRegularFile(const struct stat& status) {
    const mode_t kind = status.st_mode & S_IFMT;
    if (kind == S_IFREG) return "";
    const char* what = kind == S_IFDIR    ? "a folder"
                       : kind == S_IFIFO  ? "a FIFO"
                       : kind == S_IFCHR  ? "a character device"
                       : kind == S_IFBLK  ? "a block device"
                       : kind == S_IFSOCK ? "a socket"
                                          : "of an unknown kind";
    return std::string(what) + ", not a regular file";
}

int openRegularFile(const char* path, std::string* problem) {
    const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        *problem = std::strerror(errno);
        return -1;
    }
    struct stat status;
    *problem = fstat(file, &status) != 0 ? std::strerror(errno) : notRegularFile(status);
    if (problem->empty()) return file;
    close(file);
    return -1;
}

bool outputPlace(const std::string& path, std::string* place, std::string* problem) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) {
        *place = path;  // a new name (or one whose folder cannot be reached: creating it says so)
        return true;
    }
    *place = path;
    if (S_ISLNK(status.st_mode)) {
        char target[PATH_MAX];
        if (!realpath(path.c_str(), target) || stat(target, &status) != 0) {
            *problem = "a symbolic link to no file";
            return false;
        }
        *place = target;
    }
    *problem = notRegularFile(status);
    return problem->empty();
}
