#pragma once
// Paces the idle passes to the display: the swap waits for the display where the driver offers
// GLX swap control, and a 60 Hz timer holds back idle passes that come sooner. ZV_UNPACED=1
// sets the swap interval to 0 where it can and lets every idle pass run.

// With the window's context current: sets the swap interval and writes to the report how the
// program is paced.
void startFramePacing();

// At the start of the idle callback idle at nowMs: true when the pass may run. Otherwise the
// idle callback is taken off and a timer puts it back when the next pass is due.
bool idlePassDue(void (*idle)(), double nowMs);
