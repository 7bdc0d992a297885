#pragma once
// Milliseconds from the start of the process to the end of each start-up step, and the processor
// time the main thread had used by then (the renderer's own threads not counted). With the
// environment variable ZV_STARTUP_TIMES set, the steps are written to standard error once the
// first frame has been swapped (the start-up benchmark reads them).
#include <ostream>

// Notes that the step named step (a literal) has just ended.
void markStartupStep(const char* step);

// Writes a "start-up <step> <ms> <main-thread processor ms>" line per step in the order of marking, once: later calls
// write nothing and later steps are not kept.
void writeStartupTimes(std::ostream& out);

// After the first buffer swap: marks the first frame and writes the steps to standard error
// when ZV_STARTUP_TIMES is set.
void startupFirstFrameShown();
