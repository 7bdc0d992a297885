#include "textures/tga/tga_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/make_array.h"
#include "base/report_log.h"

namespace {

struct TgaHeader {
    int idLength = 0;
    int mapType = 0;
    int imageType = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

int littleEndian16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8); }

std::int64_t fileSize(std::ifstream& file) {
    file.seekg(0, std::ios::end);
    std::int64_t size = static_cast<std::int64_t>(file.tellg());
    file.seekg(0, std::ios::beg);
    return size;
}

// Reads the 18-byte header; false when the file is shorter than that.
bool readHeader(std::ifstream& file, TgaHeader& header) {
    unsigned char bytes[tgaHeaderSize];
    if (!file.read(reinterpret_cast<char*>(bytes), tgaHeaderSize)) return false;
    header.idLength = bytes[0];
    header.mapType = bytes[1];
    header.imageType = bytes[2];
    header.mapLength = littleEndian16(bytes + 5);
    header.mapEntryBits = bytes[7];
    header.width = littleEndian16(bytes + 12);
    header.height = littleEndian16(bytes + 14);
    header.bitsPerPixel = bytes[16];
    return true;
}

// The only layouts read: colour files uncompressed 24-bit true colour without an id field or a
// colour map (type 2); alpha files 8-bit colour-mapped with a 256-entry 24-bit map (type 1).
// Anything else (compressed, 32-bit, grey, another map) would be read as garbage.
bool colourLayout(const TgaHeader& h) {
    return h.idLength == 0 && h.mapType == 0 && h.imageType == 2 && h.bitsPerPixel == 24;
}

bool alphaLayout(const TgaHeader& h) {
    return h.idLength == 0 && h.mapType == 1 && h.imageType == 1 && h.mapLength == 256 && h.mapEntryBits == 24 &&
           h.bitsPerPixel == 8;
}

void reportLayout(const char* kind, const std::string& file, const TgaHeader& h, const char* expected) {
    std::string line = std::string("Unsupported ") + kind + " texture file " + file + " : image type " +
                       std::to_string(h.imageType) + ", " + std::to_string(h.bitsPerPixel) +
                       " bits per pixel, colour map type " + std::to_string(h.mapType) + " (" + expected + " expected)";
    reportLine(line.c_str());
}

// A header whose picture is empty, whose pixels would not fit the file, or whose RGBA buffer
// would not fit an int is refused before anything is allocated.
bool plausible(const TgaHeader& header, std::int64_t available, int bytesPerPixel) {
    if (header.width <= 0 || header.height <= 0) return false;
    std::int64_t pixels = std::int64_t(header.width) * header.height;
    return pixels * 4 <= INT_MAX && pixels * bytesPerPixel <= available;
}

std::string sizeText(const TgaHeader& h) { return std::to_string(h.width) + "x" + std::to_string(h.height); }

// The report line of a file refused before its pixels are read, saying which fault it has:
// missing, cut short (in its header or its pixels), empty, or too large to hold.
std::string refusal(const char* kind, const std::string& file, bool opened, bool hasHeader, const TgaHeader& h,
                    std::int64_t available, int bytesPerPixel) {
    const std::string what = std::string(kind) + " texture file " + file;
    if (!opened) return "Missing " + what;
    if (!hasHeader) return "Short " + what + " : no whole header";
    if (h.width <= 0 || h.height <= 0) return "Empty " + what + " : " + sizeText(h);
    const std::int64_t needed = std::int64_t(h.width) * h.height * bytesPerPixel;
    if (std::int64_t(h.width) * h.height * 4 > INT_MAX) return "Too large " + what + " : " + sizeText(h);
    return "Short " + what + " : " + sizeText(h) + " needs " + std::to_string(needed) + " bytes of pixels, " +
           std::to_string(available > 0 ? available : 0) + " there";
}

void reportSize(const char* prefix, const std::string& file, const char* gap, const TgaHeader& h) {
    std::string line = prefix + file + gap + std::to_string(h.width) + "x" + std::to_string(h.height);
    reportLine(line.c_str());
}

// Whether the pair has a usable alpha file: laid out as expected, whole, and of the colour
// file's size. Writes the alpha file's report lines.
bool inspectAlpha(const std::string& alphaName, const TgaHeader& colour) {
    std::ifstream file(alphaName, std::ios::binary);
    if (!file.is_open()) return false;
    std::int64_t size = fileSize(file);
    TgaHeader header;
    bool hasHeader = readHeader(file, header);
    if (hasHeader && !alphaLayout(header)) {
        reportLayout("alpha", alphaName, header, "8-bit with a 256-entry colour map");
        return false;
    }
    const std::int64_t payload = size - tgaHeaderSize - tgaColourMapSize;
    if (!hasHeader || !plausible(header, payload, 1)) {
        reportLine(refusal("alpha", alphaName, true, hasHeader, header, payload, 1).c_str());
        return false;
    }
    reportSize("Alpha Texture : ", alphaName, " ", header);
    return header.width == colour.width && header.height == colour.height;
}

// Opens a file of the pair again and checks that its header still says what inspection found.
bool reopen(std::ifstream& file, const std::string& fileName, const TgaPair& pair, bool alpha) {
    file.open(fileName, std::ios::binary);
    if (!file.is_open()) return false;
    std::int64_t size = fileSize(file);
    TgaHeader header;
    if (!readHeader(file, header)) return false;
    bool layout = alpha ? alphaLayout(header) : colourLayout(header);
    std::int64_t payload = alpha ? size - tgaHeaderSize - tgaColourMapSize : size - tgaHeaderSize;
    return layout && header.width == pair.width && header.height == pair.height &&
           plausible(header, payload, alpha ? 1 : 3);
}

// The colour pixels are read into the last three quarters of the RGBA buffer and spread
// forwards in place: pixel i's four bytes end before pixel i + 1's three begin.
void spreadColour(unsigned char* rgba, size_t pixels) {
    const unsigned char* bgr = rgba + pixels;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char blue = bgr[3 * i], green = bgr[3 * i + 1], red = bgr[3 * i + 2];
        rgba[4 * i + 0] = red;
        rgba[4 * i + 1] = green;
        rgba[4 * i + 2] = blue;
        rgba[4 * i + 3] = 255;
    }
}

void readAlphaInto(std::ifstream& file, unsigned char* rgba, size_t pixels) {
    file.seekg(tgaHeaderSize + tgaColourMapSize, std::ios::beg);
    unsigned char chunk[4096];
    for (size_t done = 0; done < pixels;) {
        const size_t count = pixels - done < sizeof chunk ? pixels - done : sizeof chunk;
        file.read(reinterpret_cast<char*>(chunk), static_cast<std::streamsize>(count));
        const size_t got = static_cast<size_t>(file.gcount());
        for (size_t k = 0; k < got; ++k) rgba[4 * (done + k) + 3] = chunk[k];
        if (got < count) return;
        done += count;
    }
}

}  // namespace

bool inspectTGA(TgaPair& pair, const char* name) {
    const std::string colourName = std::string(name) + ".tga";
    pair = TgaPair();
    std::ifstream file(colourName, std::ios::binary);
    TgaHeader header;
    bool opened = file.is_open();
    std::int64_t size = opened ? fileSize(file) : 0;
    bool hasHeader = opened && readHeader(file, header);
    if (hasHeader && !colourLayout(header)) {
        reportLayout("color", colourName, header, "uncompressed 24-bit colour");
        return false;
    }
    if (!hasHeader || !plausible(header, size - tgaHeaderSize, 3)) {
        reportLine(refusal("color", colourName, opened, hasHeader, header, size - tgaHeaderSize, 3).c_str());
        return false;
    }
    reportSize("Color Texture : ", colourName, "  ", header);
    pair.alpha = inspectAlpha(std::string(name) + "a.tga", header);
    pair.width = header.width;
    pair.height = header.height;
    return true;
}

unsigned char* readTGAPixels(const TgaPair& pair, const char* name) {
    std::ifstream colour;
    if (pair.width <= 0 || pair.height <= 0 || !reopen(colour, std::string(name) + ".tga", pair, false)) return nullptr;
    const size_t pixels = static_cast<size_t>(pair.width) * pair.height;
    unsigned char* rgba = nullptr;
    MakeArray1(rgba, static_cast<int>(pixels * 4));
    colour.read(reinterpret_cast<char*>(rgba + pixels), static_cast<std::streamsize>(pixels * 3));
    spreadColour(rgba, pixels);
    std::ifstream alpha;
    if (pair.alpha && reopen(alpha, std::string(name) + "a.tga", pair, true)) readAlphaInto(alpha, rgba, pixels);
    return rgba;
}

bool readTGA(unsigned char*& data, int& width, int& height, const char* name) {
    width = 0;
    height = 0;
    TgaPair pair;
    if (!inspectTGA(pair, name)) return false;
    unsigned char* rgba = readTGAPixels(pair, name);
    if (!rgba) return false;
    data = rgba;
    width = pair.width;
    height = pair.height;
    return true;
}

namespace {

void putHeader(FILE* out, int width, int height) {
    unsigned char header[tgaHeaderSize] = {};
    header[2] = 2;
    header[12] = static_cast<unsigned char>(width & 0xff);
    header[13] = static_cast<unsigned char>((width >> 8) & 0xff);
    header[14] = static_cast<unsigned char>(height & 0xff);
    header[15] = static_cast<unsigned char>((height >> 8) & 0xff);
    header[16] = 24;
    std::fwrite(header, 1, sizeof header, out);
}

// The pixels one row at a time, blue, green, red; false when a write fails.
bool putPixels(FILE* out, const unsigned char* data, int step, int width, int height) {
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const unsigned char* pixel = data + static_cast<size_t>(y) * width * step;
        for (int x = 0; x < width; ++x, pixel += step) {
            row[3 * x] = pixel[2];
            row[3 * x + 1] = pixel[1];
            row[3 * x + 2] = pixel[0];
        }
        if (std::fwrite(row.data(), 1, row.size(), out) != row.size()) return false;
    }
    return true;
}

void putTrailer(FILE* out) {
    unsigned char trailer[tgaTrailerSize];
    trailer[0] = 0xEF;
    trailer[1] = 0x01;
    std::memset(trailer + 2, 0x20, tgaTrailerSize - 3);
    trailer[tgaTrailerSize - 1] = 0x00;
    std::fwrite(trailer, 1, sizeof trailer, out);
}

}  // namespace

bool writeTGA(const unsigned char* data, int step, int width, int height, const char* name, std::string* problem) {
    AtomicFile file(std::string(name) + ".tga");
    if (width < 0 || height < 0 || width > tgaMaxSide || height > tgaMaxSide) {
        if (problem)
            *problem = "cannot write " + std::string(name) + ".tga: " + std::to_string(width) + "x" +
                       std::to_string(height) + " is beyond what a TGA picture holds";
        return false;
    }
    FILE* out = file.open();
    if (out) {
        putHeader(out, width, height);
        if (putPixels(out, data, step, width, height)) putTrailer(out);
    }
    if (out && file.commit()) return true;
    if (problem) *problem = file.problem();
    return false;
}
