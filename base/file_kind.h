#pragma once
// Data files must be regular files: a FIFO, a device or a folder in a data file's place would
// block the program or feed it endless bytes, so it is refused before it is read. A file written
// goes to a new name or over a regular file only: a FIFO, a device or a folder where it is to go
// is refused, never replaced.
#include <sys/stat.h>

#include <string>

// "" for a regular file, otherwise what it is instead ("a FIFO, not a regular file").
std::string notRegularFile(const struct stat& status);

// Opens path for reading without waiting on a FIFO; returns the descriptor, or -1 with problem
// set to the reason ("No such file or directory", "a FIFO, not a regular file").
int openRegularFile(const char* path, std::string* problem);

// Where a file written to path goes: path itself when nothing is there yet or a regular file is,
// the regular file at the end of a symbolic link (the file is replaced, the link stays); false,
// with problem set, for anything else ("a FIFO, not a regular file", "a symbolic link to no
// file").
bool outputPlace(const std::string& path, std::string* place, std::string* problem);
