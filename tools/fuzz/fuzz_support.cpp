#include "tools/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/fatal_error.h"
#include "model/model_arena.h"

static void throwFatalEnd() { throw FatalEnd(); }

void installFatalThrow() { setFatalExit(throwFatalEnd); }

static void removeScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir(), ignored);
}

const std::string& scratchDir() {
    // Never destroyed: the removal at exit still needs the name.
    static const std::string& dir = *[] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zvfuzz.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) std::abort();
        std::atexit(removeScratchDir);
        return new std::string(name.data());
    }();
    return dir;
}

void writeScratchFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);
}

// The program's arena hands out memory from large blocks and never frees it. Here every request
// gets an allocation of its own, so the address sanitizer sees each array's bounds, and the
// allocations are freed after each input.
ModelArena modelArena;
static std::vector<void*> arenaBlocks;

void* arenaAllocSlow(size_t size) {
    void* block = std::calloc(1, size);
    if (!block) fatalError("MakeArray1 calloc 1 fail");
    arenaBlocks.push_back(block);
    return block;
}

void releaseModelArena() {
    for (void* block : arenaBlocks) std::free(block);
    arenaBlocks.clear();
    modelArena.next = nullptr;
    modelArena.left = 0;
}
