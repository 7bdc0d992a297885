#pragma once
// A catalogue model with some of its corners moved a hair, as the solid fuzzer's input says:
//
//   byte 0         the model, 1 + byte % 109
//   then, 5 bytes a move (at most 8 moves; a short tail is left out):
//     bytes 0-1    the corner, (byte 0 + 256 * byte 1) % the model's corners
//     byte 2       the coordinate, byte % 3; its top bit moves it down, else up
//     bytes 3-4    how far, 10^(-8 + 3 m / 65535) with m = byte 3 + 256 * byte 4: from 1e-8 to 1e-5
//
// The moved coordinate is written with 16 decimals, as the catalogue writes its own, so that a
// file made by hand the same way is the same input.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int movedModels = 109;
constexpr size_t mostMoves = 8;

// The data file's text with the moves made; false when the catalogue file cannot be read.
bool movedModel(const char* catalogueDir, const uint8_t* data, size_t size, std::string* text);
