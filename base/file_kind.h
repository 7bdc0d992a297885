#pragma once
// Data files must be regular files: a FIFO, a device or a folder in a data file's place would
// block the program or feed it endless bytes, so it is refused before it is read.
#include <sys/stat.h>

#include <string>

// "" for a regular file, otherwise what it is instead ("a FIFO, not a regular file").
std::string notRegularFile(const struct stat& status);

// Opens path for reading without waiting on a FIFO; returns the descriptor, or -1 with problem
// set to the reason ("No such file or directory", "a FIFO, not a regular file").
int openRegularFile(const char* path, std::string* problem);
