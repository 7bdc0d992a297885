#pragma once
// Temporary files being written, known to a SIGINT and SIGTERM handler that removes them before
// the program ends by the signal, so that an interrupted write leaves nothing behind. The handler
// is installed with the first file, only over the signals' default action.

#include <signal.h>

// Holds SIGINT and SIGTERM back while it lives: a temporary is created and registered under one,
// so that no signal can fall between the two and leave it unknown to the handler.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t previous;
};

// Registers path; returns its slot, or -1 when every slot is taken (the file is then written
// unguarded).
int addPendingFile(const char* path);

// Forgets the file of slot (after it was renamed into place or removed); -1 is ignored.
void dropPendingFile(int slot);
