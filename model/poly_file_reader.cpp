#include "model/poly_file_reader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal_error.h"
#include "base/file_kind.h"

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

// The whole file in one buffer, sized from the file itself: a regular file normally takes one
// read, asked for a byte more than its size so that the short count shows its end.
// The whole file in one buffer, sized from the file itself: one read, asked for a byte more than
// its size so that the short count shows its end. Only a regular file is read.
PolyFileReader::PolyFileReader(const char* path) : filePath(path) {
    std::string problem;
    int file = openRegularFile(path, &problem);
    if (file < 0) fatalError("File open fail: ", problem.c_str(), "\n");
    struct stat status;
    fstat(file, &status);
    content.resize(static_cast<size_t>(status.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == content.size()) content.resize(2 * have);
        ssize_t got = read(file, &content[have], content.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        have += static_cast<size_t>(got);
        if (have < content.size()) break;
    }
    content.resize(have);
    close(file);
}

void PolyFileReader::fail(const std::string& text) const {
    fatalError((text + "\n").c_str());  // the model's fatal context names the file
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

// Exact powers of ten: a decimal of at most 2^53 in its digits divided by one of these is the
// nearest double to the decimal, the same value strtod gives.
static const double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static const unsigned long long EXACT_MANTISSA_LIMIT = 1ULL << 53;
static const int MAX_QUICK_DIGITS = 19;  // fewer than 20 digits cannot overflow 64 bits

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The buffer ends with a terminating zero, which is neither a blank nor a digit, so the scans
// below stop at the end of the file without a bounds check.
static const char* skipBlanks(const char* at) {
    while (isBlank(*at)) ++at;
    return at;
}

// An optional '-' and decimal digits, ending at a blank or the end of the file, within the
// token length and the value range: everything else is left to the full reader.
inline bool PolyFileReader::quickInt(int& value) {
    const char* const end = content.data() + content.size();
    const char* start = skipBlanks(content.data() + pos);
    const char* at = start;
    const bool negative = *at == '-';
    if (negative) ++at;
    const char* digits = at;
    unsigned long long magnitude = 0;
    while (isDigit(*at)) magnitude = magnitude * 10 + static_cast<unsigned>(*at++ - '0');
    if (at == digits || static_cast<size_t>(at - start) > MAX_INT_TOKEN) return false;
    if (at != end && !isBlank(*at)) return false;
    if (magnitude > 1000000000ULL) return false;
    value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    pos = static_cast<size_t>(at - content.data());
    return true;
}

// An optional '-', digits, and an optional '.' with more digits: the form of every coordinate.
// Longer mantissas, exponents and everything else are left to the full reader.
inline bool PolyFileReader::quickReal(double& value) {
    const char* const end = content.data() + content.size();
    const char* start = skipBlanks(content.data() + pos);
    const char* at = start;
    const bool negative = *at == '-';
    if (negative) ++at;
    unsigned long long mantissa = 0;
    int digitCount = 0;
    while (isDigit(*at) && digitCount < MAX_QUICK_DIGITS) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*at++ - '0');
        ++digitCount;
    }
    if (digitCount == 0) return false;
    int fractionDigits = 0;
    if (*at == '.') {
        ++at;
        while (isDigit(*at) && digitCount < MAX_QUICK_DIGITS) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*at++ - '0');
            ++digitCount;
            ++fractionDigits;
        }
    }
    if (static_cast<size_t>(at - start) > MAX_REAL_TOKEN || (at != end && !isBlank(*at))) return false;
    if (mantissa > EXACT_MANTISSA_LIMIT || fractionDigits > 22) return false;
    double magnitude = static_cast<double>(mantissa) / EXACT_POWERS_OF_TEN[fractionDigits];
    value = negative ? -magnitude : magnitude;
    pos = static_cast<size_t>(at - content.data());
    return true;
}

int PolyFileReader::readInt(const char* what, int index) {
    int value;
    if (quickInt(value)) return value;
    return readIntToken(what, index);
}

double PolyFileReader::readReal(const char* what, int index) {
    double value;
    if (quickReal(value)) return value;
    return readRealToken(what, index);
}

int PolyFileReader::readIntToken(const char* what, int index) {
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

double PolyFileReader::readRealToken(const char* what, int index) {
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
