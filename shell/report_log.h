#pragma once
// The report file: "ZorvaneReport.txt" in the working directory, opened (truncated) by the
// program before main runs; every line is flushed.
#include <fstream>

extern std::ofstream ReportLog;

// Writes text, a newline, and flushes.
void reportLine(const char* text);

// Writes the pieces one after the other, then a newline, and flushes.
void reportPieces(const char* a, const char* b = nullptr, const char* c = nullptr);

// Points the report at another file (truncating it). Used by tests and tools that must not
// write beside the working directory's report.
void reportOpen(const char* path);
