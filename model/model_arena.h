#pragma once
// Zero-filled memory for the model lists, handed out from large blocks. Models live until the
// program ends, so nothing taken from here is ever given back.
#include <cstddef>

struct ModelArena {
    char* next = nullptr;  // the free part of the current block
    size_t left = 0;
};
extern ModelArena modelArena;

// Takes size bytes from a fresh block (or a block of their own when they are large).
void* arenaAllocSlow(size_t size);

// size bytes, zero-filled, aligned for any element type of the model lists.
inline void* arenaAlloc(size_t size) {
    size = ((size ? size : 1) + 7) & ~static_cast<size_t>(7);
    if (size > modelArena.left) return arenaAllocSlow(size);
    void* result = modelArena.next;
    modelArena.next += size;
    modelArena.left -= size;
    return result;
}
