#pragma once
// Paces the idle passes to the display: the swap waits for the display where the driver offers
// GLX swap control, and a 60 Hz timer holds back idle passes that come sooner. Without swap
// control each frame is finished and held until the next pass is due before it is swapped, so
// that frames go out one a period even when some take longer to draw than others. ZV_UNPACED=1
// sets the swap interval to 0 where it can and lets every idle pass run.

// With the window's context current: sets the swap interval and writes to the report how the
// program is paced.
void startFramePacing();

// At the start of the idle callback idle at nowMs: true when the pass may run. Otherwise the
// idle callback is taken off and a timer puts it back when the next pass is due.
bool idlePassDue(void (*idle)(), double nowMs);

// In the display callback, before the swap: where frames are held (see above), finishes the
// frame's drawing and waits until the next pass is due; clockMs reads the clock idlePassDue is
// given.
void holdFrameForSwap(double (*clockMs)());
