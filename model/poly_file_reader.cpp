#include "model/poly_file_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "shell/fatal_error.h"

static const size_t MAX_INT_TOKEN = 15;
static const size_t MAX_REAL_TOKEN = 27;
static const size_t MAX_WORD_TOKEN = 299;

static bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

PolyFileReader::PolyFileReader(const char* path) : filePath(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fatalError("File open fail\n");
    std::ostringstream all;
    all << in.rdbuf();
    content = all.str();
}

void PolyFileReader::fail(const std::string& text) const {
    fatalError(filePath.c_str(), " : ", (text + "\n").c_str());
}

void PolyFileReader::failToken(const char* problem, const char* what, int index) const {
    std::string text = std::string(problem) + " " + what;
    if (index >= 0) text += " " + std::to_string(index);
    fail(text);
}

bool PolyFileReader::nextToken(const char*& start, size_t& length) {
    while (pos < content.size() && isBlank(content[pos])) ++pos;
    if (pos >= content.size()) return false;
    size_t first = pos;
    while (pos < content.size() && !isBlank(content[pos])) ++pos;
    start = content.data() + first;
    length = pos - first;
    return true;
}

int PolyFileReader::readInt(const char* what, int index) {
    const char* start;
    size_t length;
    if (!nextToken(start, length)) failToken("file ends early, expected", what, index);
    if (length > MAX_INT_TOKEN) failToken("number too long:", what, index);
    std::string token(start, length);
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(token.c_str(), &end, 10);
    bool digitsOnly = end == token.c_str() + token.size() && token.find_first_of("0123456789") != std::string::npos;
    if (!digitsOnly || errno != 0 || std::isspace(static_cast<unsigned char>(token[0])))
        failToken("not an integer:", what, index);
    if (value < -1000000000LL || value > 1000000000LL) failToken("number out of range:", what, index);
    return static_cast<int>(value);
}

double PolyFileReader::readReal(const char* what, int index) {
    const char* start;
    size_t length;
    if (!nextToken(start, length)) failToken("file ends early, expected", what, index);
    if (length > MAX_REAL_TOKEN) failToken("number too long:", what, index);
    std::string token(start, length);
    char* end = nullptr;
    double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(value)) failToken("not a number:", what, index);
    return value;
}

std::string PolyFileReader::readWord(const char* what) {
    const char* start;
    size_t length;
    if (!nextToken(start, length)) failToken("file ends early, expected", what, -1);
    if (length > MAX_WORD_TOKEN) failToken("word too long:", what, -1);
    return std::string(start, length);
}
