#pragma once
// Zero-filled memory for the model lists, handed out from large blocks. Models live until the
// program ends, so nothing taken from here is ever given back.
#include <cstddef>

// size bytes, zero-filled, aligned for any element type of the model lists.
void* arenaAlloc(size_t size);
