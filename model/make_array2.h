#pragma once
// Zero-filled two-dimensional array: rows pointers into one block of rows * cols elements.
#include <cstdlib>

#include "base/fatal_error.h"

template <typename T>
void MakeArray2(T**& out, int rows, int cols) {
    if (rows < 1 || cols < 1) fatalError("MakeArray2 len<1");
    out = static_cast<T**>(std::calloc(static_cast<size_t>(rows), sizeof(T*)));
    if (!out) fatalError("MakeArray2 calloc 1 fail");
    out[0] = static_cast<T*>(std::calloc(static_cast<size_t>(rows) * static_cast<size_t>(cols), sizeof(T)));
    if (!out[0]) fatalError("MakeArray2 calloc 2 fail");
    for (int i = 1; i < rows; ++i) out[i] = out[i - 1] + cols;
}
