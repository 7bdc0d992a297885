#pragma once
// Temporary files being written, known to a SIGINT and SIGTERM handler that removes them before
// the program ends by the signal, so that an interrupted write leaves nothing behind. The handler
// is installed with the first file, only over the signals' default action.

// Registers path; returns its slot, or -1 when every slot is taken (the file is then written
// unguarded).
int addPendingFile(const char* path);

// Forgets the file of slot (after it was renamed into place or removed); -1 is ignored.
void dropPendingFile(int slot);
