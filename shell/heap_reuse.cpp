#include "shell/heap_reuse.h"

#include <malloc.h>

namespace {
// Blocks smaller than this come from the heap, the renderer's buffers among them; larger ones
// (a picture being recorded, say) are still mapped and given back when freed.
constexpr int mappedFromBytes = 4 << 20;
// Free memory at the top of the heap is given back only past this much.
constexpr int keptFreeBytes = 32 << 20;
}  // namespace

void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, mappedFromBytes);
    mallopt(M_TRIM_THRESHOLD, keptFreeBytes);
}
