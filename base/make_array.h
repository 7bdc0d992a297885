#pragma once
// Zero-filled allocation that fails through fatalError with a fixed text.
#include <cstdlib>

#include "base/fatal_error.h"

template <typename T>
void MakeArray1(T*& out, int length) {
    if (length < 1) fatalError("MakeArray1 len<1");
    void* block = std::calloc(static_cast<size_t>(length), sizeof(T));
    if (!block) fatalError("MakeArray1 calloc 1 fail");
    out = static_cast<T*>(block);
}

// Filling form: length characters, each set to fill; returns the length.
inline int MakeArray1(char*& out, char fill, int length) {
    MakeArray1(out, length);
    for (int i = 0; i < length; ++i) out[i] = fill;
    return length;
}
