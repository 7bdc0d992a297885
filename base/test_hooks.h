#pragma once
// Hooks for the end-to-end tests, read once from the environment; unset, the program behaves as
// it always does.
//   ZV_SEED=N        every random choice starts from seed N instead of the calendar time
//   ZV_STATE_FILE=F  the key F9 writes the active scene's state to the file F

// The seed for the random generator: ZV_SEED when set to a number, else the calendar time.
unsigned startSeed();

// The state file's path, or null when the hook is off.
const char* stateFilePath();
