#pragma once
// The end-to-end tests' view of the program: with ZV_STATE_FILE set, the key F9 writes the
// active scene's state there ("serial K", "frames F", "window W H", "scene N NAME", the scene's
// own lines, "end"), whole or not at all (written beside it, then renamed). Without it F9 does
// nothing. F counts the frames drawn since the start: a test waits for frames, not for time.
constexpr int stateKey = 256 + 9;  // F9

// F9 asks for the state; it is written once the next frame is drawn, so that it describes what
// that frame shows (a scene fits some of what it shows, such as the facts lines, while drawing).
void requestStateFile();
// Counts the frame just drawn and writes the state when it was asked for since the last frame.
void stateFrameDrawn();
