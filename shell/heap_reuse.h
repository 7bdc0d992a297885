#pragma once
// Memory the program frees is kept for its next allocations instead of going back to the
// system. The software renderer replaces its 1 MiB vertex buffer every few dozen frames; with
// the C library's defaults each new buffer is a fresh mapping, and its first use costs some 260
// page faults (about 2 ms of the main thread) in the frame that happens to fill the old one.

// Called once, first thing in main.
void keepFreedMemoryForReuse();
