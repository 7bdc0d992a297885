#include "base/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/long_options.h"
#include "base/make_array.h"

static const long long saturation = 10000000000LL;  // far beyond any clamp limit

static int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

static bool readDigits(const char* p, int base, long long* value) {
    if (digitValue(*p) >= base) return false;
    long long v = 0;
    for (; digitValue(*p) < base; ++p) {
        v = v * base + digitValue(*p);
        if (v > saturation) v = saturation;
    }
    *value = v;
    return true;
}

bool readIntegerLikeScanf(const char* text, long long* value) {
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;  // as %i, blanks before the number
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long v = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        if (!readDigits(p + 2, 16, &v)) v = 0;  // "0x" without hex digits reads as 0
    } else if (p[0] == '0') {
        readDigits(p, 8, &v);
    } else if (!readDigits(p, 10, &v)) {
        return false;
    }
    *value = negative ? -v : v;
    return true;
}

static std::string joinArguments(const std::vector<std::string>& args) {
    size_t total = 0;
    for (const std::string& arg : args) total += arg.size();
    char* buffer = nullptr;
    MakeArray1(buffer, static_cast<int>(total + 20));
    size_t used = 0;
    for (const std::string& arg : args) {
        std::memcpy(buffer + used, arg.data(), arg.size());
        used += arg.size();
    }
    std::string joined(buffer, used);
    std::free(buffer);
    for (char& c : joined) {
        if (c == '/') c = '-';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return joined;
}

static void readNumberOption(const char* text, int* target) {
    const long long limit = 0x7fffffff;
    long long v = 0;
    if (!readIntegerLikeScanf(text, &v)) return;
    if (v > limit) v = limit;
    if (v < -limit) v = -limit;
    *target = static_cast<int>(v);
}

static int absClamped(int v, int lo, int hi) {
    if (v < 0) v = -v;
    return v < lo ? lo : v > hi ? hi : v;
}

static void applyOption(CommandLine& line, char letter, const char* rest) {
    switch (letter) {
        case '?':
        case 'h':
            line.showHelp = true;
            break;
        case 's':
            line.skipMessage = true;
            break;
        case 'r':
            line.recordAllowed = true;
            break;
        case 'w':
            line.displayMode = Window;
            break;
        case 'f':
            line.displayMode = FullscreenDesktop;
            break;
        case 'g':
            line.displayMode = GameMode;
            break;
        case 'x':
            readNumberOption(rest, &line.width);
            break;
        case 'y':
            readNumberOption(rest, &line.height);
            break;
        case 'v':
            readNumberOption(rest, &line.refreshRate);
            break;
        case 'b':
            readNumberOption(rest, &line.bitsPerPixel);
            break;
        default:
            break;
    }
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    line.joined = joinArguments(std::vector<std::string>(argv + 1, argv + argc));
    LongOptions longOptions = takeLongOptions(argc, argv);
    const std::string letters = joinArguments(longOptions.others);
    const char* s = letters.c_str();
    for (size_t i = 0; i + 1 < letters.size(); ++i)
        if (s[i] == '-') applyOption(line, s[i + 1], s + i + 2);
    if (longOptions.width) {
        line.width = longOptions.width;
        line.height = longOptions.height;
    }
    line.start = longOptions.start;
    line.error = longOptions.error;
    if (line.start.scripted()) line.skipMessage = true;  // nobody is there to answer a box
    line.width = absClamped(line.width, 100, 3200);
    line.height = absClamped(line.height, 100, 2400);
    line.bitsPerPixel = absClamped(line.bitsPerPixel, 1, 256);
    line.refreshRate = absClamped(line.refreshRate, 1, 256);
    char text[64];
    std::snprintf(text, sizeof text, "%ix%i:%i@%i", line.width, line.height, line.bitsPerPixel, line.refreshRate);
    line.gameModeString = text;
    return line;
}

void applyCommandLine(const CommandLine& line) {
    showHelp = line.showHelp;
    skipMessage = line.skipMessage;
    recordAllowed = line.recordAllowed;
    displayMode = line.displayMode;
    bitsPerPixel = line.bitsPerPixel;
    refreshRate = line.refreshRate;
    std::snprintf(gameModeString, sizeof gameModeString, "%s", line.gameModeString.c_str());
    startOptions = line.start;
}
