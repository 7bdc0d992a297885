#include "base/startup_times.h"

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are set up, before main.
const Clock::time_point processStart = Clock::now();

struct Step {
    const char* name;
    double milliseconds;
    double threadMilliseconds;  // processor time of the thread that marked it
};

std::vector<Step>& steps() {
    static std::vector<Step> list;
    return list;
}

bool wanted() {
    static const bool on = std::getenv("ZV_STARTUP_TIMES") != nullptr;
    return on;
}

double threadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double sinceStart() { return std::chrono::duration<double, std::milli>(Clock::now() - processStart).count(); }

bool written = false;

}  // namespace

void markStartupStep(const char* step) {
    if (!written) steps().push_back({step, sinceStart(), threadProcessorTime()});
}

void writeStartupTimes(std::ostream& out) {
    if (written) return;
    written = true;
    for (const Step& step : steps())
        out << "start-up " << step.name << ' ' << step.milliseconds << ' ' << step.threadMilliseconds << '\n';
    out.flush();
    std::vector<Step>().swap(steps());
}

void startupFirstFrameShown() {
    if (written) return;
    markStartupStep("first-frame");
    if (wanted())
        writeStartupTimes(std::cerr);
    else
        written = true;
}
