#include "model/poly_file_reader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/fatal_error.h"

static const size_t MAX_INT_TOKEN = 15;
static const size_t MAX_REAL_TOKEN = 27;
static const size_t MAX_WORD_TOKEN = 299;

// The separators, looked up by character code (built at compile time).
struct BlankTable {
    bool blank[256];
};

static constexpr BlankTable makeBlankTable() {
    BlankTable table{};
    const char separators[] = {' ', '\t', '\n', '\r', '\v', '\f'};
    for (char c : separators) table.blank[static_cast<unsigned char>(c)] = true;
    return table;
}

static constexpr BlankTable BLANKS = makeBlankTable();

static bool isBlank(char c) { return BLANKS.blank[static_cast<unsigned char>(c)]; }

PolyFileReader::PolyFileReader(const char* path) : filePath(path) {
    std::FILE* in = std::fopen(path, "rb");
    if (!in) fatalError("File open fail\n");
    char buffer[1 << 16];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) content.append(buffer, got);
    std::fclose(in);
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
    const char* text = content.data();
    const size_t size = content.size();
    size_t at = pos;
    while (at < size && isBlank(text[at])) ++at;
    if (at >= size) {
        pos = at;
        return false;
    }
    size_t first = at;
    while (at < size && !isBlank(text[at])) ++at;
    pos = at;
    start = text + first;
    length = at - first;
    return true;
}

// An optional sign and decimal digits only: the usual form, converted here directly. Tokens
// are short enough that the value cannot overflow.
static bool plainInteger(const char* start, size_t length, long long& value) {
    size_t i = start[0] == '-' || start[0] == '+' ? 1 : 0;
    if (i == length) return false;
    long long magnitude = 0;
    for (; i < length; ++i) {
        unsigned digit = static_cast<unsigned char>(start[i]) - '0';
        if (digit > 9) return false;
        magnitude = magnitude * 10 + digit;
    }
    value = start[0] == '-' ? -magnitude : magnitude;
    return true;
}

int PolyFileReader::readInt(const char* what, int index) {
    const char* start;
    size_t length;
    if (!nextToken(start, length)) failToken("file ends early, expected", what, index);
    if (length > MAX_INT_TOKEN) failToken("number too long:", what, index);
    long long plain;
    if (plainInteger(start, length, plain)) {
        if (plain < -1000000000LL || plain > 1000000000LL) failToken("number out of range:", what, index);
        return static_cast<int>(plain);
    }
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
    // The usual decimal forms convert to the same nearest double as strtod; anything else
    // (a sign '+', hexadecimal, overflow, words) takes the strtod path and its checks.
    double quick;
    std::from_chars_result parsed = std::from_chars(start, start + length, quick);
    if (parsed.ec == std::errc() && parsed.ptr == start + length && std::isfinite(quick)) return quick;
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
