#pragma once
// The end-to-end tests' view of the program: with ZV_STATE_FILE set, the key F9 writes the
// active scene's state there ("serial K", "scene N NAME", the scene's own lines, "end"), whole
// or not at all (written beside it, then renamed). Without it F9 does nothing.
constexpr int stateKey = 256 + 9;  // F9

// F9 asks for the state; it is written once the next frame is drawn, so that it describes what
// that frame shows (a scene fits some of what it shows, such as the facts lines, while drawing).
void requestStateFile();
// Writes the state when it was asked for since the last frame.
void writeRequestedStateFile();
