/*
 * Replaces the C and C++ allocation functions and, between start and stop, counts the calls that
 * the test program or GLUT is behind. Each hook passes its return address to note, which looks it
 * up in code ranges gathered at the first start, then hands the request to glibc's own allocator
 * whether or not it was counted. A call arriving from a runtime library is settled by walking the
 * stack to whoever called that library.
 */
#include "allocation_count.h"

#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>

extern "C" {
// glibc's own entry points: a hook that called malloc or free by name would enter itself again.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {

// Address ranges of the executable code of the libraries that matter here.
struct CodeRange {
    uintptr_t begin = 0, end = 0;
};
constexpr int rangeRoom = 32;
struct Ranges {
    CodeRange ranges[rangeRoom];
    int count = 0;
    bool contains(uintptr_t address) const {
        for (int i = 0; i < count; ++i)
            if (address >= ranges[i].begin && address < ranges[i].end) return true;
        return false;
    }
};
Ranges ownCode;      // the test program and GLUT
Ranges runtimeCode;  // libc and libstdc++, whose callers decide

std::atomic<bool> counting{false};
std::atomic<long> taken{0}, freed{0};
// Set while a caller is being looked up, so an allocation made by backtrace on the same thread is
// neither counted nor looked up in turn.
thread_local bool inHook = false;

void addObject(const dl_phdr_info* info, Ranges& into) {
    for (int i = 0; i < info->dlpi_phnum && into.count < rangeRoom; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        // Segment addresses are relative to where the object was loaded; the end is exclusive.
        const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        into.ranges[into.count++] = {begin, begin + segment.p_memsz};
    }
}

int takeObject(dl_phdr_info* info, size_t, void*) {
    const char* name = info->dlpi_name ? info->dlpi_name : "";
    // The main program is listed with an empty name.
    if (name[0] == '\0' || std::strstr(name, "libglut"))
        addObject(info, ownCode);
    else if (std::strstr(name, "libc.so") || std::strstr(name, "libstdc++"))
        addObject(info, runtimeCode);
    // Any other value would end the iteration early.
    return 0;
}

// Whether the call that reached the hook from caller comes from the program or GLUT: directly,
// or through the runtime libraries (strdup, std::string, operator new inside libstdc++).
bool fromOwnCode(void* caller) {
    const auto address = reinterpret_cast<uintptr_t>(caller);
    if (ownCode.contains(address)) return true;
    if (!runtimeCode.contains(address)) return false;
    // The stack from here: this file's hooks, then the runtime frames, then the caller that decides.
    void* frames[48];
    const int depth = backtrace(frames, 48);
    // With frames own, own, runtime, runtime, own, the first loop stops at 2 and the second at 4,
    // whose owner decides. If the runtime frames fill the trace, the call is not counted.
    int i = 0;
    while (i < depth && !runtimeCode.contains(reinterpret_cast<uintptr_t>(frames[i]))) ++i;
    while (i < depth && runtimeCode.contains(reinterpret_cast<uintptr_t>(frames[i]))) ++i;
    return i < depth && ownCode.contains(reinterpret_cast<uintptr_t>(frames[i]));
}

void note(std::atomic<long>& counter, void* caller) {
    if (!counting.load(std::memory_order_relaxed) || inHook) return;
    inHook = true;
    if (fromOwnCode(caller)) ++counter;
    inHook = false;
}

}  // namespace

void startCountingAllocations() {
    // Done before counting is switched on, so the preparation is not counted itself.
    if (ownCode.count == 0) {
        dl_iterate_phdr(takeObject, nullptr);
        void* warm[4];
        backtrace(warm, 4);  // the unwinder loads on its first use, taking memory then
    }
    taken = 0;
    freed = 0;
    counting = true;
}

AllocationCount stopCountingAllocations() {
    counting = false;
    return {taken.load(), freed.load()};
}

extern "C" {

void* malloc(size_t size) noexcept {
    note(taken, __builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    note(taken, __builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    // Counts as one taking and no release: malloc, realloc, free give 2 taken and 1 freed.
    note(taken, __builtin_return_address(0));
    return __libc_realloc(block, size);
}

void free(void* block) noexcept {
    if (block) note(freed, __builtin_return_address(0));
    __libc_free(block);
}

}  // extern "C"

namespace {

// The caller is handed in because a return address read here would lie in operator new itself,
// making every call look like the program's own.
void* takeForNew(size_t size, void* caller) {
    note(taken, caller);
    // malloc may return null for size 0, but operator new must not.
    void* block = __libc_malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

void giveBack(void* block, void* caller) {
    if (block) note(freed, caller);
    __libc_free(block);
}

}  // namespace

void* operator new(size_t size) { return takeForNew(size, __builtin_return_address(0)); }
void* operator new[](size_t size) { return takeForNew(size, __builtin_return_address(0)); }
void operator delete(void* block) noexcept { giveBack(block, __builtin_return_address(0)); }
void operator delete[](void* block) noexcept { giveBack(block, __builtin_return_address(0)); }
void operator delete(void* block, size_t) noexcept { giveBack(block, __builtin_return_address(0)); }
void operator delete[](void* block, size_t) noexcept { giveBack(block, __builtin_return_address(0)); }
