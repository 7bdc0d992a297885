#pragma once
// The report file: "ZorvaneReport.txt" in the working directory, opened (truncated) by the
// program before main runs; every line is flushed.
#include <fstream>
#include <string>

extern std::ofstream ReportLog;

// Writes text, a newline, and flushes.
void reportLine(const char* text);

// Writes the pieces one after the other, then a newline, and flushes.
void reportPieces(const char* a, const char* b = nullptr, const char* c = nullptr);

// Points the report at another file (truncating it). Used by tests and tools that must not
// write beside the working directory's report.
void reportOpen(const char* path);

// Files the program could not write in its working directory ("cannot write
// ZorvaneReport.txt: Permission denied"), one line each: said on standard error at once and
// shown again in the welcome and error boxes, since the report cannot hold them.
void noteWriteProblem(const std::string& line);
const std::string& writeProblems();
