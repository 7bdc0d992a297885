#include "model/model_arena.h"

#include <sys/mman.h>

#include "shell/fatal_error.h"

// Blocks are large enough that a whole model fits in a few; a request of more than a quarter
// block gets a block of its own so that the current one is not abandoned half empty.
static const size_t BLOCK_SIZE = 1 << 20;

ModelArena modelArena;

// Zero-filled like every array of the program; a failure ends it with the allocation text.
// Blocks are mapped with their pages already present: one call instead of a fault per page.
static char* zeroedBlock(size_t size) {
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED) fatalError("MakeArray1 calloc 1 fail");
    return static_cast<char*>(block);
}

void* arenaAllocSlow(size_t size) {
    if (size > BLOCK_SIZE / 4) return zeroedBlock(size);
    modelArena.next = zeroedBlock(BLOCK_SIZE);
    modelArena.left = BLOCK_SIZE;
    return arenaAlloc(size);
}
