#include "model/model_arena.h"

#include <sys/mman.h>

#include <cstdint>

#include "base/fatal_error.h"

// The catalogue takes about 11 MB in some 200 000 small pieces. Blocks are whole huge pages
// (2 MB, aligned) and ask the kernel to back them with huge pages where it can: touching the
// fresh memory then costs a couple of faults per block instead of one per 4 KB page, and far
// fewer address-translation misses. A request of more than a quarter block gets a block of
// its own so that the current one is not abandoned half empty.
static const size_t HUGE_PAGE = size_t(2) << 20;
static const size_t BLOCK_SIZE = 2 * HUGE_PAGE;

ModelArena modelArena;

static size_t roundUp(size_t size, size_t unit) { return (size + unit - 1) / unit * unit; }

// Zero-filled like every array of the program; a failure ends it with the allocation text.
// One huge page more is mapped than needed, and the unaligned ends are given back.
static char* zeroedBlock(size_t size) {
    size = roundUp(size, HUGE_PAGE);
    void* mapped = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) fatalError("MakeArray1 calloc 1 fail");
    char* start = static_cast<char*>(mapped);
    char* block = reinterpret_cast<char*>(roundUp(reinterpret_cast<uintptr_t>(start), HUGE_PAGE));
    if (block > start) munmap(start, static_cast<size_t>(block - start));
    char* end = start + size + HUGE_PAGE;
    if (end > block + size) munmap(block + size, static_cast<size_t>(end - (block + size)));
    madvise(block, size, MADV_HUGEPAGE);  // only a hint: without huge pages the block still works
    return block;
}

void* arenaAllocSlow(size_t size) {
    if (size > BLOCK_SIZE / 4) return zeroedBlock(size);
    modelArena.next = zeroedBlock(BLOCK_SIZE);
    modelArena.left = BLOCK_SIZE;
    return arenaAlloc(size);
}
