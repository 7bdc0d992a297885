#pragma once
// Shared pieces of the fuzz targets: fatal errors that unwind back to the target, a scratch
// folder for the files the readers open, and a model arena whose memory is given back after
// every input.
#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by the fatal-exit hook: a fatal error is the expected end of a bad input.
struct FatalEnd {};

// Makes fatalError throw FatalEnd instead of ending the process.
void installFatalThrow();

// A folder of this process's own under the system's temporary folder.
const std::string& scratchDir();

void writeScratchFile(const std::string& path, const uint8_t* data, size_t size);

// Frees everything the model took from the arena since the last call.
void releaseModelArena();
