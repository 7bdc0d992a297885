#pragma once
// Token reader for polyhedron data files. Tokens are separated by any white space; every
// fault (early end, a non-number, an over-long token) ends the program through fatalError
// with a message naming the file and what was being read.
#include <string>

class PolyFileReader {
public:
    // Ends the program with "File open fail\n" when the file cannot be read.
    explicit PolyFileReader(const char* path);

    // what names the value for messages; index (when not negative) is appended to it.
    int readInt(const char* what, int index = -1);
    double readReal(const char* what, int index = -1);
    std::string readWord(const char* what);

    const std::string& path() const { return filePath; }

    // Ends the program with "<path> : <text>\n".
    [[noreturn]] void fail(const std::string& text) const;

private:
    bool nextToken(const char*& start, size_t& length);
    // The common forms, read in one pass; false (nothing consumed) for anything else.
    bool quickInt(int& value);
    bool quickReal(double& value);
    int readIntToken(const char* what, int index);
    double readRealToken(const char* what, int index);
    [[noreturn]] void failToken(const char* problem, const char* what, int index) const;

    std::string filePath;
    std::string content;
    size_t pos = 0;
};
