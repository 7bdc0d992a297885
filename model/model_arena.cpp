#include "model/model_arena.h"

#include <cstdlib>

#include "shell/fatal_error.h"

// Blocks are large enough that a whole model fits in a few; a request of more than a quarter
// block gets a block of its own so that the current one is not abandoned half empty.
static const size_t BLOCK_SIZE = 1 << 20;
static const size_t ALIGNMENT = 8;

static char* blockNext = nullptr;
static size_t blockLeft = 0;

// Zero-filled like every array of the program; a failure ends it with the allocation text.
static char* zeroedBlock(size_t size) {
    void* block = std::calloc(size, 1);
    if (!block) fatalError("MakeArray1 calloc 1 fail");
    return static_cast<char*>(block);
}

void* arenaAlloc(size_t size) {
    size = size == 0 ? ALIGNMENT : (size + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
    if (size > BLOCK_SIZE / 4) return zeroedBlock(size);
    if (size > blockLeft) {
        blockNext = zeroedBlock(BLOCK_SIZE);
        blockLeft = BLOCK_SIZE;
    }
    void* result = blockNext;
    blockNext += size;
    blockLeft -= size;
    return result;
}
