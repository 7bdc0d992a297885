#pragma once
// The end-to-end tests' view of the program: with ZV_STATE_FILE set, the key F9 writes the
// active scene's state there ("serial K", "scene N NAME", the scene's own lines, "end"), whole
// or not at all (written beside it, then renamed). Without it F9 does nothing.
constexpr int stateKey = 256 + 9;  // F9

void writeStateFile();
