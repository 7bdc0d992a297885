#include "base/pending_files.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace {

constexpr int slotCount = 64;  // a set of files written together holds one each
constexpr size_t pathCapacity = 4096;

char paths[slotCount][pathCapacity];
volatile sig_atomic_t inUse[slotCount];

// Only async-signal-safe calls: unlink, sigaction, raise.
void removePendingAndDie(int signalNumber) {
    for (int i = 0; i < slotCount; ++i)
        if (inUse[i]) unlink(paths[i]);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signalNumber, &standard, nullptr);
    raise(signalNumber);
}

void installOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = removePendingAndDie;
        sigemptyset(&cleanup.sa_mask);
        sigaction(signalNumber, &cleanup, nullptr);
    }
}

}  // namespace

HeldSignals::HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    sigprocmask(SIG_BLOCK, &held, &previous);
}

HeldSignals::~HeldSignals() { sigprocmask(SIG_SETMASK, &previous, nullptr); }

int addPendingFile(const char* path) {
    installOnce();
    if (std::strlen(path) >= pathCapacity) return -1;
    for (int i = 0; i < slotCount; ++i)
        if (!inUse[i]) {
            std::memcpy(paths[i], path, std::strlen(path) + 1);
            inUse[i] = 1;  // only once the path is whole
            return i;
        }
    return -1;
}

void dropPendingFile(int slot) {
    if (slot >= 0 && slot < slotCount) inUse[slot] = 0;
}
